#pragma once

// The current league's season replayed in memory, date by date: the team statistics as the
// recalculation would leave them with only the fixtures dated before a given day counted (inside
// the statistics window, of the round counted), and the team ratings walked over the same
// fixtures. Nothing in the database changes.

#include "league/Records.h"
#include "predict/LeagueHistory.h"
#include "predict/TeamRatings.h"
#include "store/PackedDate.h"

#include <cstdint>
#include <unordered_map>

namespace goalvane {

class LeagueWalk {
public:
    // Every team from its offsets, every rating from last season's statistics; nothing counted yet.
    explicit LeagueWalk(const LeagueHistory& history);
    // Counts the fixtures dated before date that are not counted yet. Dates only move forward.
    // From the season's start on, the ratings of the divisions with earlier seasons are the ones
    // carried over from them (CarriedRatings).
    void advanceTo(PackedDate date);
    // The team of that id as it stands, or nullptr.
    const TeamRecord* team(std::uint32_t id) const;
    const TeamRatings& ratings() const { return ratings_; }

private:
    const LeagueHistory& history_;
    std::unordered_map<std::uint32_t, TeamRecord> teams_;
    TeamRatings ratings_;
    std::unordered_map<std::uint32_t, double> carried_; // until the season's start
    std::size_t nextDay_ = 0;
};

} // namespace goalvane
