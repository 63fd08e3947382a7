#pragma once

// A copy of the current league for the walks of the predictions: its record, its teams and its
// match days with their fixtures, and the results of earlier seasons that the data file holds.

#include "league/Records.h"
#include "store/PackedDate.h"

#include <cstdint>
#include <string>
#include <vector>

namespace goalvane {

class DataOps;

// A played result of an earlier season, its teams by name (names are what carry over from one
// league of the file to the next).
struct EarlierResult {
    PackedDate date;
    std::string home, away;
    int outcome;    // PredictHome, PredictDraw or PredictAway
    int goalMargin; // home goals - away goals
};

struct LeagueHistory {
    struct Day {
        PackedDate date;
        std::vector<FixtureRecord> fixtures;
    };
    LeagueRecord league{};
    std::vector<std::vector<TeamRecord>> divisions;
    std::vector<Day> days; // by date; fixtures in list order
    std::uint32_t options = 0;
    int round = 0; // the round whose fixtures count (statisticsRound)
    // Before the season: the league's own results dated before its statistics window, and those
    // of every other league of the file that shares a team name with it; by date.
    std::vector<EarlierResult> earlier;
};

// The name that identifies a team from one league of the file to the next.
std::string carriedTeamName(const TeamRecord& team);

// Reads the current league; the database's current records stay as they were.
LeagueHistory readLeagueHistory(DataOps& db);

// The first day of the season: the start of the statistics window, else the first match day.
PackedDate seasonStart(const LeagueHistory& history);

} // namespace goalvane
