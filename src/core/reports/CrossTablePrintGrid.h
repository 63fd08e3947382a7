#pragma once

#include <algorithm>
#include <cstdint>

namespace goalvane {

// Where a printed cross table of teams (the Summary's, the Match Schedule's) puts its columns and
// rows: a column per team from x = 200, a row per team, and the font of its names and cells. The
// grid of 33 across and 15 down in 6 points holds 24 teams, and a division it holds keeps it; a
// larger one gets steps that fit its columns into the printable width and its rows into rowRoom,
// the height between a block's first row and what lies below the block, with the font scaled
// along (never below 5 points).
struct CrossTableGrid {
    static constexpr int kHeldTeams = 24;
    static constexpr std::int32_t kFirstColumn = 200;

    std::int32_t columnStep = 33;
    std::int32_t rowStep = 15;
    std::int32_t fontSize = 6;

    static constexpr CrossTableGrid fitting(int teams, std::int32_t rowRoom) {
        CrossTableGrid grid;
        if (teams <= kHeldTeams) return grid;
        grid.columnStep = std::min(grid.columnStep, (1000 - kFirstColumn) / teams);
        grid.rowStep = std::min(grid.rowStep, rowRoom / teams);
        // The step that shrank most, as a share of its full size, scales the 6 points.
        grid.fontSize = std::max(5, 6 * std::min(grid.columnStep * 15, grid.rowStep * 33) / (33 * 15));
        return grid;
    }
    constexpr std::int32_t column(int k) const { return kFirstColumn + columnStep * k; }
};

} // namespace goalvane
