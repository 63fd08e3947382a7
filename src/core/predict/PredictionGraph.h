#pragma once

// How the pools points of played pools matches spread over the CALC values of one algorithm: 50
// buckets between -R and +R, each holding the points of its matches by result group, with the
// draw window laid over them. The rules of the graph's clicks and range buttons live here too.

#include "predict/PoolsResult.h"
#include "predict/ResultGroups.h"
#include "store/PackedDate.h"

#include <array>
#include <cstdint>
#include <string>

namespace goalvane {

class DataOps;
class Progress;

inline constexpr int kGraphBuckets = 50;
inline constexpr std::int32_t kMinGraphRange = 10;
inline constexpr std::int32_t kMaxGraphRange = 100000;

// The graph groups word of the settings (SettingGraphCurves): bit i includes result group i.
constexpr std::uint16_t graphGroupBit(int group) {
    return static_cast<std::uint16_t>(1u << group);
}

// The bucket of a CALC value, trunc((calc + range) x 49 / (2 range)); outside 0..49 the value is
// left out of the graph.
std::int64_t graphBucket(std::int32_t calc, std::int32_t range);
// The CALC value a bucket stands for, its left edge: -range + bucket x 2 range / 50.
std::int32_t bucketValue(int bucket, std::int32_t range);
// Whether a bucket is shaded as inside the draw window: low <= its value < high.
bool bucketInWindow(int bucket, std::int32_t range, std::int32_t low, std::int32_t high);

// The range kept within 10..100000.
std::int32_t clampGraphRange(std::int32_t range);
// The range buttons: the 1-2-5 steps up (10, 20, 50, 100, ...) and down; a range whose leading
// digit is none of 1, 2 and 5 stays as it is (within the limits).
std::int32_t widerGraphRange(std::int32_t range);
std::int32_t narrowerGraphRange(std::int32_t range);

struct DrawWindow {
    std::int32_t low = 0;
    std::int32_t high = 0;
    bool operator==(const DrawWindow&) const = default;
};

// The bucket under a click x pixels from the graph's left edge of width pixels.
int clickedBucket(int x, int width);
// A click on bucket moves the nearer bound of the window to it: the low bound to the bucket's
// left edge when the click is strictly nearer the low bound's bucket, else the high bound to its
// right edge; the other bound gives way when the window would be empty.
DrawWindow moveNearerBound(DrawWindow window, int bucket, std::int32_t range);

// What the graph's labels add up: the points of the included groups in the graph and inside the
// draw window (tenths).
struct GraphTotals {
    std::int64_t inGraph = 0;
    std::int64_t inWindow = 0;
};

class PredictionGraph {
public:
    // Sorts the played pools matches from start to end inclusive into the buckets by their CALC
    // value of algorithm (0..3), one progress step a day ("Calculating Graph"). The current match
    // day is kept.
    void compute(DataOps& db, PackedDate start, PackedDate end, int algorithm, const PoolsPoints& points,
                 std::int32_t range, Progress& progress);

    std::int32_t range() const { return range_; }
    // How many matches the buckets hold.
    int matches() const { return matches_; }
    std::int64_t points(int bucket, int group) const {
        return buckets_[std::size_t(bucket)][std::size_t(group)];
    }
    // The largest sum of all five groups in one bucket, included or not; at least 1.
    std::int64_t largestTotal() const { return largest_; }
    // The points of the groups set in groups, in the graph and in window.
    GraphTotals totals(std::uint16_t groups, DrawWindow window) const;

private:
    std::int32_t range_ = kMinGraphRange;
    std::array<std::array<std::int64_t, kResultGroups>, kGraphBuckets> buckets_{};
    std::int64_t largest_ = 1;
    int matches_ = 0;
};

// The labels of the graph dialog: a range end or a bound with thousands separators (a bound
// between parentheses), points with one decimal ("-" for none) and the share of the graph's
// points inside the window as a percentage with one decimal ("-" without points in the graph).
std::string rangeText(std::int32_t value);
std::string boundText(std::int32_t bound);
std::string graphPointsText(std::int64_t points);
std::string windowPercentageText(const GraphTotals& totals);

} // namespace goalvane
