#pragma once

// Where a click on a coupon line lands, and what a click on a column letter does.

#include <vector>

namespace goalvane {

class PredictionState;

// The tick cells of a coupon line: cell i spans x = 27 + 15i .. 41 + 15i (both ends inside).
constexpr int couponCellLeft(int column) {
    return 27 + 15 * column;
}
constexpr int couponCellRight(int column) {
    return 41 + 15 * column;
}

// The column whose tick cell holds x (list pixels), or -1.
int couponCellAt(int x);

// A double click this far right (dialog pixels) or less repeats the last click in the cells;
// beyond it, it opens the match review.
constexpr int kCouponCellAreaRight = 160;

// A click on column letter column: the column is flipped on each of rows (indexes of the current
// view order) and the fixtures stored. The caller rebuilds the view.
void toggleColumnOfRows(PredictionState& state, const std::vector<int>& rows, int column);

} // namespace goalvane
