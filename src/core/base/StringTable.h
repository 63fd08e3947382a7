#pragma once

#include <string_view>

namespace goalvane {

// The program's string table: message texts, the statistic texts 101..144 (a three-character
// column label followed by the long name) and the prediction factor names 8..15. Texts are cp1252.
// "" for a number the table does not hold.
std::string_view stringText(int number);

// "Unable to open file!", the message of every file that could not be read or written.
constexpr int kUnableToOpenFile = 3013;

} // namespace goalvane
