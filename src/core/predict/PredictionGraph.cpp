#include "predict/PredictionGraph.h"

#include "base/NumberText.h"
#include "base/Progress.h"
#include "league/DataOps.h"
#include "league/Statistics.h"
#include "predict/DayWalk.h"

#include <algorithm>
#include <cstdlib>

namespace goalvane {

namespace {

// Tenths with one decimal: "12.5", "-0.5".
std::string tenthsText(std::int64_t tenths) {
    // The sign is written separately because -5 / 10 is 0 and would lose it; -5 gives "-0.5".
    const std::int64_t magnitude = tenths < 0 ? -tenths : tenths;
    return (tenths < 0 ? "-" : "") + digits(magnitude / 10, true) + "." + char('0' + magnitude % 10);
}

int leadingDigit(std::int32_t value) {
    while (value >= 10) value /= 10;
    return value;
}

} // namespace

// Wide arithmetic: a stored CALC value far outside the range must land outside the buckets, not
// wrap into them.
std::int64_t graphBucket(std::int32_t calc, std::int32_t range) {
    // Scaling by kGraphBuckets - 1 puts -range in bucket 0 and +range in the last bucket. The
    // range must not be 0.
    return (std::int64_t{calc} + range) * (kGraphBuckets - 1) / (2 * std::int64_t{range});
}

std::int32_t bucketValue(int bucket, std::int32_t range) {
    // Gives the left edge of a bucket. This scale uses the full kGraphBuckets, so the index one
    // past the last bucket yields +range, and bucket + 1 is a valid way to ask for a right edge.
    return static_cast<std::int32_t>(-std::int64_t{range} + std::int64_t{bucket} * 2 * range / kGraphBuckets);
}

// The left edge alone decides, and the window is half open: a bucket that starts exactly at high
// is outside.
bool bucketInWindow(int bucket, std::int32_t range, std::int32_t low, std::int32_t high) {
    const std::int32_t value = bucketValue(bucket, range);
    return low <= value && value < high;
}

std::int32_t clampGraphRange(std::int32_t range) {
    return std::clamp(range, kMinGraphRange, kMaxGraphRange);
}

// Climbs a 1-2-5 ladder by leading digit, 100 to 200 to 500 to 1000, within the clamp. A range
// with another leading digit is only clamped.
std::int32_t widerGraphRange(std::int32_t range) {
    range = clampGraphRange(range);
    switch (leadingDigit(range)) {
    case 1:
    case 5:
        range *= 2;
        break;
    case 2:
        range = range / 2 * 5;
        break;
    default:
        break;
    }
    return clampGraphRange(range);
}

// Goes down the same ladder, 1000 to 500 to 200 to 100, dividing before multiplying so that 500 /
// 5 * 2 is exactly 200.
std::int32_t narrowerGraphRange(std::int32_t range) {
    range = clampGraphRange(range);
    switch (leadingDigit(range)) {
    case 1:
    case 2:
        range /= 2;
        break;
    case 5:
        range = range / 5 * 2;
        break;
    default:
        break;
    }
    return clampGraphRange(range);
}

int clickedBucket(int x, int width) {
    if (width <= 0) return 0;
    // Clicks left or right of the graph select the first or last bucket.
    return std::clamp(static_cast<int>(std::int64_t{x} * kGraphBuckets / width), 0, kGraphBuckets - 1);
}

// Compares distances in buckets, and a tie moves the high bound: with bounds in buckets 4 and 10,
// a click on 5 moves the low one and a click on 7 the high one. The range must not be 0.
DrawWindow moveNearerBound(DrawWindow window, int bucket, std::int32_t range) {
    const std::int64_t r = range;
    const std::int64_t highBucket = (window.high + r) * kGraphBuckets / (2 * r);
    const std::int64_t lowBucket = (window.low + r) * kGraphBuckets / (2 * r);
    const std::int32_t leftEdge = bucketValue(bucket, range);
    const std::int32_t rightEdge = bucketValue(bucket + 1, range);
    if (std::llabs(bucket - lowBucket) < std::llabs(bucket - highBucket)) {
        window.low = leftEdge;
        // If the moved bound meets or passes the other, that one goes to the opposite edge of the
        // clicked bucket, so the window does not end up empty or reversed.
        if (window.low >= window.high) window.high = rightEdge;
    } else {
        window.high = rightEdge;
        if (window.low >= window.high) window.low = leftEdge;
    }
    return window;
}

void PredictionGraph::compute(DataOps& db, PackedDate start, PackedDate end, int algorithm,
                              const PoolsPoints& points, std::int32_t range, Progress& progress) {
    range_ = clampGraphRange(range);
    algorithm = std::clamp(algorithm, 0, kPredictionAlgorithms - 1);
    buckets_ = {};
    matches_ = 0;
    walkMatchDays(db, start, end, progress, "Calculating Graph", [&](PackedDate day) {
        const std::uint32_t count = db.fixtureCount(day);
        for (std::uint32_t i = 0; i < count; ++i) {
            FixtureRecord f;
            if (!db.getFixture(day, i, f) || !(f.flags & FixtureOnCoupon) || f.status == kStatusNotPlayed)
                continue;
            const std::int64_t bucket = graphBucket(f.prediction[algorithm], range_);
            const int kind = resultKind(f.homeGoals, f.awayGoals, f.flags, db.options());
            const int group = resultGroupOf(kind);
            if (bucket < 0 || bucket >= kGraphBuckets || group < 0) continue;
            buckets_[std::size_t(bucket)][std::size_t(group)] += poolsPointsOf(kind, points);
            ++matches_;
        }
    });
    largest_ = 0;
    for (const auto& bucket : buckets_) {
        std::int64_t sum = 0;
        for (const std::int64_t p : bucket) sum += p;
        largest_ = std::max(largest_, sum);
    }
    if (largest_ <= 0) largest_ = 1;
}

GraphTotals PredictionGraph::totals(std::uint16_t groups, DrawWindow window) const {
    GraphTotals totals;
    for (int s = 0; s < kGraphBuckets; ++s) {
        // Uses the range stored by compute, since the buckets only have meaning on that scale.
        const bool inWindow = bucketInWindow(s, range_, window.low, window.high);
        for (int g = 0; g < kResultGroups; ++g) {
            if (!(groups & graphGroupBit(g))) continue;
            totals.inGraph += points(s, g);
            if (inWindow) totals.inWindow += points(s, g);
        }
    }
    return totals;
}

std::string rangeText(std::int32_t value) {
    return numberText(value, 0, true);
}

std::string boundText(std::int32_t bound) {
    return "(" + numberText(bound, 0, true) + ")";
}

std::string graphPointsText(std::int64_t points) {
    return points == 0 ? "-" : tenthsText(points);
}

std::string windowPercentageText(const GraphTotals& totals) {
    // Multiplying by 1000 gives tenths of a percent: 1 of 3 becomes 333, shown as "33.3".
    return totals.inGraph == 0 ? "-" : tenthsText(totals.inWindow * 1000 / totals.inGraph);
}

} // namespace goalvane
