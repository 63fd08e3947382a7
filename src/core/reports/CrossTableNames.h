#pragma once

#include <cstdint>
#include <string_view>

namespace goalvane {

class PrtDlg;

// The team names of a printed cross table (the Summary's, the Match Schedule's), each fitted to
// its room. A row's name ends at x 150 and has the room from the printable area's left edge. A
// column's head runs down to the right (the caller sets the angle) and ends at the column's
// point (x, y); it has the room that keeps its start below roomTop.
void printRowName(PrtDlg& engine, std::string_view name, std::int32_t y, std::int32_t size);
void printColumnHead(PrtDlg& engine, std::string_view name, std::int32_t x, std::int32_t y, std::int32_t size,
                     std::int32_t roomTop);

} // namespace goalvane
