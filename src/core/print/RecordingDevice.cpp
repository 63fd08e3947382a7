#include "print/RecordingDevice.h"

#include "print/PrintArea.h"
#include "print/SansTextWidth.h"

namespace goalvane {

bool RecordingDevice::answer(RecordedCall::Kind kind) {
    // A failure is used up by the first matching call, and the next one of that kind succeeds. -1
    // matches no Kind, as those count from 0.
    if (failing_ != kind) return true;
    failing_ = -1;
    return false;
}

void RecordingDevice::record(RecordedCall call) {
    if (keep_) calls_.push_back(std::move(call));
}

std::int32_t RecordingDevice::gridX(std::int32_t x) const {
    const PrintArea area = PrintArea::of(metrics_);
    // With the default metrics, pixel 5500 gives (5500 - 1000) * 1000 / 18000 = 250. The division
    // truncates, so other metrics can give a unit nearer to 0. An area without width gives 0
    // instead of dividing by zero.
    return area.right == area.left ? 0 : (x - area.left) * 1000 / (area.right - area.left);
}

std::int32_t RecordingDevice::gridY(std::int32_t y) const {
    const PrintArea area = PrintArea::of(metrics_);
    return area.bottom == area.top ? 0 : (y - area.top) * 1000 / (area.bottom - area.top);
}

std::int32_t RecordingDevice::textWidth(std::string_view text, const PrintFont& font) const {
    return measuring_ ? measuring_->textWidth(text, font) : sansTextWidth(text, font.heightPixels, font.bold);
}

std::vector<RecordedCall> RecordingDevice::texts(int page) const {
    std::vector<RecordedCall> out;
    int current = 0;
    for (const RecordedCall& call : calls_) {
        // Counts device pages, not the report's page numbers: when only pages 3 and 4 are printed,
        // page 3 of the report is page 1 here.
        if (call.kind == RecordedCall::BeginPage) ++current;
        if (call.kind == RecordedCall::Text && (page < 1 || page == current)) out.push_back(call);
    }
    return out;
}

// The pointer leads into calls_, so the next recorded call may invalidate it; copy the entry to
// keep it longer.
const RecordedCall* RecordingDevice::findText(const std::string& text) const {
    for (const RecordedCall& call : calls_)
        if (call.kind == RecordedCall::Text && call.text == text) return &call;
    return nullptr;
}

int RecordingDevice::count(RecordedCall::Kind kind) const {
    int n = 0;
    for (const RecordedCall& call : calls_) n += call.kind == kind;
    return n;
}

// After false, whatever was begun stays open on the target, and the caller has to drop it. A call
// that was made to fail while recording is replayed like the others.
bool RecordingDevice::replayOn(PrintDevice& target) const {
    for (const RecordedCall& call : calls_) {
        const std::int32_t* d = call.device;
        switch (call.kind) {
        case RecordedCall::BeginDocument:
            if (!target.beginDocument(call.text)) return false;
            break;
        case RecordedCall::BeginPage:
            if (!target.beginPage()) return false;
            break;
        case RecordedCall::EndPage:
            if (!target.endPage()) return false;
            break;
        case RecordedCall::EndDocument:
            if (!target.endDocument()) return false;
            break;
        case RecordedCall::AbortDocument:
            break;
        case RecordedCall::Font:
            target.setFont(call.font);
            break;
        case RecordedCall::Colours:
            target.setColours(call.colour, call.background, call.opaque);
            break;
        case RecordedCall::Text:
            target.text(call.text, d[0], d[1], call.align);
            break;
        case RecordedCall::Line:
            target.line(d[0], d[1], d[2], d[3], call.width);
            break;
        case RecordedCall::Fill:
            target.fill(d[0], d[1], d[2], d[3], call.pattern, call.colour);
            break;
        }
    }
    return true;
}

bool RecordingDevice::beginDocument(std::string_view name) {
    record({.kind = RecordedCall::BeginDocument, .text = std::string(name)});
    return answer(RecordedCall::BeginDocument);
}

bool RecordingDevice::beginPage() {
    record({.kind = RecordedCall::BeginPage});
    return answer(RecordedCall::BeginPage);
}

bool RecordingDevice::endPage() {
    record({.kind = RecordedCall::EndPage});
    return answer(RecordedCall::EndPage);
}

bool RecordingDevice::endDocument() {
    record({.kind = RecordedCall::EndDocument});
    return answer(RecordedCall::EndDocument);
}

void RecordingDevice::abortDocument() {
    // Earlier entries stay in the list, and replayOn would still make those calls.
    record({.kind = RecordedCall::AbortDocument});
}

void RecordingDevice::setFont(const PrintFont& font) {
    // Kept even while recording is off, so that texts recorded later carry the font in force.
    font_ = font;
    record({.kind = RecordedCall::Font, .text = font.face, .font = font});
}

void RecordingDevice::setColours(ColourRef text, ColourRef background, bool opaque) {
    record({.kind = RecordedCall::Colours, .colour = text, .background = background, .opaque = opaque});
}

void RecordingDevice::text(std::string_view text, std::int32_t x, std::int32_t y, TextAlign align) {
    // record would drop the call anyway; leaving early saves the string copy and the grid
    // arithmetic.
    if (!keep_) return;
    record({.kind = RecordedCall::Text,
            .text = std::string(text),
            .x1 = gridX(x),
            .y1 = gridY(y),
            .device = {x, y},
            .align = align,
            .font = font_});
}

void RecordingDevice::line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                           std::int32_t width) {
    if (!keep_) return;
    record({.kind = RecordedCall::Line,
            .x1 = gridX(x1),
            .y1 = gridY(y1),
            .x2 = gridX(x2),
            .y2 = gridY(y2),
            .device = {x1, y1, x2, y2},
            .width = width});
}

void RecordingDevice::fill(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                           FillPattern pattern, ColourRef colour) {
    record({.kind = RecordedCall::Fill,
            .x1 = gridX(x1),
            .y1 = gridY(y1),
            .x2 = gridX(x2),
            .y2 = gridY(y2),
            .device = {x1, y1, x2, y2},
            .pattern = pattern,
            .colour = colour});
}

} // namespace goalvane
