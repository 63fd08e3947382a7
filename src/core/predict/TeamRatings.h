#pragma once

// Team ratings for the "Rating difference" factor: an Elo walk over a league's played fixtures in
// date order. Each team starts from where earlier seasons of the data file left it
// (CarriedRatings) or, without any, from its last season's points per game against its
// division's average, so a champion starts high and a promoted team low; after each result both
// ratings move by K x (score - expected score), where the expected score of the home team comes
// from the rating difference plus the home advantage.

#include "league/Records.h"

#include <cstdint>
#include <span>
#include <unordered_map>

namespace goalvane {

constexpr double kRatingBase = 1500.0;
// How far one result moves the ratings: K, and whether a win by more goals moves them further
// (marginMultiplier). Ratings carried over from earlier seasons know more about each team from
// the start, so they move less a result, and by the margin; a walk that starts from last
// season's statistics moves faster, by the result alone (so it measured best).
struct RatingRule {
    double k;
    bool byMargin;
};
constexpr RatingRule kStatisticsRatingRule{20.0, false};
constexpr RatingRule kCarriedRatingRule{10.0, true};
constexpr double kRatingHomeAdvantage = 65.0;
// A team that made its division's average points per game starts at the base; each 10% above or
// below it is worth 30 rating points.
constexpr double kRatingSpread = 300.0;
// A team without a game last season (new to the league, most often promoted) starts this far
// below the base.
constexpr double kRatingNewcomer = 100.0;

// How much more a win by more goals moves the ratings: 1 for one goal (or a draw), 1.5 for two,
// (11 + margin) / 8 beyond.
double marginMultiplier(int goalMargin);

// The expected score (0..1) of a home team rated that much above its visitor, home advantage included.
double expectedHomeScore(double difference);

class TeamRatings {
public:
    explicit TeamRatings(RatingRule rule = kStatisticsRatingRule) : rule_(rule) {}
    // Starting ratings of one division's teams from their "Statistics At End Of Last Season".
    void startDivision(std::span<const TeamRecord> teams);
    void setRating(std::uint32_t teamId, double rating) { ratings_[teamId] = rating; }
    void setRule(RatingRule rule) { rule_ = rule; }
    // The rating of a team; an unknown team has the base rating.
    double rating(std::uint32_t teamId) const;
    // Moves both ratings after a result: outcome PredictHome, PredictDraw or PredictAway, won by
    // goalMargin goals.
    void addResult(std::uint32_t homeTeam, std::uint32_t awayTeam, int outcome, int goalMargin);
    // Home rating + home advantage - away rating, rounded: the raw value of the factor.
    std::int32_t difference(std::uint32_t homeTeam, std::uint32_t awayTeam) const;

private:
    RatingRule rule_;
    std::unordered_map<std::uint32_t, double> ratings_;
};

// The change of the home rating after a result between teams rated home and away (the away
// rating moves by as much the other way).
double ratingChange(double home, double away, int outcome, int goalMargin, RatingRule rule);

} // namespace goalvane
