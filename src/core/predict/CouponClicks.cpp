/*
 * Maps a click's x to one of the eight tick cells, and flips one column on several lines of the
 * view.
 */
#include "predict/CouponClicks.h"

#include "predict/PredictionState.h"

namespace goalvane {

int couponCellAt(int x) {
    // The cells touch without overlapping: 0 is 27..41, 1 is 42..56, and 7 ends at 146.
    for (int column = 0; column < 8; ++column)
        if (x >= couponCellLeft(column) && x <= couponCellRight(column)) return column;
    return -1;
}

void toggleColumnOfRows(PredictionState& state, const std::vector<int>& rows, int column) {
    if (column < 0 || column >= 8) return;
    for (const int row : rows)
        if (row >= 0 && std::size_t(row) < state.view().size()) state.toggleColumn(std::size_t(row), column);
}

} // namespace goalvane
