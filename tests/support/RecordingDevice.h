#pragma once

// A print device that records every call, for the layout tests of the print engine and the
// reports and for the print benchmarks.

#include <cstdint>
#include <string>
#include <vector>

#include "print/PrintArea.h"
#include "print/PrintDevice.h"
#include "support/SansTextWidth.h"

namespace goalvane::test {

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

// Texts are measured with sansTextWidth. The default metrics (20000 x 40000 pixels at 600 dpi)
// map the grid onto whole pixels: x -> 18 x + 1000, y -> 33 y + 5000, so recorded coordinates
// turn back into grid units exactly.
class RecordingDevice final : public PrintDevice {
public:
    static constexpr DeviceMetrics kMetrics{20000, 40000, 600, 600};

    explicit RecordingDevice(DeviceMetrics metrics = kMetrics) : metrics_(metrics) {}

    // The next call of this kind answers false (a device failure).
    void failOn(RecordedCall::Kind kind) { failing_ = kind; }
    // Calls are not kept (for benchmarks).
    void setKeeping(bool keep) { keep_ = keep; }

    const std::vector<RecordedCall>& calls() const { return calls_; }

    // The texts drawn, in order; with page >= 1 only those on that device page.
    std::vector<RecordedCall> texts(int page = 0) const {
        std::vector<RecordedCall> out;
        int current = 0;
        for (const RecordedCall& call : calls_) {
            if (call.kind == RecordedCall::BeginPage) ++current;
            if (call.kind == RecordedCall::Text && (page < 1 || page == current)) out.push_back(call);
        }
        return out;
    }

    // The first text call with exactly this text, or null.
    const RecordedCall* findText(const std::string& text) const {
        for (const RecordedCall& call : calls_)
            if (call.kind == RecordedCall::Text && call.text == text) return &call;
        return nullptr;
    }

    int count(RecordedCall::Kind kind) const {
        int n = 0;
        for (const RecordedCall& call : calls_) n += call.kind == kind;
        return n;
    }

    DeviceMetrics metrics() const override { return metrics_; }

    bool beginDocument(std::string_view name) override {
        record({.kind = RecordedCall::BeginDocument, .text = std::string(name)});
        return answer(RecordedCall::BeginDocument);
    }
    bool beginPage() override {
        record({.kind = RecordedCall::BeginPage});
        return answer(RecordedCall::BeginPage);
    }
    bool endPage() override {
        record({.kind = RecordedCall::EndPage});
        return answer(RecordedCall::EndPage);
    }
    bool endDocument() override {
        record({.kind = RecordedCall::EndDocument});
        return answer(RecordedCall::EndDocument);
    }
    void abortDocument() override { record({.kind = RecordedCall::AbortDocument}); }

    void setFont(const PrintFont& font) override {
        font_ = font;
        record({.kind = RecordedCall::Font, .text = font.face, .font = font});
    }
    std::int32_t textWidth(std::string_view text, const PrintFont& font) const override {
        return sansTextWidth(text, font.heightPixels, font.bold);
    }
    void setColours(ColourRef text, ColourRef background, bool opaque) override {
        record({.kind = RecordedCall::Colours, .colour = text, .background = background, .opaque = opaque});
    }

    void text(std::string_view text, std::int32_t x, std::int32_t y, TextAlign align) override {
        if (!keep_) return;
        record({.kind = RecordedCall::Text,
                .text = std::string(text),
                .x1 = gridX(x),
                .y1 = gridY(y),
                .device = {x, y},
                .align = align,
                .font = font_});
    }
    void line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
              std::int32_t width) override {
        if (!keep_) return;
        record({.kind = RecordedCall::Line,
                .x1 = gridX(x1),
                .y1 = gridY(y1),
                .x2 = gridX(x2),
                .y2 = gridY(y2),
                .device = {x1, y1, x2, y2},
                .width = width});
    }
    void fill(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, FillPattern pattern,
              ColourRef colour) override {
        record({.kind = RecordedCall::Fill,
                .x1 = gridX(x1),
                .y1 = gridY(y1),
                .x2 = gridX(x2),
                .y2 = gridY(y2),
                .device = {x1, y1, x2, y2},
                .pattern = pattern,
                .colour = colour});
    }

private:
    bool answer(RecordedCall::Kind kind) {
        if (failing_ != kind) return true;
        failing_ = -1;
        return false;
    }
    void record(RecordedCall call) {
        if (keep_) calls_.push_back(std::move(call));
    }
    std::int32_t gridX(std::int32_t x) const {
        const PrintArea area = PrintArea::of(metrics_);
        return area.right == area.left ? 0 : (x - area.left) * 1000 / (area.right - area.left);
    }
    std::int32_t gridY(std::int32_t y) const {
        const PrintArea area = PrintArea::of(metrics_);
        return area.bottom == area.top ? 0 : (y - area.top) * 1000 / (area.bottom - area.top);
    }

    DeviceMetrics metrics_;
    std::vector<RecordedCall> calls_;
    PrintFont font_;
    bool keep_ = true;
    int failing_ = -1;
};

} // namespace goalvane::test
