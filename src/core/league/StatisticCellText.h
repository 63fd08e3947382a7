#pragma once

// The texts of the division table's cells, shared by the table on screen, the division reports
// and the match review.

#include <cstdint>
#include <string>

#include "league/Records.h"
#include "league/SettingsBlock.h"
#include "store/PackedDate.h"

namespace goalvane {

// The result indicator characters (home win, 0-0, 1-1, X-X, away win), one character and a NUL
// each, as MainTableConfig::resultIndicators holds them.
using ResultIndicators = char[5][2];

// The counts of the totals row, summed over the listed teams. 32-bit, so a large division's
// sums do not wrap as the 16-bit team fields would.
struct VenueTotals {
    std::int32_t played = 0;
    std::int32_t teamPoints = 0; // tenths
    std::int32_t poolsPoints = 0;
    std::int32_t won = 0;
    std::int32_t drawn00 = 0;
    std::int32_t drawn11 = 0;
    std::int32_t drawnXX = 0;
    std::int32_t lost = 0;
    std::int32_t goalsFor = 0;
    std::int32_t goalsAgainst = 0;
    std::int32_t shootOutWins = 0;
};

struct TableTotals {
    VenueTotals home;
    VenueTotals away;
};

// Adds a team to the totals: played, team points, won, the three draws, lost, goals for and
// against of both halves. Pools points and shoot-out wins are not summed; they stay 0.
void addToTotals(TableTotals& totals, const TeamStatistics& statistics);

// "%d" of the value, or "-" for 0 when "Display/Print Zeroes?" is off in options.
std::string FormatCount(std::int32_t value, std::uint32_t options);

// "August 16, 1997"; 0 stands for today; an invalid date gives "".
std::string LongDateText(PackedDate date);

// The text of column 0..11 of a team's row on page 0..7 of the configuration (-1: its current
// page). options is the options word; indicators the drawing copy of the result indicators.
// A column, page or identifier out of range gives an empty cell.
std::string StatisticCellText(int column, const TeamStatistics& statistics, const MainTableConfig& config,
                              int page, std::uint32_t options, const ResultIndicators& indicators);

// The same column in the totals row: counts as for a team; form, position and change cells empty.
std::string StatisticCellText(int column, const TableTotals& totals, const MainTableConfig& config, int page,
                              std::uint32_t options);

} // namespace goalvane
