#pragma once

// What a new league and a new division start with, in the program's dialogs and in gvane-cli
// alike: the usual points and table order, so a first import scores and sorts as expected.

#include <string_view>

#include "league/Records.h"

namespace goalvane {

// Team points 3 for a win, 1 for each kind of draw, 0 for a loss (tenths); pools points 0.
LeagueRecord newLeagueRecord(std::string_view name);

// The usual pools points (tenths): a home win 1, a 0-0 draw 2, a 1-1 and a score draw 3, an away
// win 1.5, by PointsColumn.
inline constexpr std::int16_t kUsualPoolsPoints[5] = {10, 20, 30, 30, 15};

// Sorted by total team points, total goal difference, total goals for, then team name.
DivisionRecord newDivisionRecord(std::string_view name);

// A team of the division as a new one starts: no statistics, no form yet, the usual colours.
TeamRecord newTeamRecord(std::string_view name, std::uint32_t divisionId);

} // namespace goalvane
