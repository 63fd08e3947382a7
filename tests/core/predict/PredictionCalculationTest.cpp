#include "predict/PredictionCalculation.h"

#include "CouponBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

namespace goalvane {
namespace {

using test::teamRecord;

// A form entry as the statistics store it: the home side's goals low, the away side's high.
constexpr std::uint16_t score(int homeSide, int awaySide) {
    // score(2, 0) gives 0x0002 and score(0, 1) gives 0x0100; each side's goals must fit in one
    // byte.
    return static_cast<std::uint16_t>(awaySide << 8 | homeSide);
}

// A season of 0 selects the current season's statistics and 1 those of last season, as the two
// team points cases show with 30 and 200.
PredictionFactor factor(std::uint16_t kind, std::int16_t mul, std::int16_t off = 0,
                        std::uint16_t season = 0) {
    PredictionFactor f{};
    f.kind = kind;
    f.mul = mul;
    f.off = off;
    f.season = season;
    return f;
}

// Index 0 is the newest game. Entries not listed keep what teamRecord put there, and a list of
// more than ten would run past the array.
void setForm(std::uint16_t (&form)[10], std::initializer_list<std::uint16_t> entries) {
    int k = 0;
    for (std::uint16_t e : entries) form[k++] = e;
}

// The initializer_list doesn't own its factors. Their array lives as long as the Case initialised
// with braces, so build cases in place and don't let a copy outlive the original.
struct Case {
    const char* name;
    std::uint16_t homeRank, awayRank;
    std::function<void(TeamRecord& home, TeamRecord& away)> setUp;
    std::initializer_list<PredictionFactor> factors;
    std::int32_t expected;
};

TEST(PredictionCalculation, CalcValueOfOneAlgorithm) {
    auto noStats = [](TeamRecord&, TeamRecord&) {};
    auto goals = [](TeamRecord& h, TeamRecord& a) {
        h.current.home.goalsFor = 20;
        h.current.home.goalsAgainst = 8;
        a.current.away.goalsFor = 11;
        a.current.away.goalsAgainst = 15;
        // The sides not read: the away record of the home team, the home record of the away team.
        h.current.away.goalsFor = 99;
        a.current.home.goalsAgainst = 99;
    };
    auto results = [](TeamRecord& h, TeamRecord& a) {
        h.current.home.won = 7;
        h.current.home.lost = 2;
        h.current.home.drawn00 = 1;
        h.current.home.drawn11 = 2;
        h.current.home.drawnXX = 3;
        a.current.away.won = 4;
        a.current.away.lost = 5;
        a.current.away.drawn11 = 1;
    };
    auto points = [](TeamRecord& h, TeamRecord& a) {
        h.current.home.teamPoints = 120; // 12 points
        a.current.away.teamPoints = 90;  // 9 points
        h.lastSeason.home.teamPoints = 300;
        a.lastSeason.away.teamPoints = 100;
    };
    auto lastGameOnly = [](TeamRecord& h, TeamRecord& a) {
        setForm(h.current.home.form, {score(2, 0)}); // the home team won its last home game
        setForm(a.current.away.form, {score(3, 1)}); // the away team lost its last away game
    };
    auto tenGames = [](TeamRecord& h, TeamRecord& a) {
        setForm(h.current.home.form, {score(1, 0), score(1, 0), score(1, 0), score(1, 0), score(1, 0),
                                      score(1, 0), score(1, 0), score(1, 0), score(1, 0), score(1, 0)});
        setForm(a.current.away.form, {score(2, 2), score(2, 2), score(2, 2), score(2, 2), score(2, 2),
                                      score(2, 2), score(2, 2), score(2, 2), score(2, 2), score(2, 2)});
    };
    auto awayHistoryShorter = [](TeamRecord& h, TeamRecord& a) {
        setForm(h.current.home.form, {score(1, 0), score(1, 0), score(1, 0)});
        setForm(a.current.away.form, {score(0, 1), score(1, 1)}); // away won, then drew
    };
    auto homeLostAwayWon = [](TeamRecord& h, TeamRecord& a) {
        setForm(h.current.home.form, {score(0, 1), score(0, 2)});
        setForm(a.current.away.form, {score(1, 3), score(0, 1)});
    };
    auto formLastSeason = [](TeamRecord& h, TeamRecord& a) {
        setForm(h.lastSeason.home.form, {score(1, 0)});
        setForm(a.lastSeason.away.form, {score(1, 1)});
    };

    const Case cases[] = {
        {"same division, no factors", 0, 0, noStats, {}, 0},
        {"rank difference x 10", 10, 7, noStats, {}, 30},
        {"negative rank difference", 7, 10, noStats, {}, -30},
        {"goal difference", 0, 0, goals, {factor(FactorGoalDifference, 2, 1)}, (12 - (-4)) * 2 + 1},
        {"goals for", 0, 0, goals, {factor(FactorGoalsFor, 3)}, (20 - 15) * 3},
        {"goals against", 0, 0, goals, {factor(FactorGoalsAgainst, 1)}, 8 - 11},
        {"won", 0, 0, results, {factor(FactorWon, 10)}, (7 - 5) * 10},
        {"drawn", 0, 0, results, {factor(FactorDrawn, 10)}, (6 - 1) * 10},
        {"lost", 0, 0, results, {factor(FactorLost, -5, 3)}, (2 - 4) * -5 + 3},
        {"team points in tenths", 0, 0, points, {factor(FactorTeamPoints, 1)}, 30},
        {"last season", 0, 0, points, {factor(FactorTeamPoints, 1, 0, 1)}, 200},
        {"offset alone", 0, 0, goals, {factor(FactorGoalsFor, 0, 5)}, 5},
        {"empty slot", 0, 0, goals, {factor(FactorGoalsFor, 0, 0)}, 0},
        {"unknown kind", 0, 0, goals, {factor(11, 4, 4)}, 0},
        {"kind 0", 0, 0, goals, {factor(FactorNone, 4, 4)}, 0},
        {"several slots add up",
         3,
         1,
         goals,
         {factor(FactorGoalsFor, 3), factor(FactorGoalsAgainst, 1, 2)},
         20 + 15 + (8 - 11) + 2},
        {"form: both newest entries", 0, 0, lastGameOnly, {factor(FactorForm, 100)}, 200},
        {"form: weights 100 80 64 51 40 32 25 20 16 12",
         0,
         0,
         tenGames,
         {factor(FactorForm, 100)},
         100 + 80 + 64 + 51 + 40 + 32 + 25 + 20 + 16 + 12},
        {"form: weights truncate toward zero",
         0,
         0,
         tenGames,
         {factor(FactorForm, -7)},
         -7 - 5 - 4 - 3 - 2 - 1},
        {"form: stops at the shorter history",
         0,
         0,
         awayHistoryShorter,
         {factor(FactorForm, 10)},
         (10 - 10) + (8 + 0)},
        {"form: home defeat and away win subtract",
         0,
         0,
         homeLostAwayWon,
         {factor(FactorForm, 10, 1)},
         -10 - 10 - 8 - 8 + 1},
        {"form of last season", 0, 0, formLastSeason, {factor(FactorForm, 50, 0, 1)}, 50},
        {"form of this season empty", 0, 0, formLastSeason, {factor(FactorForm, 50, 7)}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TeamRecord home = teamRecord("Home", c.homeRank);
        TeamRecord away = teamRecord("Away", c.awayRank);
        c.setUp(home, away);
        PredictionFactor factors[kPredictionFactors] = {};
        int s = 0;
        for (const PredictionFactor& f : c.factors) factors[s++] = f;
        EXPECT_EQ(c.expected, predictionValue(factors, home, away, {}));
    }
}

TEST(PredictionCalculation, StoredValuesFarOutsideTheEditedRangeWrapLike32BitArithmetic) {
    TeamRecord home = teamRecord("Home", 0);
    TeamRecord away = teamRecord("Away", 0);
    home.current.home.goalsFor = 32767;
    away.current.away.goalsAgainst = -32768;
    PredictionFactor factors[kPredictionFactors] = {};
    for (PredictionFactor& f : factors) f = factor(FactorGoalsFor, 32767);
    const std::int64_t wide = 8LL * 65535 * 32767;
    EXPECT_EQ(static_cast<std::int32_t>(wide), predictionValue(factors, home, away, {}));
}

// The market kind: 1000 x (P(home) - P(away)) of the fixture's odds, times Mul plus Off, whichever
// season the slot names; without odds it is 0, the Off alone.
TEST(PredictionCalculation, TheMarketKindIsTheOddsDifferenceOnTheCalcScale) {
    struct Case {
        MarketOdds odds;
        std::int32_t difference;
    };
    const Case cases[] = {
        {{0.5, 0.3, 0.2}, 300},
        {{0.2, 0.3, 0.5}, -300},
        {{1.0 / 3, 1.0 / 3, 1.0 / 3}, 0},
        {{0.44394, 0.28742, 0.26864}, 175}, // 175.3 rounded
        {{1.0, 0.0, 0.0}, 1000},
    };
    for (const Case& c : cases) EXPECT_EQ(marketDifference(c.odds), c.difference) << c.odds.home;

    TeamRecord home{}, away{};
    const PredictionFactor factors[kPredictionFactors] = {{0, 0, 0, 1, FactorMarket, 2, 500}};
    EXPECT_EQ(predictionValue(factors, home, away, {40, 300}), 300 * 2 + 500) << "the rating difference has no part";
    EXPECT_EQ(predictionValue(factors, home, away, {}), 500);
    EXPECT_TRUE(usesMarket(factors));
    const PredictionFactor empty[kPredictionFactors] = {{0, 0, 0, 0, FactorMarket, 0, 0}};
    EXPECT_FALSE(usesMarket(empty));
}

} // namespace
} // namespace goalvane
