/*
 * Applies the perm editor's clicks directly to a PermRecord, recounting Of after each change to
 * the marks so that raiseBest compares against a current limit.
 */
#include "predict/PermEditing.h"

#include "predict/PermArithmetic.h"

#include <algorithm>

namespace goalvane {

namespace {

constexpr int kColumns = 8;

int lines(int couponSize) {
    return std::clamp(couponSize, 0, kCouponLines);
}

} // namespace

int permCellAt(int x) {
    // One pixel separates neighbouring cells: column 0 ends at 16 and column 1 starts at 18, so x
    // = 17 gives -1.
    for (int column = 0; column < kColumns; ++column)
        if (x >= permCellLeft(column) && x <= permCellRight(column)) return column;
    return -1;
}

bool togglePermLine(PermRecord& perm, int line, int column, int couponSize) {
    if (line < 0 || line >= lines(couponSize) || column < 0 || column >= kColumns) return false;
    // Unmarking can drop Of below Best; Best is not lowered here, and totalNcr handles that case.
    perm.rows[line] ^= std::uint16_t(1u << column);
    recountOf(perm, lines(couponSize));
    return true;
}

bool raiseBest(PermRecord& perm, int column) {
    if (column < 0 || column >= kColumns || perm.best[column] >= perm.of[column]) return false;
    ++perm.best[column];
    return true;
}

bool lowerBest(PermRecord& perm, int column) {
    if (column < 0 || column >= kColumns || perm.best[column] == 0) return false;
    --perm.best[column];
    return true;
}

void clearPermLines(PermRecord& perm, int couponSize) {
    // Rows beyond the coupon size keep their marks, but the recount leaves them out.
    std::fill_n(perm.rows, lines(couponSize), std::uint16_t(0));
    recountOf(perm, lines(couponSize));
}

} // namespace goalvane
