// The rules of the prediction dialog, the perm editor and the factor editor that work without a
// screen: which cell a click hits, what a column letter does, the Best bounds and the scroll steps.

#include "predict/CouponClicks.h"
#include "predict/FactorEditing.h"
#include "predict/PermEditing.h"
#include "predict/PredictionState.h"

#include "CouponBuilder.h"

#include <gtest/gtest.h>

namespace goalvane {
namespace {

// Column c covers x from 27 + 15c to 41 + 15c, so column 7 is 132 to 146. The cells touch: 41 is
// still column 0 and 42 already column 1.
TEST(CouponClicks, EachCellHoldsBothItsEndsAndNothingBetweenIsACell) {
    const struct {
        int x, column;
    } cases[] = {{26, -1}, {27, 0}, {41, 0}, {42, 1}, {56, 1}, {132, 7}, {146, 7}, {147, -1}, {-5, -1}};
    for (const auto& c : cases) EXPECT_EQ(couponCellAt(c.x), c.column) << c.x;
}

// Column 3 is bit 3 of the fixture's column mask, 0x08. The toggle is written to the database, and
// the row that does not exist is passed over without stopping the others.
TEST(CouponClicks, AColumnLetterFlipsTheColumnOnEveryRowGivenAndOnlyThere) {
    test::CouponBuilder coupon;
    for (int i = 0; i < 3; ++i) coupon.addMatch(std::nullopt, {});
    PredictionState state(coupon.db, PoolsPoints{10, 20, 30, 30, 15});
    state.setDate(test::kCouponDate);
    state.rebuildCouponView();
    toggleColumnOfRows(state, {0, 2, 7}, 3); // row 7 does not exist
    EXPECT_EQ(coupon.fixture(0).couponColumns[0], 0x08);
    EXPECT_EQ(coupon.fixture(1).couponColumns[0], 0x00);
    EXPECT_EQ(coupon.fixture(2).couponColumns[0], 0x08);
    // The view is rebuilt before counting, so the count of 2 comes from the stored marks of rows 0
    // and 2.
    state.rebuildCouponView();
    EXPECT_EQ(state.columnCount(3), 2);
    toggleColumnOfRows(state, {0}, 3);
    EXPECT_EQ(coupon.fixture(0).couponColumns[0], 0x00);
}

// Column c covers x from 2 + 16c to 16 + 16c. One pixel between neighbours belongs to no cell,
// such as 17 between columns 0 and 1.
TEST(PermEditing, CellsAreSixteenPixelsApartWithBothEndsInside) {
    const struct {
        int x, column;
    } cases[] = {{1, -1}, {2, 0}, {16, 0}, {17, -1}, {18, 1}, {32, 1}, {114, 7}, {128, 7}, {129, -1}};
    for (const auto& c : cases) EXPECT_EQ(permCellAt(c.x), c.column) << c.x;
}

// The result tells whether a mark changed. With 30 lines the last valid row is 29, and a refused
// click leaves both the rows and the count alone.
TEST(PermEditing, OnlyLinesOfTheCouponAreMarkedAndOfFollows) {
    PermRecord perm{};
    EXPECT_TRUE(togglePermLine(perm, 0, 2, 30));
    EXPECT_TRUE(togglePermLine(perm, 29, 2, 30));
    EXPECT_FALSE(togglePermLine(perm, 30, 2, 30)); // beyond the coupon size
    EXPECT_FALSE(togglePermLine(perm, 1, -1, 30)); // outside every cell
    EXPECT_EQ(perm.of[2], 2);
    EXPECT_EQ(perm.rows[30], 0);
    // A second click on the same cell takes the mark away, so the count goes from 2 back to 1.
    EXPECT_TRUE(togglePermLine(perm, 0, 2, 30));
    EXPECT_EQ(perm.of[2], 1);
}

TEST(PermEditing, BestRisesUpToOfAndFallsDownToZero) {
    PermRecord perm{};
    // Of is set directly, without marked lines, since it alone is the upper bound for Best.
    perm.of[0] = 2;
    EXPECT_TRUE(raiseBest(perm, 0));
    EXPECT_TRUE(raiseBest(perm, 0));
    EXPECT_FALSE(raiseBest(perm, 0));
    EXPECT_EQ(perm.best[0], 2);
    EXPECT_TRUE(lowerBest(perm, 0));
    EXPECT_TRUE(lowerBest(perm, 0));
    EXPECT_FALSE(lowerBest(perm, 0));
    EXPECT_EQ(perm.best[0], 0);
    // The columns are 0 to 7, so 8 is refused.
    EXPECT_FALSE(raiseBest(perm, 8));
}

TEST(PermEditing, ClearingKeepsTheBestColumnsAndLinesBeyondTheCoupon) {
    PermRecord perm{};
    perm.rows[0] = 0x07;
    perm.rows[40] = 0x01;
    perm.best[1] = 3;
    perm.bestColumns = 2;
    clearPermLines(perm, 30);
    EXPECT_EQ(perm.rows[0], 0);
    EXPECT_EQ(perm.rows[40], 0x01);
    EXPECT_EQ(perm.best[1], 0); // follows Of down to 0
    EXPECT_EQ(perm.bestColumns, 2);
    EXPECT_EQ(perm.of[0], 0);
}

TEST(PermEditing, BestFollowsOfDownWhenLinesAreUnmarked) {
    // Mark 8 lines in column A and raise Best to 3, then unmark lines 8, 7, ...: Best stays 3
    // while Of is 3 or more and comes down with it below; marking again leaves it where it fell.
    PermRecord perm{};
    for (int line = 0; line < 8; ++line) togglePermLine(perm, line, 0, 30);
    for (int n = 0; n < 3; ++n) raiseBest(perm, 0);
    const int bestAfterUnmarking[] = {3, 3, 3, 3, 3, 2, 1, 0}; // Of 7, 6, ..., 0
    for (int line = 7; line >= 0; --line) {
        togglePermLine(perm, line, 0, 30);
        EXPECT_EQ(perm.best[0], bestAfterUnmarking[7 - line]) << "Of " << perm.of[0];
    }
    togglePermLine(perm, 0, 0, 30);
    togglePermLine(perm, 1, 0, 30);
    EXPECT_EQ(perm.of[0], 2);
    EXPECT_EQ(perm.best[0], 0);
}

// A line step is 1 and a page step 50, held within -999 to 999: 980 + 50 = 1030 becomes 999, and
// -960 - 50 = -1010 becomes -999.
TEST(FactorEditing, StepsOfOneAndFiftyStopAtTheEndsAndADragChangesNothing) {
    const struct {
        int from;
        FactorScroll action;
        int to;
    } cases[] = {{980, FactorScroll::PageRight, 999},  {-999, FactorScroll::LineLeft, -999},
                 {0, FactorScroll::LineRight, 1},      {0, FactorScroll::PageLeft, -50},
                 {-960, FactorScroll::PageLeft, -999}, {998, FactorScroll::LineRight, 999},
                 {999, FactorScroll::LineRight, 999},  {123, FactorScroll::Other, 123}};
    for (const auto& c : cases) EXPECT_EQ(scrolledFactor(c.from, c.action), c.to) << c.from;
}

TEST(FactorEditing, BarsSitFortyFivePixelsApart) {
    EXPECT_EQ(kFactorBarX, 9);
    EXPECT_EQ(factorBarY(0), 50);
    // The first bar is at 50, so the eighth is at 50 + 7 * 45 = 365.
    EXPECT_EQ(factorBarY(7), 365);
}

} // namespace
} // namespace goalvane
