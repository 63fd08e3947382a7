#pragma once

// The walk over the match days of a date range that the coupon statistics and the graph make,
// with its progress bar.

#include "store/PackedDate.h"

#include <functional>
#include <string_view>

namespace goalvane {

class DataOps;
class Progress;

// Calls day(date) for each match day of the current league from start to end inclusive, in date
// order, with the bar running from 0 to the number of days in the range under title and standing
// at each match day's place; the windows are let through (a message pump) whenever 16 ms have
// passed since the last time. Only match days are visited, so a range of centuries costs what
// its match days cost. Nothing is walked when start is after end or either is no date. The
// database's current match day is the same afterwards.
void walkMatchDays(DataOps& db, PackedDate start, PackedDate end, Progress& progress, std::string_view title,
                   const std::function<void(PackedDate)>& day);

} // namespace goalvane
