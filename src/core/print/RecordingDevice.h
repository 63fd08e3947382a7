#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "print/PrintDevice.h"

namespace goalvane {

// One call the engine made on a RecordingDevice. x1 .. y2 are back in grid units (exact with the
// recorder's default metrics), device the pixels as given; a text carries the font it was drawn
// in.
struct RecordedCall {
    enum Kind {
        BeginDocument,
        BeginPage,
        EndPage,
        EndDocument,
        AbortDocument,
        Font,
        Colours,
        Text,
        Line,
        Fill
    };
    Kind kind;
    std::string text{}; // text, document name, font face
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::int32_t device[4] = {};
    std::int32_t width = 0; // line width
    TextAlign align = TextAlign::Left;
    FillPattern pattern = FillPattern::Solid;
    ColourRef colour = 0;
    ColourRef background = 0;
    bool opaque = false;
    PrintFont font{}; // Font, Text
};

// A device that records every call, for layout tests and benchmarks, and to hold a printer job
// until it is complete (replayOn sends it to the real device). Its default metrics
// (20000 x 40000 pixels at 600 dpi) map the grid onto whole pixels: x -> 18 x + 1000,
// y -> 33 y + 5000, so recorded coordinates turn back into grid units exactly.
class RecordingDevice final : public PrintDevice {
public:
    static constexpr DeviceMetrics kMetrics{20000, 40000, 600, 600};

    explicit RecordingDevice(DeviceMetrics metrics = kMetrics) : metrics_(metrics) {}

    // The next call of this kind answers false (a device failure).
    void failOn(RecordedCall::Kind kind) { failing_ = kind; }
    // Calls are not kept (for benchmarks).
    void setKeeping(bool keep) { keep_ = keep; }
    // Texts are measured in the fonts of device (the one the recording is made for), or with
    // sansTextWidth while there is none.
    void measureOn(const PrintDevice* device) { measuring_ = device; }

    const std::vector<RecordedCall>& calls() const { return calls_; }
    // The texts drawn, in order; with page >= 1 only those on that device page.
    std::vector<RecordedCall> texts(int page = 0) const;
    // The first text call with exactly this text, or null.
    const RecordedCall* findText(const std::string& text) const;
    int count(RecordedCall::Kind kind) const;
    // Makes the recorded calls on target, in order (an abort is not made); false at the first
    // begin or end call that target answers false.
    bool replayOn(PrintDevice& target) const;

    DeviceMetrics metrics() const override { return metrics_; }
    bool beginDocument(std::string_view name) override;
    bool beginPage() override;
    bool endPage() override;
    bool endDocument() override;
    void abortDocument() override;
    void setFont(const PrintFont& font) override;
    std::int32_t textWidth(std::string_view text, const PrintFont& font) const override;
    void setColours(ColourRef text, ColourRef background, bool opaque) override;
    void text(std::string_view text, std::int32_t x, std::int32_t y, TextAlign align) override;
    void line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
              std::int32_t width) override;
    void fill(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, FillPattern pattern,
              ColourRef colour) override;

private:
    bool answer(RecordedCall::Kind kind);
    void record(RecordedCall call);
    std::int32_t gridX(std::int32_t x) const;
    std::int32_t gridY(std::int32_t y) const;

    DeviceMetrics metrics_;
    std::vector<RecordedCall> calls_;
    PrintFont font_;
    const PrintDevice* measuring_ = nullptr;
    bool keep_ = true;
    int failing_ = -1;
};

} // namespace goalvane
