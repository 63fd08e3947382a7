/*
 * Builds small seasons of pools coupons with known scores, counts them by coupon line and result
 * group, and checks the lists made from those counts. A test adds its coupons to the fixture's
 * season, then has them counted over a range of dates, and reads single lines or asks for a list,
 * whose options choose both the groups summed and the order. Each coupon line adds its result's
 * pools points, so expected totals are sums of 10, 20, 30, 40 and 50.
 */
#include "predict/CouponStatistics.h"

#include "CouponSeason.h"

#include <gtest/gtest.h>

namespace goalvane {
namespace {

using test::CouponSeason;
using test::Played;

// Pools points in tenths: home 1.0, 0-0 2.0, 1-1 3.0, X-X 4.0, away 5.0.
constexpr PoolsPoints kPoints = {10, 20, 30, 40, 50};
// No sort key and no ListAscending in here, so a test adds its own order with an or.
constexpr std::uint16_t kAllGroups =
    IncludeHomeWins | IncludeAwayWins | IncludeDraws00 | IncludeDraws11 | IncludeDrawsXX;

constexpr PackedDate kWeek1 = packDate(2024, 8, 10);
constexpr PackedDate kWeek2 = packDate(2024, 8, 17);
constexpr PackedDate kWeek3 = packDate(2024, 8, 24);
constexpr PackedDate kWeek4 = packDate(2024, 8, 31);

// One score for each result group: kScore stands for a draw other than 0-0 and 1-1, which has its
// own frequency and points.
constexpr Played kHome{2, 1}, kNil{0, 0}, kOne{1, 1}, kScore{3, 3}, kAway{0, 2};

class CouponStatisticsTest : public testing::Test {
protected:
    // Recounts first, because adding a coupon only saves fixtures and the match days' counts of
    // pools and unplayed matches come from the recalculation. The date is the one whose fixture
    // positions are wanted; 0 asks for none.
    CouponStatistics computed(PackedDate start, PackedDate end, PackedDate date = 0) {
        season.recount();
        CouponStatistics statistics;
        NoProgress quiet;
        statistics.compute(season.db, start, end, date, kPoints, quiet);
        return statistics;
    }

