#include "predict/PredictionGraph.h"

#include "CouponSeason.h"

#include <gtest/gtest.h>

#include <limits>

namespace goalvane {
namespace {

using test::CouponSeason;
using test::Played;

constexpr PoolsPoints kPoints = {10, 20, 30, 40, 50};
constexpr std::uint16_t kAllGroups = 0x1F;
constexpr PackedDate kWeek1 = packDate(2024, 8, 10);
constexpr PackedDate kWeek2 = packDate(2024, 8, 17);

TEST(PredictionGraphBuckets, CalcValuesFallIntoFiftyBucketsOverTheRange) {
    const struct {
        std::int32_t calc;
        std::int64_t bucket;
    } cases[] = {
        {1000, 49},  {0, 24}, {-1000, 0}, {1001, 49}, {1042, 50}, // 1042 is left out
        {-1020, 0},                                               // -980 / 2000 truncates to 0
        {-1100, -2},
    };
    for (const auto& c : cases) EXPECT_EQ(graphBucket(c.calc, 1000), c.bucket) << c.calc;
    // Far out values stay far out rather than wrap into the range.
    EXPECT_GT(graphBucket(std::numeric_limits<std::int32_t>::max(), 1000), 49);
    EXPECT_LT(graphBucket(std::numeric_limits<std::int32_t>::min(), 100000), 0);
    EXPECT_EQ(bucketValue(0, 1000), -1000);
    EXPECT_EQ(bucketValue(35, 1000), 400);
    EXPECT_EQ(bucketValue(50, 1000), 1000);
    EXPECT_EQ(bucketValue(1, 30), -29); // 60 / 50 truncated
}

TEST(PredictionGraphBuckets, ShadesTheBucketsWhoseLeftEdgeIsInTheWindow) {
    std::vector<int> shaded;
    for (int s = 0; s < kGraphBuckets; ++s)
        if (bucketInWindow(s, 1000, 399, 599)) shaded.push_back(s);
    EXPECT_EQ(shaded, (std::vector<int>{35, 36, 37, 38, 39})); // 34 (360) only reaches into it
}

TEST(PredictionGraphClicks, MoveTheNearerBound) {
    const DrawWindow window{399, 599}; // buckets 34 and 39 by the click rule
    const struct {
        int bucket;
        DrawWindow moved;
    } cases[] = {
        {49, {399, 1000}}, // far right: the high bound to the bucket's right edge
        {10, {-600, 599}}, // far left: the low bound to the bucket's left edge
        {35, {400, 599}},  // nearer the low bound
        {37, {399, 520}},  // nearer the high bound
    };
    for (const auto& c : cases) EXPECT_EQ(moveNearerBound(window, c.bucket, 1000), c.moved) << c.bucket;
    // Exactly between the two bounds' buckets (34 and 40): the high bound moves.
    EXPECT_EQ(moveNearerBound({399, 600}, 37, 1000), (DrawWindow{399, 520}));
    // The other bound gives way rather than leave an empty window (buckets 37 and 27 here).
    EXPECT_EQ(moveNearerBound({500, 100}, 45, 1000), (DrawWindow{800, 840}));
    EXPECT_EQ(moveNearerBound({500, 100}, 20, 1000), (DrawWindow{-200, -160}));
    // Clicks map to buckets over the graph's width.
    EXPECT_EQ(clickedBucket(0, 500), 0);
    EXPECT_EQ(clickedBucket(499, 500), 49);
    EXPECT_EQ(clickedBucket(250, 500), 25);
}

TEST(PredictionGraphRange, StepsOneTwoFive) {
    std::vector<std::int32_t> up{10};
    while (up.back() < kMaxGraphRange) up.push_back(widerGraphRange(up.back()));
    EXPECT_EQ(up, (std::vector<std::int32_t>{10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000,
                                             100000}));
    std::vector<std::int32_t> down{100000};
    while (down.back() > kMinGraphRange) down.push_back(narrowerGraphRange(down.back()));
    EXPECT_EQ(down, std::vector<std::int32_t>(up.rbegin(), up.rend()));
    EXPECT_EQ(widerGraphRange(100000), 100000);
    EXPECT_EQ(narrowerGraphRange(10), 10);
    EXPECT_EQ(widerGraphRange(30), 30); // not a 1-2-5 value: it stays
    EXPECT_EQ(narrowerGraphRange(30), 30);
    EXPECT_EQ(clampGraphRange(0), 10);
    EXPECT_EQ(clampGraphRange(2000000), 100000);
}

TEST(PredictionGraphCompute, StacksThePlayedPoolsMatchesByResult) {
    CouponSeason season(4);
    // CALC 0 -> bucket 24, 450 -> 35 (in the window), 1042 -> left out.
    season.addCoupon(kWeek1, {Played{1, 0}, Played{0, 0}, Played{3, 3}, Played{0, 2}, Played{1, 1}},
                     {0, 0, 450, 1042, 0}, {4});                      // the last is no pools match
    season.addCoupon(kWeek2, {Played{2, 2}, std::nullopt}, {450, 0}); // the second is not played
    PredictionGraph graph;
    NoProgress quiet;
    graph.compute(season.db, kWeek1, kWeek2, 0, kPoints, 1000, quiet);

    EXPECT_EQ(graph.matches(), 4);
    EXPECT_EQ(graph.points(24, GroupHomeWin), 10);
    EXPECT_EQ(graph.points(24, GroupDraw00), 20);
    EXPECT_EQ(graph.points(35, GroupDrawXX), 80);
    EXPECT_EQ(graph.points(24, GroupDraw11), 0);
    EXPECT_EQ(graph.largestTotal(), 80);

    const GraphTotals all = graph.totals(kAllGroups, {399, 599});
    EXPECT_EQ(all.inGraph, 110);
    EXPECT_EQ(all.inWindow, 80);
    EXPECT_EQ(graphPointsText(all.inGraph), "11.0");
    EXPECT_EQ(windowPercentageText(all), "72.7");
    const GraphTotals homeOnly = graph.totals(graphGroupBit(GroupHomeWin), {399, 599});
    EXPECT_EQ(windowPercentageText(homeOnly), "0.0");
    // No group ticked: nothing to count.
    const GraphTotals none = graph.totals(0, {399, 599});
    EXPECT_EQ(graphPointsText(none.inGraph), "-");
    EXPECT_EQ(graphPointsText(none.inWindow), "-");
    EXPECT_EQ(windowPercentageText(none), "-");

    // An empty range: no matches, and the scale's largest total is 1.
    graph.compute(season.db, kWeek2, kWeek1, 0, kPoints, 1000, quiet);
    EXPECT_EQ(graph.matches(), 0);
    EXPECT_EQ(graph.largestTotal(), 1);
}

TEST(PredictionGraphTexts, LabelsAsTheDialogShowsThem) {
    EXPECT_EQ(rangeText(-100000), "-100,000");
    EXPECT_EQ(boundText(1599), "(1,599)");
    EXPECT_EQ(boundText(-5), "(-5)");
    EXPECT_EQ(graphPointsText(12345), "1,234.5");
    EXPECT_EQ(graphPointsText(-15), "-1.5");
    EXPECT_EQ(windowPercentageText({3, 1}), "33.3");
}

} // namespace
} // namespace goalvane
