#pragma once

// A season of a league of 20 teams as football-data writes it: a double round robin of 380
// matches on 38 weekly dates, the same every time for a season number.

#include <string>

namespace goalvane::bench {

inline constexpr int kSeasonTeams = 20;

// Season 0 starts on 16 August 2014, each later one a year on.
std::string seasonCsv(int season);

} // namespace goalvane::bench
