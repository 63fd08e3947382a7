#pragma once

// The all-time table of a competition or of one of its divisions over a range of seasons.

#include <optional>
#include <string>
#include <vector>

#include "history/Seasons.h"

namespace goalvane {

struct AllTimeChoice {
    std::string division;               // cp1252; empty: every division
    std::size_t from = 0, to = 0;       // the seasons counted, indexes into SeasonHistory::seasons, inclusive
    std::optional<PointsSystem> points; // none: each season's points as its table counted them
};

struct AllTimeRow {
    std::string key;
    std::string name; // cp1252, of the club's latest season
    int seasons = 0, played = 0, won = 0, drawn = 0, lost = 0, goalsFor = 0, goalsAgainst = 0;
    int points = 0; // tenths
};

// Every club that played in the chosen seasons and division, ordered by points, goal difference,
// goals scored (more first), then by name.
std::vector<AllTimeRow> allTimeTable(const SeasonHistory& history, const AllTimeChoice& choice);

} // namespace goalvane
