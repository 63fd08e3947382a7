#include "predict/TeamRatings.h"

#include "predict/PoolsResult.h"

#include <cmath>
#include <cstdlib>

namespace goalvane {

namespace {

int gamesOf(const TeamStatistics& s) {
    return s.home.played + s.away.played;
}

// The caller must rule out teams without games, as the division has no guard of its own.
double pointsPerGame(const TeamStatistics& s) {
    return (static_cast<double>(s.home.teamPoints) + s.away.teamPoints) / gamesOf(s);
}

} // namespace

double marginMultiplier(int goalMargin) {
    const int margin = std::abs(goalMargin);
    return margin <= 1 ? 1.0 : margin == 2 ? 1.5 : (11.0 + margin) / 8.0;
}

// Equal sides give 0.5, a lead of 400 gives about 0.91 and a deficit of 400 about 0.09.
double expectedHomeScore(double difference) {
    return 1.0 / (1.0 + std::pow(10.0, -difference / 400.0));
}

double ratingChange(double home, double away, int outcome, int goalMargin, RatingRule rule) {
    const double score = outcome == PredictHome ? 1.0 : outcome == PredictDraw ? 0.5 : 0.0;
    const double k = rule.byMargin ? rule.k * marginMultiplier(goalMargin) : rule.k;
    return k * (score - expectedHomeScore(home + kRatingHomeAdvantage - away));
}

void TeamRatings::startDivision(std::span<const TeamRecord> teams) {
    double sum = 0;
    int counted = 0;
    for (const TeamRecord& team : teams) {
        if (gamesOf(team.lastSeason) <= 0) continue;
        sum += pointsPerGame(team.lastSeason);
        ++counted;
    }
    const double average = counted > 0 ? sum / counted : 0.0;
    for (const TeamRecord& team : teams) {
        double start = kRatingBase;
        if (gamesOf(team.lastSeason) <= 0) {
            // Newcomers start low only beside teams that have a last season to start from.
            if (counted > 0) start -= kRatingNewcomer;
        } else if (average > 0) {
            // With an average of 1.5, a team on 1.8 starts at 1500 + 300 x 0.3 / 1.5 = 1560.
            start += kRatingSpread * (pointsPerGame(team.lastSeason) - average) / average;
        }
        ratings_[std::uint32_t(team.id)] = start; // a copy of the packed field
    }
}

double TeamRatings::rating(std::uint32_t teamId) const {
    const auto it = ratings_.find(teamId);
    return it == ratings_.end() ? kRatingBase : it->second;
}

void TeamRatings::addResult(std::uint32_t homeTeam, std::uint32_t awayTeam, int outcome, int goalMargin) {
    const double home = rating(homeTeam);
    const double away = rating(awayTeam);
    const double change = ratingChange(home, away, outcome, goalMargin, rule_);
    ratings_[homeTeam] = home + change;
    ratings_[awayTeam] = away - change;
}

std::int32_t TeamRatings::difference(std::uint32_t homeTeam, std::uint32_t awayTeam) const {
    return static_cast<std::int32_t>(std::lround(rating(homeTeam) + kRatingHomeAdvantage - rating(awayTeam)));
}

} // namespace goalvane
