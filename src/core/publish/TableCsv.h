#pragma once

#include <string>

#include "publish/LeagueSnapshot.h"

namespace goalvane {

// A division's table as CSV (RFC 4180: CRLF lines, fields quoted where they need it), UTF-8:
// a header row ("Position", "Team" and the column titles), then one row per team in table order.
// A cell that a spreadsheet would take for a formula (one starting with "=", "+", "-", "@", TAB
// or CR that is no plain number) starts with an apostrophe.
std::string tableCsv(const SiteDivision& division);

} // namespace goalvane
