#pragma once

// What a played result means on the pools coupon: the outcome it counts as and the pools points
// it earns (the current league's), and how a coupon adds the points up.

#include "league/StatisticIds.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace goalvane {

class DataOps;

// Outcome codes, as the draw window classifies a CALC value (DataOps::classifyPrediction).
enum PredictedOutcome : int { PredictHome = 0, PredictDraw = 1, PredictAway = 2 };

// A league's pools points in tenths: home win, draw 0-0, draw 1-1, draw X-X, away win.
using PoolsPoints = std::array<std::int16_t, 5>;

// The pools points of the current league (zero when there is none).
PoolsPoints currentPoolsPoints(DataOps& db);

// Home for a home win or a home shoot-out win, Draw for the three draws, Away otherwise.
constexpr int outcomeOf(int kind) {
    if (kind == HomeWin || kind == HomeWonShootOut) return PredictHome;
    if (kind == Draw00 || kind == Draw11 || kind == DrawXX) return PredictDraw;
    return PredictAway;
}

constexpr bool isDraw(int kind) {
    return outcomeOf(kind) == PredictDraw;
}

constexpr std::int16_t poolsPointsOf(int kind, const PoolsPoints& points) {
    switch (kind) {
    case HomeWin:
    case HomeWonShootOut:
        return points[0];
    case Draw00:
        return points[1];
    case Draw11:
        return points[2];
    case DrawXX:
        return points[3];
    default:
        return points[4];
    }
}

// A coupon's points count its 8 best matches.
constexpr std::size_t kCountedMatches = 8;

// The best (highest) count values of points, added up.
inline std::int32_t sumOfBest(std::vector<std::int32_t> points, std::size_t count) {
    count = std::min(count, points.size());
    std::partial_sort(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(count), points.end(),
                      std::greater<>());
    std::int32_t sum = 0;
    for (std::size_t i = 0; i < count; ++i) sum += points[i];
    return sum;
}

} // namespace goalvane