    // The coupon size is four, so a date needs four played pools matches to be counted.
    CouponSeason season{4};
};

TEST_F(CouponStatisticsTest, OnlyCompleteCouponsOfTheCouponSizeCount) {
    season.addCoupon(kWeek1, {kHome, kNil, kOne, kScore});
    season.addCoupon(kWeek2, {kAway, kAway, std::nullopt, kAway}); // one match not played yet
    season.addCoupon(kWeek3, {kAway, kAway, kAway, kAway, kAway}); // a coupon of five lines
    season.addCoupon(kWeek4, {kAway, kHome, kHome, kHome});
    const CouponStatistics statistics = computed(kWeek1, kWeek4);

    // Weeks 1 and 4 remain: week 2 lacks a result and week 3 has five lines.
    EXPECT_EQ(statistics.couponsCounted(), 2);
    ASSERT_EQ(statistics.couponSize(), 4);
    const CouponLineCount& first = statistics.line(0);
    EXPECT_EQ(first.frequency[GroupHomeWin], 1);
    EXPECT_EQ(first.frequency[GroupAwayWin], 1);
    EXPECT_EQ(first.points[GroupAwayWin], 50);
    EXPECT_EQ(statistics.line(1).frequency[GroupDraw00], 1);
    EXPECT_EQ(statistics.line(2).points[GroupDraw11], 30);
    EXPECT_EQ(statistics.line(3).points[GroupDrawXX], 40);
    EXPECT_EQ(statistics.line(3).points[GroupHomeWin], 10);

    // The range ends are included; a start after the end counts nothing.
    EXPECT_EQ(computed(kWeek4, kWeek4).couponsCounted(), 1);
    const CouponStatistics none = computed(kWeek4, kWeek1);
    EXPECT_EQ(none.couponsCounted(), 0);
    // With nothing counted the scale still runs from 0 to 1, so its ends never coincide.
    const StatisticsList list = none.list(kAllGroups);
    EXPECT_EQ(list.minimum, 0);
    EXPECT_EQ(list.maximum, 1);
}

TEST_F(CouponStatisticsTest, ListSumsTheIncludedGroupsOnly) {
    season.addCoupon(kWeek1, {kScore, kHome, kScore, kNil});
    season.addCoupon(kWeek2, {kScore, kScore, kAway, kNil});
    const CouponStatistics statistics = computed(kWeek1, kWeek2);

    // Only "Draw X-X", by line: the X-X draws alone.
    const StatisticsList xx = statistics.list(IncludeDrawsXX | SortByLine | ListAscending);
    ASSERT_EQ(xx.rows.size(), 4u);
    const std::int32_t frequencies[] = {2, 1, 1, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(xx.rows[i].line, i);
        EXPECT_EQ(xx.rows[i].frequency, frequencies[i]);
        EXPECT_EQ(xx.rows[i].points, frequencies[i] * 40);
    }
    EXPECT_EQ(xx.minimum, 0);
    EXPECT_EQ(xx.maximum, 80);

    // Everything: line 2 (X-X 4.0 + away 5.0) and line 0 (8.0) lead.
    const StatisticsList all = statistics.list(kAllGroups | SortByPoints);
    EXPECT_EQ(all.rows[0].line, 2);
    EXPECT_EQ(all.rows[0].points, 90);
    EXPECT_EQ(all.rows[0].frequency, 2);
    EXPECT_EQ(all.minimum, 0); // the scale starts at 0 unless points are negative
    EXPECT_EQ(all.maximum, 90);
}

TEST_F(CouponStatisticsTest, OrdersWithTiesByLineInTheSameDirection) {
    season.addCoupon(kWeek1, {kHome, kNil, kHome, kNil}); // points 10, 20, 10, 20
    const CouponStatistics statistics = computed(kWeek1, kWeek1);
    const auto lines = [&](std::uint16_t options) {
        std::vector<int> order;
        for (const StatisticsRow& row : statistics.list(kAllGroups | options).rows) order.push_back(row.line);
        return order;
    };
    EXPECT_EQ(lines(0), (std::vector<int>{3, 1, 2, 0})); // no key: points, descending
    EXPECT_EQ(lines(SortByPoints | ListAscending), (std::vector<int>{0, 2, 1, 3}));
    // Each line has one result, so all frequencies tie and the line number alone decides.
    EXPECT_EQ(lines(SortByFrequency | ListAscending), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(lines(SortByLine), (std::vector<int>{3, 2, 1, 0}));
}

TEST_F(CouponStatisticsTest, AllZeroLinesScaleFromZeroToOne) {
    season.addCoupon(kWeek1, {kNil, kNil, kNil, kNil});
    const CouponStatistics statistics = computed(kWeek1, kWeek1);
    // The lines do have points, but from 0-0 draws, which this list leaves out, so every row is 0.
    const StatisticsList homeOnly = statistics.list(IncludeHomeWins);
    EXPECT_EQ(homeOnly.minimum, 0);
    EXPECT_EQ(homeOnly.maximum, 1);
    for (const StatisticsRow& row : homeOnly.rows) EXPECT_EQ(row.points, 0);
}

TEST_F(CouponStatisticsTest, LinesOfTheDateKnowTheirPoolsMatchesWhenCounted) {
    // A fixture off the coupon between the pools matches: line 1 is the fixture at position 2.
    season.addCoupon(kWeek1, {kHome, kAway, kNil, kOne, kScore}, {}, {1});
    season.addCoupon(kWeek2, {kHome, kHome, std::nullopt, kHome});

    const CouponStatistics counted = computed(kWeek1, kWeek2, kWeek1);
    // Week 2 has a match without a score, so only week 1 counts.
    EXPECT_EQ(counted.couponsCounted(), 1);
    EXPECT_EQ(counted.line(1).frequency[GroupDraw00], 1); // the 0-0 is on line 1
    // Position 1 is off the coupon and is skipped, so every line after the first sits one position
    // further on.
    const int positions[] = {0, 2, 3, 4};
    for (int line = 0; line < 4; ++line) EXPECT_EQ(counted.positionOf(line), positions[line]);
    const std::vector<CouponViewEntry> lines = couponLines(season.db, kWeek1);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(int(lines[1].position), 2);

    // A date that was not counted (incomplete, or outside the range) gives no positions.
    EXPECT_EQ(computed(kWeek1, kWeek2, kWeek2).positionOf(0), -1);
    EXPECT_EQ(computed(kWeek2, kWeek2, kWeek1).positionOf(0), -1);
}

TEST_F(CouponStatisticsTest, KeepsTheCurrentMatchDay) {
    season.addCoupon(kWeek1, {kHome, kAway, kNil, kOne});
    season.addCoupon(kWeek2, {kHome, kAway, kNil, kOne});
    // Recounted before the day is selected, so that the check below starts from a season already
    // in order.
    season.recount();
    ASSERT_TRUE(season.db.selectMatchDay(kWeek1));
    // The result is not needed: the count walks both weeks, and the selected day must be the same
    // afterwards.
    computed(kWeek1, kWeek2);
    EXPECT_EQ(season.db.currentMatchDay(), kWeek1);
    const auto [first, last] = leagueMatchDayRange(season.db);
    EXPECT_EQ(first, kWeek1);
    EXPECT_EQ(last, kWeek2);
}

} // namespace
} // namespace goalvane
