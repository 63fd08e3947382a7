/*
 * Collects one division's table as ready text for both the printed report and the plain text
 * report, so that the two show the same figures. Callers first settle the page with the page
 * chooser, because the table builder uses it directly as an array index. Statistics are formatted
 * per team and summed as numbers, and the sums are formatted last.
 */
#include "reports/DivisionTable.h"

#include "league/DataOps.h"
#include "league/FixedText.h"
#include "league/StatisticCellText.h"

namespace goalvane {

int reportTablePage(const MainTableConfig& config, int tablePage) {
    const auto isPage = [](int page) { return page >= 0 && page < 8; };
    // With tablePage -1 and a stored current page of 9, neither is in 0..7 and the result is 0.
    return isPage(tablePage) ? tablePage : isPage(config.currentPage) ? config.currentPage : 0;
}

DivisionTable divisionTable(DataOps& data, const DivisionRecord& division, const MainTableConfig& config,
                            int page) {
    DivisionTable table;
    table.legend1 = textOf(config.legend1[page]);
    table.legend2 = textOf(config.legend2[page]);
    for (int column = 0; column < kTableColumns; ++column)
        table.titles[column] = textOf(config.titles[page][column]);

    const std::uint32_t options = data.options();
    TableTotals totals;
    TeamRecord team;
    for (std::uint32_t i = 0, n = data.teamCount(division.teamsStack); i < n; ++i) {
        // A team that cannot be read gets no row and adds nothing to the totals.
        if (!data.getTeam(i, team, division.teamsStack)) continue;
        DivisionTableRow& row = table.rows.emplace_back();
        row.name = textOf(team.name);
        for (int column = 0; column < kTableColumns; ++column)
            row.cells[column] =
                StatisticCellText(column, team.current, config, page, options, config.resultIndicators);
        // The totals add up the team's statistics rather than its cell texts, so the formatting of
        // single cells cannot distort them.
        addToTotals(totals, team.current);
    }
    for (int column = 0; column < kTableColumns; ++column)
        table.totals[column] = StatisticCellText(column, totals, config, page, options);
    return table;
}

// Also gives 0 when the current division's id matches none of the stored divisions.
int currentDivisionPage(DataOps& data) {
    if (data.currentDivision() == 0) return 0;
    DivisionRecord division;
    for (std::uint32_t i = 0; data.getDivision(i, division); ++i)
        if (division.id == data.currentDivision()) return static_cast<int>(i) + 1;
    return 0;
}

} // namespace goalvane
