#pragma once

// Two clubs' meetings across every season of a competition.

#include <string>
#include <string_view>
#include <vector>

#include "history/Seasons.h"

namespace goalvane {

struct Meeting {
    PackedDate date = 0;
    std::size_t season = 0; // index into SeasonHistory::seasons
    bool firstAtHome = false;
    int firstGoals = 0, secondGoals = 0;
};

struct HeadToHead {
    std::string first, second; // cp1252, the names of their latest season
    int played = 0;
    int firstWon = 0, drawn = 0, secondWon = 0;
    int firstGoals = 0, secondGoals = 0;
    std::vector<Meeting> meetings; // newest first
};

// The meetings of the clubs of those keys (TeamKeys) in every season, played matches only.
HeadToHead headToHead(const SeasonHistory& history, std::string_view firstKey, std::string_view secondKey);

} // namespace goalvane
