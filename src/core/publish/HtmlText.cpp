#include "publish/HtmlText.h"

#include "base/Cp1252.h"

namespace goalvane {

std::string escapeHtml(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (const char c : utf8) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        // Without the cast, bytes from 0x80 up would be negative where char is signed and turn
        // into blanks.
        default: out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c; // controls are no HTML text
        }
    }
    return out;
}

std::string htmlName(std::string_view cp1252) {
    return escapeHtml(cp1252ToUtf8(cp1252));
}

} // namespace goalvane
