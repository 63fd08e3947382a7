#pragma once

// The perm editor's rules: which column a click on a perm line hits, marking a line, and the
// Best counts raised and lowered by clicks.

#include "league/Records.h"

namespace goalvane {

// The tick cells of a perm line: cell n spans x = 2 + 16n .. 16 + 16n (both ends inside).
constexpr int permCellLeft(int column) {
    return 2 + 16 * column;
}
constexpr int permCellRight(int column) {
    return 16 + 16 * column;
}

// The column whose tick cell holds x (list pixels), or -1.
int permCellAt(int x);

// Flips column of line (0-based) when the line is one of the first couponSize and the column
// exists, then recounts Of (a Best above it comes down to it); whether anything changed.
bool togglePermLine(PermRecord& perm, int line, int column, int couponSize);

// A left click on a Best figure raises it while it is below Of; a right click lowers it while
// it is above 0. Whether it changed.
bool raiseBest(PermRecord& perm, int column);
bool lowerBest(PermRecord& perm, int column);

// Unmarks lines 1..couponSize; Of is recounted (to 0) and Best follows it down; the best
// columns stay.
void clearPermLines(PermRecord& perm, int couponSize);

} // namespace goalvane
