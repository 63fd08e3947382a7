#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "print/PrintDevice.h"

namespace goalvane {

// Holds a print job until it is complete, then makes it on the printer: a job handed to a printer
// cannot be taken back, so a cancelled or failed report must not reach it at all. The spool has
// the metrics and text widths of the device the job is for, so the job is laid out as if drawn on
// it directly.
class PrintSpool final : public PrintDevice {
public:
    // device is the one the job is for; it stays the caller's and must outlive the spool.
    explicit PrintSpool(const PrintDevice& device) : device_(device) {}

    // Makes the spooled calls on target, in order; false at the first begin or end call that
    // target answers false.
    bool replayOn(PrintDevice& target) const;

    DeviceMetrics metrics() const override { return device_.metrics(); }
    bool beginDocument(std::string_view name) override;
    bool beginPage() override;
    bool endPage() override;
    bool endDocument() override;
    void abortDocument() override;
    void setFont(const PrintFont& font) override;
    std::int32_t textWidth(std::string_view text, const PrintFont& font) const override {
        return device_.textWidth(text, font);
    }
    void setColours(ColourRef text, ColourRef background, bool opaque) override;
    void text(std::string_view text, std::int32_t x, std::int32_t y, TextAlign align) override;
    void line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
              std::int32_t width) override;
    void fill(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, FillPattern pattern,
              ColourRef colour) override;

private:
    // One call as the engine made it, in device pixels.
    struct Call {
        enum Kind { BeginDocument, BeginPage, EndPage, EndDocument, Font, Colours, Text, Line, Fill };
        Kind kind;
        std::string text{}; // text, document name
        std::int32_t at[4] = {};
        std::int32_t width = 0; // line width
        TextAlign align = TextAlign::Left;
        FillPattern pattern = FillPattern::Solid;
        ColourRef colour = 0;
        ColourRef background = 0;
        bool opaque = false;
        PrintFont font{};
    };

    const PrintDevice& device_;
    std::vector<Call> calls_;
};

} // namespace goalvane
