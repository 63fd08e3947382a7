// The rating walk on a fixed small season, against ratings worked out here, and the rating kind
// as a factor: in the CALC value, in a data file and in the calculation of a date.

#include "predict/TeamRatings.h"

#include "BacktestLeague.h"
#include "predict/LeagueWalk.h"
#include "predict/PredictionState.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace goalvane {
namespace {

using test::BacktestLeague;

// Last season: A 6 points from 2 games (3.0 a game), B none from 2, C 3 from 2; D played no game
// in the league. The average of the three that played is 1.5 a game.
void setLastSeasons(DataOps& db, const BacktestLeague& league) {
    const std::int16_t points[3] = {60, 0, 30};
    for (int t = 0; t < 4; ++t) {
        TeamRecord team;
        ASSERT_TRUE(db.findTeam(league.teams[t], team));
        team.lastSeason = TeamStatistics{};
        if (t < 3) {
            team.lastSeason.home.played = team.lastSeason.away.played = 1;
            team.lastSeason.home.teamPoints = points[t];
        }
        ASSERT_TRUE(db.saveTeam(team));
    }
}

TEST(TeamRatings, TheWalkOfAFixedSeasonEqualsRatingsWorkedOutByHand) {
    DataOps db;
    BacktestLeague league(db);
    setLastSeasons(db, league);

    // Starting ratings: 1500 + 300 x (points a game - 1.5) / 1.5; D, new, 100 below 1500.
    std::map<int, double> r = {{0, 1800.0}, {1, 1200.0}, {2, 1500.0}, {3, 1400.0}};
    const LeagueHistory history = readLeagueHistory(db);
    LeagueWalk walk(history);
    walk.advanceTo(test::kBacktestDays[0]); // nothing before the first week
    for (int t = 0; t < 4; ++t) EXPECT_DOUBLE_EQ(walk.ratings().rating(league.teams[t]), r[t]) << t;

    for (const test::BacktestMatch& m : test::kBacktestSeason) {
        const double expected = 1 / (1 + std::pow(10.0, -(r[m.home] + 65 - r[m.away]) / 400));
        const double score = m.homeGoals > m.awayGoals ? 1 : m.homeGoals == m.awayGoals ? 0.5 : 0;
        // Started from last season's statistics: K 20, whatever the margin.
        r[m.home] += 20 * (score - expected);
        r[m.away] -= 20 * (score - expected);
    }
    walk.advanceTo(test::kBacktestLaterDay);
    for (int t = 0; t < 4; ++t) EXPECT_NEAR(walk.ratings().rating(league.teams[t]), r[t], 1e-9) << t;
    EXPECT_EQ(walk.ratings().difference(league.teams[0], league.teams[3]),
              std::lround(r[0] + 65 - r[3]));
}

TEST(TeamRatings, StartLevelWithoutALastSeasonAndUnknownTeamsAtTheBase) {
    TeamRatings ratings;
    TeamRecord a{}, b{};
    a.id = 1;
    b.id = 2;
    const TeamRecord teams[] = {a, b};
    ratings.startDivision(teams);
    EXPECT_EQ(ratings.rating(1), kRatingBase);
    EXPECT_EQ(ratings.rating(2), kRatingBase);
    EXPECT_EQ(ratings.rating(99), kRatingBase);
    EXPECT_EQ(ratings.difference(1, 2), 65);
    ratings.addResult(1, 2, PredictDraw, 0); // a draw at home costs the home side
    EXPECT_LT(ratings.rating(1), kRatingBase);
    EXPECT_NEAR(ratings.rating(1) + ratings.rating(2), 2 * kRatingBase, 1e-9);
}

TEST(TeamRatings, TheRatingKindIsTheDifferenceTimesMulPlusOff) {
    TeamRecord home{}, away{};
    const PredictionFactor factors[kPredictionFactors] = {{0, 0, 0, 1, FactorRatingDifference, 3, 7}};
    EXPECT_EQ(predictionValue(factors, home, away, {40, 0}), 40 * 3 + 7) << "whichever season the slot names";
}

// A data file whose factors use the rating kind saves and loads with them, and a date's
// calculation takes the ratings walked over the statistics window.
TEST(TeamRatings, AFileWithTheRatingKindRoundTripsAndCalculates) {
    const test::TempDir dir;
    const std::string file = dir.file("RATED.STK");
    std::uint32_t a = 0, d = 0;
    {
        DataOps db;
        BacktestLeague league(db);
        setLastSeasons(db, league);
        a = league.teams[0];
        d = league.teams[3];
        ASSERT_TRUE(db.save(file, true));
    }
    DataOps db;
    ASSERT_TRUE(db.load(file));
    PredictionFactor f{};
    ASSERT_TRUE(db.getPredictionFactor(1, 0, f));
    EXPECT_EQ(f.kind, FactorRatingDifference);
    EXPECT_EQ(f.mul, 1);

    const LeagueHistory history = readLeagueHistory(db);
    LeagueWalk walk(history);
    walk.advanceTo(test::kBacktestLaterDay);
    // A home match of A against D after the season: algorithm 2 is the rating difference itself.
    FixtureRecord fixture{};
    fixture.sequence = kSequenceLast;
    fixture.homeTeam = a;
    fixture.awayTeam = d;
    fixture.flags = FixtureOnCoupon;
    ASSERT_TRUE(db.saveFixture(test::kBacktestLaterDay, fixture));
    {
        PredictionState state(db, PoolsPoints{10, 20, 30, 40, 50});
        state.setDate(test::kBacktestLaterDay);
        state.calculatePredictions();
    }
    ASSERT_TRUE(db.getFixture(test::kBacktestLaterDay, 0, fixture));
    EXPECT_EQ(fixture.prediction[1], walk.ratings().difference(a, d));
    EXPECT_GT(fixture.prediction[1], 300);
    ASSERT_TRUE(db.save(file, true));
    DataOps again;
    ASSERT_TRUE(again.load(file));
    ASSERT_TRUE(again.getPredictionFactor(1, 0, f));
    EXPECT_EQ(f.kind, FactorRatingDifference);
}

} // namespace
} // namespace goalvane
