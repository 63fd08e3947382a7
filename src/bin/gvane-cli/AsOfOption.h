#pragma once

// --as-of YYYYMMDD: the league tables, predictions and reports as they stood on a date. The
// statistics window of every league ends the day before, for this run only: nothing is saved.

#include <optional>

#include "Arguments.h"
#include "store/PackedDate.h"

namespace goalvane::cli {

inline constexpr Option kAsOfOption{"--as-of", "YYYYMMDD",
                                    "count only the results played before this date (in memory only)"};

// The end of the statistics window for this run, for recalculateEveryLeague: the day before
// --as-of, or kResetWindowDate (the last match day) without the option. Nothing, after saying
// why, when it is no real date.
std::optional<PackedDate> asOfWindowEnd(const Arguments& arguments);

} // namespace goalvane::cli
