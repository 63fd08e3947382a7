#include "print/PrintSpool.h"

namespace goalvane {

bool PrintSpool::replayOn(PrintDevice& target) const {
    for (const Call& call : calls_) {
        const std::int32_t* at = call.at;
        switch (call.kind) {
        case Call::BeginDocument:
            if (!target.beginDocument(call.text)) return false;
            break;
        case Call::BeginPage:
            if (!target.beginPage()) return false;
            break;
        case Call::EndPage:
            if (!target.endPage()) return false;
            break;
        case Call::EndDocument:
            if (!target.endDocument()) return false;
            break;
        case Call::Font:
            target.setFont(call.font);
            break;
        case Call::Colours:
            target.setColours(call.colour, call.background, call.opaque);
            break;
        case Call::Text:
            target.text(call.text, at[0], at[1], call.align);
            break;
        case Call::Line:
            target.line(at[0], at[1], at[2], at[3], call.width);
            break;
        case Call::Fill:
            target.fill(at[0], at[1], at[2], at[3], call.pattern, call.colour);
            break;
        }
    }
    return true;
}

bool PrintSpool::beginDocument(std::string_view name) {
    calls_.push_back({.kind = Call::BeginDocument, .text = std::string(name)});
    return true;
}

bool PrintSpool::beginPage() {
    calls_.push_back({.kind = Call::BeginPage});
    return true;
}

bool PrintSpool::endPage() {
    calls_.push_back({.kind = Call::EndPage});
    return true;
}

bool PrintSpool::endDocument() {
    calls_.push_back({.kind = Call::EndDocument});
    return true;
}

// Nothing to drop: a job the engine aborts is never replayed.
void PrintSpool::abortDocument() {}

void PrintSpool::setFont(const PrintFont& font) {
    calls_.push_back({.kind = Call::Font, .font = font});
}

void PrintSpool::setColours(ColourRef text, ColourRef background, bool opaque) {
    calls_.push_back({.kind = Call::Colours, .colour = text, .background = background, .opaque = opaque});
}

void PrintSpool::text(std::string_view text, std::int32_t x, std::int32_t y, TextAlign align) {
    calls_.push_back({.kind = Call::Text, .text = std::string(text), .at = {x, y}, .align = align});
}

void PrintSpool::line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                      std::int32_t width) {
    calls_.push_back({.kind = Call::Line, .at = {x1, y1, x2, y2}, .width = width});
}

void PrintSpool::fill(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, FillPattern pattern,
                      ColourRef colour) {
    calls_.push_back({.kind = Call::Fill, .at = {x1, y1, x2, y2}, .pattern = pattern, .colour = colour});
}

} // namespace goalvane
