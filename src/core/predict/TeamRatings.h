#pragma once

// Team ratings for the "Rating difference" factor: an Elo walk over a league's played fixtures in
// date order. Each team starts from its last season's points per game against its division's
// average, so a champion starts high and a promoted team low; after each result both ratings
// move by K x (score - expected score), where the expected score of the home team comes from the
// rating difference plus the home advantage.

#include "league/Records.h"

#include <cstdint>
#include <span>
#include <unordered_map>

namespace goalvane {

constexpr double kRatingBase = 1500.0;
constexpr double kRatingK = 20.0;
constexpr double kRatingHomeAdvantage = 65.0;
// A team that made its division's average points per game starts at the base; each 10% above or
// below it is worth 30 rating points.
constexpr double kRatingSpread = 300.0;
// A team without a game last season (new to the league, most often promoted) starts this far
// below the base.
constexpr double kRatingNewcomer = 100.0;

class TeamRatings {
public:
    // Starting ratings of one division's teams from their "Statistics At End Of Last Season".
    void startDivision(std::span<const TeamRecord> teams);
    // The rating of a team; an unknown team has the base rating.
    double rating(std::uint32_t teamId) const;
    // Moves both ratings after a result: outcome PredictHome, PredictDraw or PredictAway.
    void addResult(std::uint32_t homeTeam, std::uint32_t awayTeam, int outcome);
    // Home rating + home advantage - away rating, rounded: the raw value of the factor.
    std::int32_t difference(std::uint32_t homeTeam, std::uint32_t awayTeam) const;

private:
    std::unordered_map<std::uint32_t, double> ratings_;
};

// The expected score (0..1) of a home team rated that much above its visitor, home advantage included.
double expectedHomeScore(double difference);

} // namespace goalvane
