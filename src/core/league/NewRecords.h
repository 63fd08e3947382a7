#pragma once

// What a new league and a new division start with, in the program's dialogs and in gvane-cli
// alike: the usual points and table order, so a first import scores and sorts as expected.

#include <string_view>

#include "league/Records.h"

namespace goalvane {

// Team points 3 for a win, 1 for each kind of draw, 0 for a loss (tenths); pools points 0.
LeagueRecord newLeagueRecord(std::string_view name);

// Sorted by total team points, total goal difference, total goals for, then team name.
DivisionRecord newDivisionRecord(std::string_view name);

} // namespace goalvane
