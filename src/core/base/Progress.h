#pragma once
#include <cstdint>
#include <string_view>

namespace goalvane {

// Where a long operation (recalculation, import, export, optimisation, statistics) reports how far
// it has got. The program shows it as a progress bar; tests and the command-line tool fake it.
class Progress {
public:
    virtual ~Progress() = default;
    // Opens the display: the bar runs from minimum (empty) to maximum (full).
    virtual void start(std::string_view title, std::int32_t minimum, std::int32_t maximum) = 0;
    // Moves the bar; showPercentage also sets the bar's text to the percentage done.
    virtual void setPosition(std::int32_t value, bool showPercentage) = 0;
    virtual void setTitle(std::string_view title) = 0;
    // Ends the display.
    virtual void close() = 0;
    // Lets the windows repaint and handle input between steps; nothing outside a window.
    virtual void pumpMessages() {}
};

// A Progress that shows nothing.
class NoProgress final : public Progress {
public:
    void start(std::string_view, std::int32_t, std::int32_t) override {}
    void setPosition(std::int32_t, bool) override {}
    void setTitle(std::string_view) override {}
    void close() override {}
};

} // namespace goalvane
