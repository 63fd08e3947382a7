#pragma once

// The day-by-day walk over a date range that the coupon statistics and the graph make, with its
// progress bar.

#include "store/PackedDate.h"

#include <functional>
#include <string_view>

namespace goalvane {

class DataOps;
class Progress;

// Calls day(date) for each day from start to end inclusive, with the bar running from 0 to the
// number of days under title and moving one step a day; the windows are let through (a message
// pump) whenever 16 ms have passed since the last time. Nothing is walked when start is after end
// or either is no date. The database's current match day is the same afterwards.
void walkDays(DataOps& db, PackedDate start, PackedDate end, Progress& progress, std::string_view title,
              const std::function<void(PackedDate)>& day);

} // namespace goalvane
