#include "predict/PredictionState.h"

#include "CouponBuilder.h"
#include "predict/PredictionCalculation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace goalvane {
namespace {

using test::CouponBuilder;
using test::kCouponDate;
using test::Played;

// Pools points in tenths: home 1.0, 0-0 2.0, 1-1 3.0, X-X 4.0, away 5.0.
constexpr PoolsPoints kPoints = {10, 20, 30, 40, 50};

class PredictionStateTest : public testing::Test {
protected:
    // Created on first use, so a test can fill the database beforehand. Later calls return the
    // same object, which keeps its date and view order.
    PredictionState& state() {
        if (!state_) {
            state_ = std::make_unique<PredictionState>(coupon.db, kPoints);
            state_->setDate(kCouponDate);
        }
        return *state_;
    }
    PredictionState& rebuilt() {
        state().rebuildCouponView();
        return state();
    }
    // Stores the perm and also makes it the current one, because the column figures follow the
    // current perm.
    void setPerm(const PermRecord& perm, int number = 0) {
        coupon.db.putPerm(number, perm);
        coupon.db.setSetting16(SettingCurrentPerm, number);
    }
    // Marks columns (a bit mask) of perm 0 on fixture index.
    void mark(std::uint32_t index, std::uint16_t columns, int perm = 0) {
        FixtureRecord f = coupon.fixture(index);
        // Replaces the fixture's whole mask for that perm; a second call with another column drops
        // the first.
        f.couponColumns[perm] = columns;
        coupon.putFixture(index, f);
    }
    // Lists the numbers in view order, so the result shows how the view is sorted as well as which
    // matches it holds.
    std::vector<std::uint16_t> couponNumbers(const PredictionState& s) {
        std::vector<std::uint16_t> numbers;
        for (const CouponViewEntry& e : s.view()) numbers.push_back(e.fixture.couponNumber);
        return numbers;
    }

