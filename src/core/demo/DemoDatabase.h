#pragma once

// A demo database for a new user to explore: one league of four divisions of fictional teams with
// their fields and officials, a season scheduled from the pattern file with its first half played,
// and a pools coupon of 30 matches on every played week and the two weeks to come.

#include "league/SettingsBlock.h"
#include "schedule/SchedulePattern.h"
#include "store/PackedDate.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace goalvane {

class DataOps;

// Fills an empty database: the league is scheduled week by week from `seasonStart`, the results
// are drawn from `seed`, and the table layout is `tableConfig` (a configuration file's content)
// or, without one, pages of overall, home, away, form, pools and position columns; the coupon size
// is the demo's own whatever the layout says. Statistics are recalculated. The pools coupon dates,
// in order; nothing when the database was not empty or a step failed.
std::optional<std::vector<PackedDate>> buildDemoDatabase(DataOps& db, const SchedulePattern& pattern,
                                                         const std::optional<MainTableConfig>& tableConfig,
                                                         PackedDate seasonStart, std::uint32_t seed);

// The table layout a demo database has when no configuration file is given.
MainTableConfig demoTableConfig();

} // namespace goalvane
