#pragma once

// Ratings carried over from the earlier seasons a data file holds: the earlier results walked
// season by season (a gap of more than kSeasonGapDays between two results ends a season), and at
// each new season every team pulled a fifth of the way back to the mean of its division, a team
// new to the division (most often promoted) starting at the level of the teams that left it.
//
// A division is the teams that play each other: in the season being predicted the league's
// divisions, in an earlier one the teams its results link. A team belonged to a division last
// season when more than half of its games were against teams of the division now.

#include "predict/LeagueHistory.h"

#include <cstdint>
#include <unordered_map>

namespace goalvane {

constexpr int kSeasonGapDays = 45;
// The share of a team's distance from its division's mean that a new season keeps.
constexpr double kCarriedShare = 0.8; // measured on five top divisions, 2012-16

// The starting ratings of the season for the teams of the history's divisions, by team id; a
// division none of whose teams (or of those that left it) played an earlier season has none.
std::unordered_map<std::uint32_t, double> carriedRatings(const LeagueHistory& history);

} // namespace goalvane