    CouponBuilder coupon;
    // Declared after coupon and so destroyed before it, because the state works on coupon.db.
    std::unique_ptr<PredictionState> state_;
};

TEST_F(PredictionStateTest, DrawWindowIsRepairedAndStored) {
    struct Case {
        std::int32_t low, high, expectedLow, expectedHigh;
    };
    // A window of 0 to 0 counts as unset and becomes 399 to 599. A high bound below the low one
    // moves to low + 1, as 500 to 400 becomes 500 to 501, except at the largest 32-bit value,
    // where adding 1 would overflow and both bounds end up equal. Equal bounds other than 0 are
    // valid.
    for (const Case& c : {Case{0, 0, 399, 599}, Case{500, 400, 500, 501}, Case{-50, 50, -50, 50},
                          Case{7, 7, 7, 7}, Case{0x7FFFFFFF, 0, 0x7FFFFFFF, 0x7FFFFFFF}}) {
        SCOPED_TRACE(testing::Message() << c.low << ".." << c.high);
        coupon.setWindow(c.low, c.high);
        state().computePredictionStatistics();
        EXPECT_EQ(c.expectedLow, coupon.db.getSetting32(SettingDrawLower));
        EXPECT_EQ(c.expectedHigh, coupon.db.getSetting32(SettingDrawUpper));
    }
}

// Looking at a coupon changes no data: a window already whole is not stored again.
TEST_F(PredictionStateTest, RebuildingTheViewIsNoChangeOfData) {
    coupon.setWindow(399, 599);
    // The counter is taken after setWindow, which is a change of its own.
    const std::uint64_t changes = coupon.db.changeCount();
    rebuilt();
    rebuilt();
    EXPECT_EQ(coupon.db.changeCount(), changes);
    coupon.setWindow(0, 0);
    rebuilt();
    EXPECT_GT(coupon.db.changeCount(), changes); // the repaired window is stored
}

TEST_F(PredictionStateTest, PredictionStatisticsCountTheInclusiveWindowAndPlayedHits) {
    coupon.setWindow(100, 200);
    coupon.addMatch(Played{1, 1}, {100, 0, 0, 0});        // low bound: draw, right
    coupon.addMatch(Played{2, 0}, {200, 0, 0, 0});        // high bound: draw, wrong
    coupon.addMatch(Played{0, 1}, {99, 201, 0, 0});       // away (right) / home (wrong)
    coupon.addMatch(Played{3, 0}, {201, 201, 0, 0});      // home, right for both
    coupon.addMatch(std::nullopt, {201, 201, 0, 0});      // unplayed: counted, never right
    coupon.addMatch(Played{1, 0}, {999, 0, 0, 0}, false); // not a pools match
    coupon.addMatch(Played{2, 3}, {-5, 150, 150, 0});     // away, right

    PredictionState& s = rebuilt();
    const PredictionStatistics& first = s.statistics(0);
    EXPECT_EQ(2, first.home);
    EXPECT_EQ(2, first.draw);
    EXPECT_EQ(2, first.away);
    EXPECT_EQ(4, first.correct);
    // Algorithm 1 has 0, 0, 201, 201, 201 and 150 for the six pools matches: two away, three home
    // and one draw. Only the 3-0 game was predicted correctly.
    const PredictionStatistics& second = s.statistics(1);
    EXPECT_EQ(3, second.home);
    EXPECT_EQ(1, second.draw);
    EXPECT_EQ(2, second.away);
    EXPECT_EQ(1, second.correct);
    EXPECT_EQ(6, s.statistics(3).away) << "CALC 0 is below the window";
    // The two hits are the away wins 0-1 and 2-3.
    EXPECT_EQ(2, s.statistics(3).correct);
}

TEST_F(PredictionStateTest, CalculateWritesPoolsMatchesOnlyAndKeepsMatchesWithoutTeams) {
    PredictionFactor f{};
    f.kind = 8; // team points
    f.mul = 1;
    coupon.db.putPredictionFactor(2, 5, f);

    TeamRecord strong = test::teamRecord("Strong", 10);
    strong.current.home.teamPoints = 120;
    TeamRecord weak = test::teamRecord("Weak", 7);
    weak.current.away.teamPoints = 90;
    const std::uint32_t home = coupon.addTeam(strong);
    const std::uint32_t away = coupon.addTeam(weak);
    coupon.addFixture(home, away);
    coupon.addFixture(away, home, std::nullopt, false, {11, 12, 13, 14});
    // No team has this number, so there is nothing to calculate from and the stored predictions
    // must survive.
    coupon.addFixture(home, 9999, std::nullopt, true, {21, 22, 23, 24});

    state().calculatePredictions();

    const FixtureRecord pools = coupon.fixture(0);
    EXPECT_EQ(30, pools.prediction[0]);
    EXPECT_EQ(30, pools.prediction[1]);
    // The ranks give each algorithm (10 - 7) * 10 = 30. The team points factor sits in algorithm 2
    // alone and adds 120 - 90 = 30 there.
    EXPECT_EQ(30 + 30, pools.prediction[2]);
    EXPECT_EQ(30, pools.prediction[3]);
    EXPECT_EQ(11, coupon.fixture(1).prediction[0]) << "not a pools match";
    EXPECT_EQ(21, coupon.fixture(2).prediction[0]) << "away team unknown";
    // The match with the unknown team stays in the view; the one that is no pools match doesn't
    // appear.
    EXPECT_EQ(2u, state().view().size()) << "the view is rebuilt";
    EXPECT_EQ(30, state().view()[0].fixture.prediction[0]);
}

TEST_F(PredictionStateTest, SameDivisionWithoutFactorsPredictsAwayInTheDefaultWindow) {
    const std::uint32_t a = coupon.addTeam("A", 5);
    const std::uint32_t b = coupon.addTeam("B", 5);
    coupon.addFixture(a, b, std::nullopt, true, {7, 7, 7, 7});
    state().calculatePredictions();
    EXPECT_EQ(0, coupon.fixture(0).prediction[0]);
    EXPECT_EQ(1, state().statistics(0).away);
    // The test sets no window, so the default must have been stored during the calculation.
    EXPECT_EQ(399, coupon.db.getSetting32(SettingDrawLower));
}

TEST_F(PredictionStateTest, CouponNumbersFollowThePoolsMatchesInListOrder) {
    for (int i = 0; i < 4; ++i) coupon.addMatch(std::nullopt, {});
    coupon.addMatch(std::nullopt, {}, false);
    coupon.addMatch(std::nullopt, {});
    EXPECT_EQ((std::vector<std::uint16_t>{1, 2, 3, 4, 5}), couponNumbers(rebuilt()));
    // A match that is not on the coupon holds number 0 and uses up no number, so the fixture after
    // it gets 5.
    EXPECT_EQ(0, coupon.fixture(4).couponNumber);

    FixtureRecord second = coupon.fixture(1);
    // Taking the second match off the coupon moves up those behind it: index 2 goes from 3 to 2
    // and index 5 from 5 to 4.
    second.flags &= ~FixtureOnCoupon;
    coupon.putFixture(1, second);
    EXPECT_EQ((std::vector<std::uint16_t>{1, 2, 3, 4}), couponNumbers(rebuilt()));
    EXPECT_EQ(0, coupon.fixture(1).couponNumber);
    EXPECT_EQ(2, coupon.fixture(2).couponNumber);
    EXPECT_EQ(4, coupon.fixture(5).couponNumber);
}

TEST_F(PredictionStateTest, ViewOrdersPutLaterFixturesFirstOnEqualKeys) {
    coupon.db.setSetting16(SettingPredictionAlgorithm, 1);
    coupon.addMatch(std::nullopt, {0, 50, 0, 0});  // coupon 1
    coupon.addMatch(std::nullopt, {0, -20, 0, 0}); // coupon 2
    coupon.addMatch(std::nullopt, {0, 50, 0, 0});  // coupon 3
    coupon.addMatch(std::nullopt, {0, 10, 0, 0});  // coupon 4
    PredictionState& s = rebuilt();
    EXPECT_EQ((std::vector<std::uint16_t>{1, 2, 3, 4}), couponNumbers(s));
    s.nextViewOrder();
    // Ascending by CALC of algorithm 1: -20, 10, then the two 50s with coupon 3 ahead of 1. The
    // descending order that follows also puts 3 before 1, so it is not simply this list reversed.
    EXPECT_EQ((std::vector<std::uint16_t>{2, 4, 3, 1}), couponNumbers(s));
    s.nextViewOrder();
    EXPECT_EQ((std::vector<std::uint16_t>{3, 1, 4, 2}), couponNumbers(s));
    // The third step returns to the first order.
    s.nextViewOrder();
    EXPECT_EQ(ByCoupon, s.viewOrder());
}

TEST_F(PredictionStateTest, ColumnFiguresCountTheCurrentPermOnly) {
    coupon.addMatch(Played{0, 0}, {});        // 0-0: 2.0
    coupon.addMatch(Played{2, 1}, {});        // home: 1.0
    coupon.addMatch(std::nullopt, {});        // not played
    coupon.addMatch(Played{3, 3}, {});        // X-X: 4.0
    coupon.addMatch(Played{1, 1}, {}, false); // not a pools match
    mark(0, 0b011);
    mark(1, 0b001);
    mark(2, 0b001);
    mark(3, 0b010);
    mark(4, 0b001);
    mark(1, 0b1000'0000, 2); // another perm

    PredictionState& s = rebuilt();
    // Column A is marked on four fixtures, but index 4 is no pools match, which leaves 3. The
    // unplayed match counts as a mark but not as a draw, so the 0-0 is the only draw in A, while B
    // has the 0-0 and the 3-3.
    EXPECT_EQ(3, s.columnCount(0));
    EXPECT_EQ(2, s.columnCount(1));
    EXPECT_EQ(0, s.columnCount(7));
    EXPECT_EQ(1, s.columnDraws(0));
    EXPECT_EQ(2, s.columnDraws(1));

    // The new perm is stored as a setting, and the view is rebuilt before the column figures are
    // read again.
    s.setCurrentPerm(2);
    s.rebuildCouponView();
    EXPECT_EQ(1, s.columnCount(7));
    EXPECT_EQ(0, s.columnCount(0));
    EXPECT_EQ(2, coupon.db.getSetting16(SettingCurrentPerm));
}

TEST_F(PredictionStateTest, ShootOutDrawsCountAsTheWinnersResult) {
    coupon.db.setSetting32(SettingOptions, ShootOut);
    coupon.setWindow(100, 200);
    coupon.addMatch(Played{1, 1}, {500, 0, 0, 0}, true, FixtureHomeWonShootOut); // home, predicted home
    // With ShootOut set, a draw without the home flag counts as an away win, so this 0-0 is worth
    // 5.0 instead of 2.0.
    coupon.addMatch(Played{0, 0}, {150, 0, 0, 0});                               // away, predicted draw
    mark(0, 1);
    mark(1, 1);
    PermRecord perm{};
    perm.best[0] = 2;
    setPerm(perm);

    PredictionState& s = rebuilt();
    EXPECT_EQ(0, s.columnDraws(0));
    EXPECT_EQ(10 + 50, s.columnPoints(0));
    EXPECT_EQ(1, s.statistics(0).correct);
    EXPECT_EQ(10 + 50, s.couponPoints());
    // Only the second match has a CALC between 100 and 200, so the home win's 1.0 stays out.
    EXPECT_EQ(50, s.windowPoints());
}

TEST_F(PredictionStateTest, ColumnPointsTakeTheLargestRemainingTotal) {
    // Three X-X draws (3 x 4.0 = 12.0) and five away wins (5 x 5.0 = 25.0) in column A, one
    // home win in column B.
    for (int i = 0; i < 3; ++i) coupon.addMatch(Played{2, 2}, {});
    for (int i = 0; i < 5; ++i) coupon.addMatch(Played{0, 1}, {});
    for (std::uint32_t i = 0; i < 8; ++i) mark(i, 1);
    coupon.addMatch(Played{1, 0}, {});
    mark(8, 0b10);

    struct Case {
        std::uint16_t best;
        std::int32_t expected;
    };
    // Remaining totals: away 25.0 -> 20.0 -> 15.0 -> 10.0, then the draws' 12.0 -> 8.0, away
    // 10.0 -> 5.0, draws 8.0 -> 4.0, away 5.0 -> 0, draws 4.0 -> 0; then nothing is left.
    for (const Case& c : {Case{0, 0}, Case{1, 50}, Case{3, 150}, Case{4, 190}, Case{5, 240}, Case{8, 370},
                          Case{9, 370}, Case{60000, 370}}) {
        SCOPED_TRACE(testing::Message() << "Best " << c.best);
        PermRecord perm{};
        perm.best[0] = c.best;
        perm.best[1] = 1;
        perm.best[2] = 5;
        setPerm(perm);
        PredictionState& s = rebuilt();
        // Best 4 takes three away wins and one draw, 150 + 40 = 190, since by then the draws' 12.0
        // exceeds the 10.0 left for away wins. From Best 8 on, all eight matches are used up: 5 *
        // 50 + 3 * 40 = 370.
        EXPECT_EQ(c.expected, s.columnPoints(0));
        EXPECT_EQ(c.expected, s.columnPoints(0)) << "the tally is left as it was";
        EXPECT_EQ(10, s.columnPoints(1));
        EXPECT_EQ(0, s.columnPoints(2)) << "an empty column";
    }
}

TEST_F(PredictionStateTest, ColumnPointsChooseByRemainingTotalNotByPoints) {
    // The 7.0 example: 3.0 three times (9.0) and 1.0 five times (5.0), Best 3.
    const PoolsPoints points = {30, 10, 0, 0, 0};
    for (int i = 0; i < 3; ++i) coupon.addMatch(Played{1, 0}, {});
    for (int i = 0; i < 5; ++i) coupon.addMatch(Played{0, 0}, {});
    for (std::uint32_t i = 0; i < 8; ++i) mark(i, 1);
    PermRecord perm{};
    perm.best[0] = 3;
    setPerm(perm);
    // A state of its own, because state() is tied to kPoints.
    PredictionState s(coupon.db, points);
    s.setDate(kCouponDate);
    s.rebuildCouponView();
    // The totals start at 9.0 and 5.0. Two picks of 3.0 bring the first down to 3.0, so the third
    // pick comes from the 5.0 group and adds 1.0: 30 + 30 + 10 = 70. Picking by points alone would
    // give 90.
    EXPECT_EQ(70, s.columnPoints(0));
}

TEST_F(PredictionStateTest, PermPointsAddTheBestColumns) {
    // Column n holds n + 1 played away wins (5.0 each).
    std::uint32_t index = 0;
    for (int n = 0; n < 8; ++n)
        for (int i = 0; i <= n; ++i) {
            coupon.addMatch(Played{0, 1}, {});
            // index runs on across the columns, so each of the 36 matches is marked in exactly
            // one.
            mark(index++, static_cast<std::uint16_t>(1u << n));
        }
    struct Case {
        std::uint16_t bestColumns;
        std::int32_t expected;
    };
    // With Best 8, column n scores 5.0 x (n + 1).
    for (const Case& c : {Case{0, 400}, Case{1, 400 + 350}, Case{7, 50 * 36}, Case{200, 50 * 36}}) {
        SCOPED_TRACE(testing::Message() << "best columns field " << c.bestColumns);
        PermRecord perm{};
        perm.bestColumns = c.bestColumns;
        // Best must reach 8, or column H with its eight wins would be cut short.
        for (std::uint16_t& b : perm.best) b = 8;
        setPerm(perm);
        // The field is one less than the number of columns added up. 0 takes column H alone with
        // 400, 1 adds column G's 350, and 7 takes all eight: 50 * 36 = 1800. Larger values find no
        // further columns.
        EXPECT_EQ(c.expected, rebuilt().permPoints());
    }
}

TEST_F(PredictionStateTest, WindowAndCouponPointsCountAtMostEightPlayedMatches) {
    coupon.setWindow(-10, 10);
    for (int i = 0; i < 6; ++i) coupon.addMatch(Played{0, 2}, {0, 0, 0, 0});  // 5.0 in the window
    for (int i = 0; i < 4; ++i) coupon.addMatch(Played{1, 1}, {50, 0, 0, 0}); // 3.0 outside
    coupon.addMatch(Played{0, 0}, {-10, 0, 0, 0});                            // 2.0, low bound
    coupon.addMatch(Played{0, 0}, {10, 0, 0, 0});                             // 2.0, high bound
    coupon.addMatch(Played{0, 0}, {5, 0, 0, 0});                              // 2.0, a ninth
    coupon.addMatch(Played{0, 0}, {11, 0, 0, 0});                             // 2.0 outside
    coupon.addMatch(std::nullopt, {0, 0, 0, 0});                              // unplayed
    coupon.addMatch(Played{2, 0}, {0, 0, 0, 0}, false);                       // not pools
    PredictionState& s = rebuilt();
    // Nine played matches lie in the window, both bounds included. The best eight are six away
    // wins and two of the three 0-0 draws: 300 + 40 = 340.
    EXPECT_EQ(6 * 50 + 2 * 20, s.windowPoints());
    // Without the window the 1-1 draws compete too, and two of them fill the last places: 300 + 60
    // = 360.
    EXPECT_EQ(6 * 50 + 2 * 30, s.couponPoints());
}

TEST_F(PredictionStateTest, AnEmptyDateGivesNothing) {
    PredictionState& s = rebuilt();
    EXPECT_TRUE(s.view().empty());
    EXPECT_EQ(0, s.permPoints());
    EXPECT_EQ(0, s.windowPoints());
    EXPECT_EQ(0, s.couponPoints());
    EXPECT_EQ(0, s.statistics(0).home + s.statistics(0).draw + s.statistics(0).away);
    // With no matches there is nothing to clear, which the return value reports; clearing a coupon
    // with matches returns true.
    EXPECT_FALSE(s.clearSelections());
    s.autoFill(1);
    EXPECT_TRUE(s.view().empty());
}

TEST_F(PredictionStateTest, ToggleAndClearStoreTheCurrentPermsMasks) {
    coupon.addMatch(std::nullopt, {0, 20, 0, 0});
    coupon.addMatch(std::nullopt, {0, 10, 0, 0});
    coupon.db.setSetting16(SettingCurrentPerm, 1);
    coupon.db.setSetting16(SettingPredictionAlgorithm, 1);
    mark(0, 0b0100'0000, 3);
    PredictionState& s = rebuilt();
    // Columns are toggled by position in the view, not by fixture index. CALC 10 sorts before 20,
    // so entry 0 is fixture 1 and entry 1 is fixture 0.
    s.nextViewOrder(); // by CALC: the second fixture first

    s.toggleColumn(0, 2);
    s.toggleColumn(0, 7);
    s.toggleColumn(1, 0);
    // The second toggle of column H takes its mark away again, leaving only column C (0b100) on
    // this fixture.
    s.toggleColumn(0, 7);
    s.toggleColumn(5, 0); // no such entry
    s.toggleColumn(0, 8); // no such column
    EXPECT_EQ(0b100, coupon.fixture(1).couponColumns[1]);
    EXPECT_EQ(0b1, coupon.fixture(0).couponColumns[1]);

    EXPECT_TRUE(s.clearSelections());
    EXPECT_EQ(0, coupon.fixture(0).couponColumns[1]);
    EXPECT_EQ(0, coupon.fixture(1).couponColumns[1]);
    EXPECT_EQ(0b0100'0000, coupon.fixture(0).couponColumns[3]) << "other perms stay";
    EXPECT_EQ(0, s.columnCount(0)) << "the view is rebuilt";
}

TEST_F(PredictionStateTest, AutoFillWithAnEmptyPermOnlyClears) {
    for (int i = 0; i < 5; ++i) coupon.addMatch(std::nullopt, {});
    for (std::uint32_t i = 0; i < 5; ++i) mark(i, 0xFF);
    PermRecord perm{};
    // Best is set but the perm has no row masks. The rows alone decide what is placed, so the old
    // marks go and no new ones come.
    perm.best[0] = 3;
    setPerm(perm);
    PredictionState& s = rebuilt();
    s.autoFill(7);
    for (std::uint32_t i = 0; i < 5; ++i) EXPECT_EQ(0, coupon.fixture(i).couponColumns[0]);
}

TEST_F(PredictionStateTest, AutoFillPlacesEachLineOnceAndPrefersTheDrawWindow) {
    coupon.db.setSetting16(SettingPoolsMatchCount, 30);
    coupon.setWindow(-10, 10);
    // Three matches lie inside the window and 27 outside. The perm has exactly three lines within
    // the coupon size, so each of them can find a place inside.
    for (int i = 0; i < 30; ++i) coupon.addMatch(std::nullopt, {i < 3 ? 0 : 100, 0, 0, 0});
    PermRecord perm{};
    perm.rows[4] = 0b001;
    perm.rows[9] = 0b011;
    perm.rows[29] = 0b110;
    perm.rows[30] = 0b111; // beyond the coupon size
    setPerm(perm);
    PredictionState& s = rebuilt();

    for (std::uint32_t seed : {1u, 2u, 3u, 99u}) {
        SCOPED_TRACE(seed);
        // Each fill has to clear the marks of the previous seed first, or more than three masks
        // would turn up.
        s.autoFill(seed);
        std::multiset<std::uint16_t> masks;
        for (std::uint32_t i = 0; i < 30; ++i) {
            const FixtureRecord f = coupon.fixture(i);
            if (f.couponColumns[0] == 0) continue;
            masks.insert(f.couponColumns[0]);
            EXPECT_EQ(0, f.prediction[0]) << "inside the window";
        }
        // The seed decides which match gets which line, so masks are compared without regard to
        // order. A multiset also catches a line that was placed twice.
        EXPECT_EQ((std::multiset<std::uint16_t>{0b001, 0b011, 0b110}), masks);
        // Masks 0b001 and 0b011 mark column A and 0b110 marks column C, so 2 + 1 = 3.
        EXPECT_EQ(3, s.columnCount(0) + s.columnCount(2)) << "rebuilt";
    }
}

// Algorithm 1 the market kind: with odds on every match the marked lines go to the likeliest draws,
// the best first; without odds on one of them, the window's random fill as before.
TEST_F(PredictionStateTest, AutoFillOfAMarketAlgorithmFollowsTheChanceOfADraw) {
    coupon.db.setSetting16(SettingPoolsMatchCount, 4);
    coupon.setWindow(-10, 10);
    coupon.db.putPredictionFactor(0, 0, PredictionFactor{0, 0, 0, 0, FactorMarket, 1, 0});
    const double draws[] = {0.22, 0.31, 0.27, 0.35};
    for (int i = 0; i < 4; ++i) coupon.addMatch(std::nullopt, {0, 0, 0, 0});
    const auto setOdds = [&](std::uint32_t i, double draw) {
        const FixtureRecord f = coupon.fixture(i);
        coupon.db.setOdds(OddsKey{coupon.db.currentLeague(), kCouponDate, f.homeTeam, f.awayTeam},
                          MarketOdds{(1 - draw) / 2, draw, (1 - draw) / 2});
    };
    for (std::uint32_t i = 0; i < 3; ++i) setOdds(i, draws[i]);
    PermRecord perm{};
    perm.rows[0] = 0b01;
    perm.rows[2] = 0b10;
    setPerm(perm);
    PredictionState& s = rebuilt();
    s.autoFill(5);
    int marked = 0;
    for (std::uint32_t i = 0; i < 4; ++i) marked += coupon.fixture(i).couponColumns[0] != 0;
    EXPECT_EQ(marked, 2) << "one match without odds: the random fill";

    setOdds(3, draws[3]);
    for (std::uint32_t seed : {1u, 2u}) {
        s.autoFill(seed);
        const std::uint16_t expected[] = {0, 0b10, 0, 0b01}; // 0.35 to the first line, 0.31 to the next
        for (std::uint32_t i = 0; i < 4; ++i) EXPECT_EQ(coupon.fixture(i).couponColumns[0], expected[i]) << i;
    }
}

TEST_F(PredictionStateTest, AutoFillFallsBackOutsideTheWindowAndGivesUpWhenFull) {
    coupon.db.setSetting16(SettingPoolsMatchCount, 30);
    coupon.setWindow(-10, 10);
    coupon.addMatch(std::nullopt, {0, 0, 0, 0});
    coupon.addMatch(std::nullopt, {500, 0, 0, 0});
    PermRecord perm{};
    // Five lines compete for two matches. The last three find no free match, and the fill has to
    // end all the same.
    for (int r = 0; r < 5; ++r) perm.rows[r] = static_cast<std::uint16_t>(1u << r);
    setPerm(perm);
    PredictionState& s = rebuilt();
    s.autoFill(5);
    const std::uint16_t first = coupon.fixture(0).couponColumns[0];
    const std::uint16_t second = coupon.fixture(1).couponColumns[0];
    EXPECT_EQ(0b1, first) << "the first line goes into the window";
    EXPECT_NE(0, second) << "the next one outside it";
    // A match takes one line at most; the leftover lines are not merged into one already used.
    EXPECT_EQ(1, std::popcount(second));
}

} // namespace
} // namespace goalvane
