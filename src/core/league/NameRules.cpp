#include "league/NameRules.h"

namespace goalvane {

std::optional<std::string> fieldFault(std::string_view text, char separator) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return "holds a control character (CR, LF, TAB, ESC, ...)";
        if (c == '"') return "holds a double quote, which exchange files leave out";
        if (c == separator)
            return std::string("holds \"") + separator + "\", the separator of exchange files";
    }
    // The reader takes a line holding it for one that sets the separator, from there on.
    if (text.find("SEPARATOR") != std::string_view::npos)
        return "holds the word SEPARATOR, which in an exchange file sets the separator";
    return std::nullopt;
}

std::optional<std::string> nameFault(std::string_view name) {
    return fieldFault(name, kDefaultSeparator);
}

} // namespace goalvane
