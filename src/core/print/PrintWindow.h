#pragma once

#include <cstdint>
#include <string_view>

namespace goalvane {

// The "Printer" window that shows while a report prints: its caption names the printer and the
// page, its bar the progress through the page, and its "Cancel" stops the job. The program shows
// a window; tests and the command-line tool fake it.
class PrintWindow {
public:
    virtual ~PrintWindow() = default;
    // Shows the window with this caption.
    virtual void show(std::string_view caption) = 0;
    virtual void setCaption(std::string_view caption) = 0;
    // How far the current page has got, 0 .. 1,001,000 (x + 1000 y of the furthest text).
    virtual void setProgress(std::int32_t progress) = 0;
    // Lets the windows handle what waits for them; true once "Cancel" has been pressed.
    virtual bool pumpMessages() = 0;
    // Closes the window (a report's "Cancel" command to it); closing a closed window does nothing.
    virtual void close() = 0;
};

} // namespace goalvane
