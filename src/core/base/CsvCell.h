#pragma once

#include <string>
#include <string_view>

namespace goalvane {

// A cell of a CSV file that people open in a spreadsheet (RFC 4180: quoted where it holds a comma,
// a quote or a line end). A cell that a spreadsheet would run as a formula (one starting with "=",
// "+", "-", "@", TAB or CR that is no plain number) starts with an apostrophe. The text may be
// UTF-8 or Windows-1252: only ASCII characters are looked at.
std::string csvCell(std::string_view text);

} // namespace goalvane
