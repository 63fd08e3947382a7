#pragma once

// The seasons of one competition, read once from the database: the leagues of the same name, in
// the order of their first match day (a season without match days, one just begun, comes last).
// Each season keeps its divisions with the final order of their tables, every team with its
// statistics as they stand, and its played matches.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "history/TeamKeys.h"
#include "store/PackedDate.h"

namespace goalvane {

class DataOps;

struct SeasonTeam {
    std::uint32_t id = 0;
    std::string name;         // cp1252
    std::string key;          // the same for the same club in every season (TeamKeys)
    std::size_t division = 0; // index into Season::divisions
    int position = 0;         // 1-based among the teams of its division that played; 0: played none
    bool hasFixtures = false; // it has a fixture in the season, played or to play
    int played = 0, won = 0, drawn00 = 0, drawn11 = 0, drawnXX = 0, lost = 0;
    int goalsFor = 0, goalsAgainst = 0;
    int points = 0; // tenths, as the season's table counts them (deductions included)
    int drawn() const { return drawn00 + drawn11 + drawnXX; }
};

struct SeasonDivision {
    std::string name; // cp1252
    int promotionPlaces = 0;
    int demotionPlaces = 0;
    std::vector<std::size_t> members; // every team of the division, in table order (indexes into teams)
    std::vector<std::size_t> table;   // those that played, in table order
};

struct SeasonMatch {
    PackedDate date = 0;
    std::size_t home = 0, away = 0; // indexes into Season::teams
    int homeGoals = 0, awayGoals = 0;
};

// Team points in tenths for a win, a 0-0, a 1-1 and an X-X draw and a loss.
using PointsSystem = std::array<int, 5>;

struct Season {
    std::uint32_t leagueId = 0;
    std::string label; // "2012/13", "2014", or "new" for a season without match days
    PackedDate firstDay = 0, lastDay = 0;
    bool finished = false; // it has fixtures and none is still to be played
    PointsSystem points{};
    std::vector<SeasonDivision> divisions; // stored order
    std::vector<SeasonTeam> teams;
    std::vector<SeasonMatch> matches; // the played ones (status 1), by date then list order

    // The index of the team of that key, or -1 when the club was not in this season.
    std::ptrdiff_t teamOf(std::string_view key) const;
};

struct SeasonHistory {
    std::string competition; // cp1252: the league name every season shares
    std::vector<Season> seasons;
    std::size_t current = 0; // the season of the current league
    TeamKeys keys;

    // The name the club of that key had in its latest season; the key itself when it played none.
    std::string latestName(std::string_view key) const;
};

// The seasons of the current league's competition; none without a current league. Reading
// selects each league in turn; the current league, division, team and match day are selected
// again afterwards, and nothing changes.
SeasonHistory readSeasons(DataOps& data);

} // namespace goalvane
