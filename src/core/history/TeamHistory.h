#pragma once

// A club's seasons: where it finished in each season it played, and how it did in that season
// against the teams it faces now.

#include <string>
#include <string_view>
#include <vector>

#include "history/Seasons.h"

namespace goalvane {

struct TeamSeason {
    std::size_t season = 0; // index into SeasonHistory::seasons
    std::string name;       // cp1252: the club's name that season
    std::string division;   // cp1252
    int position = 0, played = 0, points = 0 /* tenths */, goalDifference = 0;
    // The matches of that season against the current opponents.
    int opponentsPlayed = 0, opponentsWon = 0, opponentsDrawn = 0, opponentsLost = 0;
};

// The keys of the club's current opponents: the other teams of its division in the current
// season, or in its latest season when it is not in the current one; of a season with fixtures,
// those that have fixtures (a team carried into it but not playing there is no opponent).
std::vector<std::string> currentOpponents(const SeasonHistory& history, std::string_view key);

// Every season in which the club of key played, oldest first.
std::vector<TeamSeason> teamHistory(const SeasonHistory& history, std::string_view key);

} // namespace goalvane
