#pragma once

// What a name of a league, division, team, field or official may hold. Exchange files carry
// names unquoted between separators, one fixture a line; their reader drops double quotes and
// takes a line holding "SEPARATOR" for one that sets the separator. So a name with a line end, a
// control character, a double quote, the separator or that word would come back as something
// else, or not at all.

#include <optional>
#include <string>
#include <string_view>

namespace goalvane {

// The separator exchange files use unless the user chose another.
constexpr char kDefaultSeparator = ':';

// Why an exchange file using separator cannot carry the text (Windows-1252) as one field, or
// nothing when it can.
std::optional<std::string> fieldFault(std::string_view text, char separator);

// Why a new name (Windows-1252) is refused, such as "holds a control character (CR, LF, TAB,
// ESC, ...)", or nothing when it is fit: what an exchange file with the usual separator can
// carry.
std::optional<std::string> nameFault(std::string_view name);

} // namespace goalvane
