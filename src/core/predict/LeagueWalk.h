#pragma once

// The current league's season replayed in memory, date by date: the team statistics as the
// recalculation would leave them with only the fixtures dated before a given day counted (inside
// the statistics window, of the round counted), and the team ratings walked over the same
// fixtures. Nothing in the database changes.

#include "league/Records.h"
#include "predict/TeamRatings.h"
#include "store/PackedDate.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace goalvane {

class DataOps;

// A copy of the current league: its record, its teams and its match days with their fixtures
// in list order, days by date.
struct LeagueHistory {
    struct Day {
        PackedDate date;
        std::vector<FixtureRecord> fixtures;
    };
    LeagueRecord league{};
    std::vector<std::vector<TeamRecord>> divisions;
    std::vector<Day> days;
    std::uint32_t options = 0;
    int round = 0; // the round whose fixtures count (statisticsRound)
};

// Reads the current league; the database's current records stay as they were.
LeagueHistory readLeagueHistory(DataOps& db);

class LeagueWalk {
public:
    // Every team from its offsets, every rating from last season; nothing counted yet.
    explicit LeagueWalk(const LeagueHistory& history);
    // Counts the fixtures dated before date that are not counted yet. Dates only move forward.
    void advanceTo(PackedDate date);
    // The team of that id as it stands, or nullptr.
    const TeamRecord* team(std::uint32_t id) const;
    const TeamRatings& ratings() const { return ratings_; }

private:
    const LeagueHistory& history_;
    std::unordered_map<std::uint32_t, TeamRecord> teams_;
    TeamRatings ratings_;
    std::size_t nextDay_ = 0;
};

} // namespace goalvane
