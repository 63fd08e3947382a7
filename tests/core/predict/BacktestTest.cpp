// The back-test counted by hand on a small league, its refusal to look ahead, and that it changes
// nothing in the database.

#include "predict/Backtest.h"

#include "BacktestLeague.h"
#include "predict/LeagueWalk.h"
#include "predict/PredictionState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace goalvane {
namespace {

using test::BacktestLeague;
using test::kBacktestDays;

constexpr PoolsPoints kPoints = {10, 20, 30, 40, 50};

BacktestResult run(DataOps& db, PackedDate from = kBacktestDays[0], PackedDate to = kBacktestDays[2],
                   int permLines = 0, std::optional<DateRange> training = std::nullopt) {
    NoProgress progress;
    return backtest(db, from, to, kPoints, permLines, progress, training);
}

struct Expected {
    int matches, right, drawsCalled, drawsRight;
    std::int32_t points;
    std::vector<int> rightByCoupon;
};

void expectTally(const BacktestResult& r, int row, const Expected& e) {
    SCOPED_TRACE(row == kAlwaysHome ? std::string("home") : "algorithm " + std::to_string(row + 1));
    const BacktestTally& t = r.totals[row];
    EXPECT_EQ(t.matches, e.matches);
    EXPECT_EQ(t.right, e.right);
    EXPECT_EQ(t.drawsCalled, e.drawsCalled);
    EXPECT_EQ(t.drawsRight, e.drawsRight);
    EXPECT_EQ(t.points, e.points);
    std::vector<int> rightByCoupon;
    for (const BacktestCoupon& c : r.coupons) rightByCoupon.push_back(c.rows[row].right);
    EXPECT_EQ(rightByCoupon, e.rightByCoupon);
}

// Coupon by coupon, with the statistics of the weeks before only (home side at home, away side
// away; team points in tenths, window -5..5):
//   Aug 5:  nothing played yet, every CALC 0: A-B 2-0 and C-D 1-1 called draws.
//   Aug 12: D had no home game, A no away game, B no home game, C no away game: D-A 0-3 and
//           B-C 2-2 called draws again.
//   Aug 19: A at home 3 points, C away 1 point: A-C 1-0 is 20, a home call. B at home 1 point,
//           D away 1 point: B-D 0-1 is 0, a draw call.
// Goal difference gives the same calls (A +2 at home, C 0 away). The empty algorithm calls all six
// draws. The ratings start level (no last season) and, at K 20, move by less than 10 a result,
// so with the home advantage of 65 every match is a home call, as always-home makes.
TEST(Backtest, EqualsACountMadeCouponByCoupon) {
    DataOps db;
    BacktestLeague league(db);
    const BacktestResult r = run(db);
    ASSERT_EQ(r.coupons.size(), 3u);
    EXPECT_EQ(r.coupons[2].date, kBacktestDays[2]);
    EXPECT_EQ(r.draws, 2);
    EXPECT_EQ(r.low, -5);
    EXPECT_EQ(r.high, 5);
    // Points: the draw calls' pools points, 8 best a coupon: 10 + 30, 50 + 40, then 50 (B-D).
    expectTally(r, 0, {6, 3, 5, 2, 180, {1, 1, 1}});
    expectTally(r, 1, {6, 2, 0, 0, 0, {1, 0, 1}});
    expectTally(r, 2, {6, 2, 6, 2, 190, {1, 1, 0}});
    expectTally(r, 3, {6, 3, 5, 2, 180, {1, 1, 1}});
    expectTally(r, kAlwaysHome, {6, 2, 0, 0, 0, {1, 0, 1}});
    EXPECT_NEAR(rightShare(r.totals[0]), 50.0, 1e-9);
    EXPECT_NEAR(rightMargin(r.totals[0]), 200.0 * std::sqrt(0.25 / 6), 1e-9);
    // Two matches a coupon: the three nearest a draw are both of them.
    EXPECT_EQ(r.totals[0].nearPicks, 6);
    EXPECT_EQ(r.totals[0].nearDraws, 2);

    // A range of the middle week only still counts the first week's results.
    const BacktestResult middle = run(db, kBacktestDays[1], kBacktestDays[2] - 1);
    ASSERT_EQ(middle.coupons.size(), 1u);
    EXPECT_EQ(middle.totals[0].right, 1);
    EXPECT_EQ(run(db, kBacktestDays[2], kBacktestDays[0]).coupons.size(), 0u) << "an empty range";
}

// The probabilities of the second week's coupon (D-A 0-3, B-C 2-2). Fitted on the first week,
// where every algorithm has one CALC value for both matches (A-B 2-0, C-D 1-1), they are the
// shares of its outcomes counted with one more of each: home 2/5, draw 2/5, away 1/5. Fitted on
// the third week instead (A-C 1-0, B-D 0-1), the empty algorithm 3 has 2/5, 1/5, 2/5.
TEST(Backtest, LogLossAndBrierScoreOfTheFittedProbabilities) {
    DataOps db;
    BacktestLeague league(db);
    struct Case {
        const char* what;
        std::optional<DateRange> training;
        int trainingMatches;
        OutcomeProbabilities p;
    };
    const Case cases[] = {
        {"the week before", std::nullopt, 2, {0.4, 0.4, 0.2}},
        {"a training range", DateRange{kBacktestDays[2], kBacktestDays[2]}, 2, {0.4, 0.2, 0.4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BacktestResult r = run(db, kBacktestDays[1], kBacktestDays[1], 0, c.training);
        EXPECT_EQ(r.trainingMatches, c.trainingMatches);
        const BacktestTally& t = r.totals[2];
        EXPECT_EQ(t.scored, 2);
        EXPECT_NEAR(meanLogLoss(t), (-std::log(c.p[PredictAway]) - std::log(c.p[PredictDraw])) / 2, 1e-9);
        const double away = c.p[0] * c.p[0] + c.p[1] * c.p[1] + (1 - c.p[2]) * (1 - c.p[2]);
        const double draw = c.p[0] * c.p[0] + (1 - c.p[1]) * (1 - c.p[1]) + c.p[2] * c.p[2];
        EXPECT_NEAR(meanBrier(t), (away + draw) / 2, 1e-9);
        EXPECT_EQ(r.totals[kAlwaysHome].scored, 0) << "always-home gives no probabilities";
        EXPECT_EQ(backtestCells(r, kAlwaysHome).back(), "-");
    }
    // Before the first week there is nothing to fit on.
    const BacktestResult first = run(db, kBacktestDays[0], kBacktestDays[0]);
    EXPECT_EQ(first.trainingMatches, 0);
    EXPECT_EQ(first.totals[0].scored, 0);
    EXPECT_EQ(backtestCells(first, 0).back(), "-");
    EXPECT_NE(backtestSummary(first).find("no played coupon to fit probabilities on"), std::string::npos);
}

// The third week with odds: A-C 1-0 at 45/35/20, B-D 0-1 at 38/24/38, and algorithm 2 the market
// kind alone (CALC 250 and 0). It picks its draw by P(draw): A-C, where its CALC would have picked
// B-D. The market calls A-C home (right) and B-D home (its likeliest, level with away: wrong).
TEST(Backtest, TheMarketRowAndAMarketAlgorithmsDrawPicksFollowTheOdds) {
    DataOps db;
    BacktestLeague league(db);
    db.putPredictionFactor(1, 0, PredictionFactor{0, 0, 0, 0, FactorMarket, 1, 0});
    const BacktestResult before = run(db, kBacktestDays[0], kBacktestDays[1]);
    EXPECT_EQ(before.totals[kMarket].matches, 0);
    EXPECT_EQ(shownBacktestRows(before).size(), std::size_t(kAlwaysHome + 1)) << "no odds, no market row";
    const auto setOdds = [&](int home, int away, MarketOdds odds) {
        db.setOdds(OddsKey{db.currentLeague(), kBacktestDays[2], league.teams[home], league.teams[away]}, odds);
    };
    setOdds(0, 2, {0.45, 0.35, 0.20});
    setOdds(1, 3, {0.38, 0.24, 0.38});

    const BacktestResult r = run(db, kBacktestDays[2], kBacktestDays[2], 1);
    const BacktestTally& market = r.totals[kMarket];
    EXPECT_EQ(market.matches, 2);
    EXPECT_EQ(market.right, 1);
    EXPECT_EQ(market.drawsCalled, 0);
    EXPECT_EQ(market.nearPicks, 2);
    EXPECT_EQ(market.permPoints, 10) << "its one perm pick is A-C, a home win";
    EXPECT_EQ(market.scored, 2);
    EXPECT_NEAR(meanLogLoss(market), (-std::log(0.45) - std::log(0.38)) / 2, 1e-9);
    EXPECT_NEAR(meanBrier(market), (0.55 * 0.55 + 0.35 * 0.35 + 0.2 * 0.2 + 0.38 * 0.38 + 0.24 * 0.24 + 0.62 * 0.62) / 2,
                1e-9);
    EXPECT_EQ(r.totals[1].right, 1) << "CALC 250 home (right), 0 a draw (wrong)";
    EXPECT_EQ(r.totals[1].permPoints, 10) << "the market algorithm picks by P(draw)";
    EXPECT_EQ(r.totals[0].permPoints, 50) << "the others by CALC: B-D, an away win";
    EXPECT_EQ(backtestCells(r, kMarket)[0], "Market");
    EXPECT_EQ(shownBacktestRows(r).back(), kMarket);

    // Odds after a coupon's date change nothing of it.
    const BacktestResult after = run(db, kBacktestDays[0], kBacktestDays[1]);
    for (int row = 0; row < kBacktestRows; ++row) {
        EXPECT_EQ(after.totals[row].right, before.totals[row].right) << row;
        EXPECT_EQ(after.totals[row].nearDraws, before.totals[row].nearDraws) << row;
        EXPECT_EQ(after.totals[row].logLoss, before.totals[row].logLoss) << row;
    }
}

TEST(Backtest, PermLinesTakeTheMatchesNearestADraw) {
    DataOps db;
    BacktestLeague league(db);
    // One line: on Aug 19 algorithm 1 has A-C at 20 and B-D at 0; B-D (away, 5.0) is nearest the
    // window's middle. The first two weeks are all at 0: the first coupon line is taken.
    const BacktestResult r = run(db, kBacktestDays[0], kBacktestDays[2], 1);
    EXPECT_EQ(r.totals[0].permPicks, 3);
    EXPECT_EQ(r.totals[0].permDraws, 0); // A-B, D-A, B-D
    EXPECT_EQ(r.totals[0].permPoints, 10 + 50 + 50);
    EXPECT_EQ(backtestHeadings(r).size(), backtestCells(r, 0).size());
    EXPECT_EQ(backtestCells(r, kAlwaysHome)[0], "Home");
}

// Later results in the file, stored CALC values from the whole season and statistics that count
// every week: a coupon is still scored from the results before it.
TEST(Backtest, ACouponIsScoredFromTheResultsBeforeItOnly) {
    DataOps db;
    BacktestLeague league(db);
    const BacktestResult before = run(db);
    const BacktestResult laterWeeks = run(db, kBacktestDays[1], kBacktestDays[2]);
    // A week later, D beats C 5-0 and A loses at home to B 0-4: with look-ahead every call on
    // the earlier coupons would move.
    league.add(db, test::kBacktestLaterDay, {3, 3, 2, 5, 0});
    league.add(db, test::kBacktestLaterDay, {3, 0, 1, 0, 4});
    NoProgress progress;
    recalculate(db, kResetWindowDate, kResetWindowDate, progress);
    {
        PredictionState state(db, kPoints);
        for (PackedDate day : kBacktestDays) {
            state.setDate(day);
            state.calculatePredictions();
        }
    }
    const BacktestResult after = run(db);
    ASSERT_EQ(after.coupons.size(), before.coupons.size());
    for (int row = 0; row < kBacktestRows; ++row)
        for (std::size_t c = 0; c < after.coupons.size(); ++c) {
            EXPECT_EQ(after.coupons[c].rows[row].right, before.coupons[c].rows[row].right) << row << "/" << c;
            EXPECT_EQ(after.coupons[c].rows[row].drawsCalled, before.coupons[c].rows[row].drawsCalled);
        }
    // Nor do the probabilities, fitted on the first week, move.
    const BacktestResult laterAfter = run(db, kBacktestDays[1], kBacktestDays[2]);
    for (int a = 0; a < kPredictionAlgorithms; ++a) {
        EXPECT_EQ(laterAfter.totals[a].logLoss, laterWeeks.totals[a].logLoss) << a;
        EXPECT_EQ(laterAfter.totals[a].brier, laterWeeks.totals[a].brier) << a;
    }
    // The fourth week is a coupon of its own.
    EXPECT_EQ(run(db, kBacktestDays[0], test::kBacktestLaterDay).coupons.size(), 4u);
}

TEST(Backtest, ChangesNothingInTheDatabase) {
    DataOps db;
    BacktestLeague league(db);
    db.setSetting32(SettingDrawLower, 0); // repaired for the count, never stored
    db.setSetting32(SettingDrawUpper, 0);
    const LeagueHistory before = readLeagueHistory(db);
    const SettingsBlock settings = db.settings();
    const PackedDate current = db.currentMatchDay();
    const BacktestResult r = run(db);
    EXPECT_EQ(r.low, 399);
    EXPECT_EQ(r.high, 599);
    EXPECT_EQ(std::memcmp(&settings, &db.settings(), sizeof settings), 0);
    EXPECT_EQ(db.currentMatchDay(), current);
    const LeagueHistory after = readLeagueHistory(db);
    ASSERT_EQ(after.days.size(), before.days.size());
    for (std::size_t d = 0; d < after.days.size(); ++d) {
        ASSERT_EQ(after.days[d].fixtures.size(), before.days[d].fixtures.size());
        EXPECT_EQ(std::memcmp(after.days[d].fixtures.data(), before.days[d].fixtures.data(),
                              sizeof(FixtureRecord) * after.days[d].fixtures.size()),
                  0);
    }
    for (std::size_t v = 0; v < after.divisions.size(); ++v)
        for (std::size_t t = 0; t < after.divisions[v].size(); ++t)
            EXPECT_EQ(std::memcmp(&after.divisions[v][t], &before.divisions[v][t], sizeof(TeamRecord)), 0);
}

// The walk of the statistics matches the recalculation's: after the last week each team stands
// as the database's recalculated team.
TEST(Backtest, TheWalkEndsWhereTheRecalculationDoes) {
    DataOps db;
    BacktestLeague league(db);
    const LeagueHistory history = readLeagueHistory(db);
    LeagueWalk walk(history);
    walk.advanceTo(test::kBacktestLaterDay);
    for (std::uint32_t id : league.teams) {
        TeamRecord stored;
        ASSERT_TRUE(db.findTeam(id, stored));
        const TeamRecord* walked = walk.team(id);
        ASSERT_NE(walked, nullptr);
        EXPECT_EQ(std::memcmp(&walked->current.home, &stored.current.home, sizeof(VenueStatistics)), 0);
        EXPECT_EQ(std::memcmp(&walked->current.away, &stored.current.away, sizeof(VenueStatistics)), 0);
    }
}

} // namespace
} // namespace goalvane
