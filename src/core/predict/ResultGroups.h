#pragma once

// The five result groups the coupon statistics and the graph count pools points in. Their order
// is that of a league's pools points and of the result colours 1000..1004.

#include "league/StatisticIds.h"

namespace goalvane {

enum ResultGroup : int {
    GroupHomeWin = 0, // home wins and home shoot-out wins
    GroupDraw00 = 1,
    GroupDraw11 = 2,
    GroupDrawXX = 3,
    GroupAwayWin = 4, // away wins and away shoot-out wins
};
inline constexpr int kResultGroups = 5;

// The group of a result kind; -1 for a kind outside the five groups.
constexpr int resultGroupOf(int kind) {
    switch (kind) {
    case HomeWin:
    case HomeWonShootOut:
        return GroupHomeWin;
    case Draw00:
        return GroupDraw00;
    case Draw11:
        return GroupDraw11;
    case DrawXX:
        return GroupDrawXX;
    case AwayWin:
    case AwayWonShootOut:
        return GroupAwayWin;
    default:
        return -1;
    }
}

} // namespace goalvane
