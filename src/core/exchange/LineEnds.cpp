/*
 * Copies text, putting a carriage return before each line feed unless Unix mode leaves it as it
 * is.
 */
#include "exchange/LineEnds.h"

namespace goalvane {

std::string withLineEnds(std::string_view text, bool unixMode) {
    if (unixMode) return std::string(text);
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (const char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

} // namespace goalvane
