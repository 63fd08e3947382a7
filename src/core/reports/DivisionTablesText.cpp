#include "reports/DivisionTablesText.h"

#include <cstdio>

#include "base/TextUtils.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "reports/DivisionTable.h"
#include "reports/ReportText.h"
#include "store/DateClass.h"

namespace goalvane {
namespace {

// A legend and the space after it take 40 characters, the width of five cells of 8.
constexpr int kLegendWidth = 39;
constexpr std::size_t kCellWidth = 8;

std::string legendText(std::string_view legend) {
    // An empty legend becomes blanks of the same width, which keeps the second legend in its
    // place.
    return legend.empty() ? std::string(kLegendWidth, ' ') : padCentre(legend, kLegendWidth, '-');
}

void writeDivision(std::string& out, DataOps& data, const DivisionRecord& division,
                   const MainTableConfig& config, int page) {
    const DivisionTable table = divisionTable(data, division, config, page);
    out += "\nDivision: ";
    out += textOf(division.name);
    out += '\n';
    out += std::string(41, ' ') + legendText(table.legend1) + ' ' + legendText(table.legend2) + '\n';
    // The text before the first column is 32 characters in each kind of line: 9 + 23 here, 5 + 25
    // + 2 in a team's row and 7 + 25 in the totals.
    out += " ##  Team" + std::string(23, ' ');
    // Five spaces and a title of three characters fill a cell's width of 8; a title of another
    // length shifts those after it.
    for (const std::string& title : table.titles) out += "     " + title;
    out += '\n';

    int number = 0;
    for (const DivisionTableRow& row : table.rows) {
        char text[16];
        std::snprintf(text, sizeof text, "%3d  ", ++number);
        out += text;
        out += leftIn(row.name, 25) + "  ";
        for (const std::string& cell : row.cells) out += padLeft(cell, kCellWidth);
        out += '\n';
    }
    out += "\nTotals:" + std::string(25, ' ');
    for (const std::string& cell : table.totals) out += padLeft(cell, kCellWidth);
    out += '\n';
}

} // namespace

std::string divisionTablesText(DataOps& data, int firstPage, int lastPage, int tablePage) {
    MainTableConfig config;
    data.getTableConfig(config);
    const int page = reportTablePage(config, tablePage);

    LeagueRecord league{};
    data.findLeague(data.currentLeague(), &league);
    std::string out = "Start: " + DateClass::longText(league.windowStart) +
                      "\nEnd  : " + DateClass::longText(league.windowEnd) + "\n";

    DivisionRecord division;
    // Numbers count from 1 and stored positions from 0. For pages 2 to 3, position 0 is read but
    // not written, then positions 1 and 2 are written. A lastPage beyond the stored divisions ends
    // the loop at the first failed read.
    for (int number = 1; number <= lastPage && data.getDivision(number - 1, division); ++number)
        if (number >= firstPage) writeDivision(out, data, division, config, page);
    return out;
}

} // namespace goalvane
