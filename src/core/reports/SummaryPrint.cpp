#include "reports/SummaryPrint.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "base/Collation.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "print/PrtDlg.h"
#include "reports/CrossTableNames.h"
#include "reports/CrossTablePrintGrid.h"
#include "reports/DivisionTable.h"
#include "store/DateClass.h"

namespace goalvane {
namespace {

constexpr char kTitle[] = "Summary";
constexpr std::int32_t kFooter = 970; // the top of the footer's first line

// The Scores (block 0) or Dates (block 1) table in the upper or lower half of the page, its rows
// clear of the Dates title and of the footer.
void drawBlock(PrtDlg& engine, const SummaryCrossTable& table, int block) {
    const std::int32_t top = 500 * block;
    engine.text(block == 0 ? "Scores" : "Dates", 500, top, 10, TextAlign::Centre, true);
    const int n = static_cast<int>(table.names.size());
    const CrossTableGrid grid = CrossTableGrid::fitting(n, (block == 0 ? 500 : kFooter) - (top + 85));
    std::int32_t y = top + 70;
    engine.setEscapement(3150);
    for (int k = 0; k < n; ++k)
        printColumnHead(engine, table.names[std::size_t(k)], grid.column(k), y, grid.fontSize, top + 20);
    engine.setEscapement(0);
    y += 15;
    for (int row = 0; row < n && !engine.aborted(); ++row) {
        printRowName(engine, table.names[std::size_t(row)], y, grid.fontSize);
        for (int k = 0; k < n; ++k)
            engine.text(summaryCellText(table, std::size_t(row), std::size_t(k), block == 1), grid.column(k), y,
                        grid.fontSize, TextAlign::Right, false);
        engine.pumpMessages();
        y += grid.rowStep;
    }
}

} // namespace

SummaryCrossTable summaryCrossTable(DataOps& data, const DivisionRecord& division) {
    // The first 30 teams in table order, then sorted by name.
    std::vector<std::uint32_t> ids;
    std::vector<std::string> names;
    TeamRecord team;
    // The size is tested before the next team is read, so the loop stops at 30 teams or at the end
    // of the division's list. The limit also keeps each column index inside the fixed array of a
    // row.
    for (std::uint32_t i = 0;
         ids.size() < SummaryCrossTable::kMaxTeams && data.getTeam(i, team, division.teamsStack); ++i) {
        const std::uint32_t id = team.id; // a packed field: copied, never bound to a reference
        ids.push_back(id);
        names.emplace_back(textOf(team.name));
    }
    // Positions are sorted rather than names, so that ids and names can be rearranged alike. Names
    // "B", "A" with ids 7, 3 give the order 1, 0, and so "A", "B" with 3, 7. Teams of equal name
    // keep their table order.
    std::vector<std::size_t> order(ids.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return lstrcmpA(names[a].c_str(), names[b].c_str()) < 0;
    });
    SummaryCrossTable table;
    std::vector<std::uint32_t> slotIds;
    for (std::size_t i : order) {
        table.names.push_back(names[i]);
        slotIds.push_back(ids[i]);
    }
    // New cells start with played false, so a pairing that no fixture fills prints as "-".
    table.at.resize(slotIds.size());
    // An id that is not in the table yields slotIds.size(), which the fixture loop takes as "not
    // one of these teams".
    const auto slotOf = [&](std::uint32_t id) {
        return static_cast<std::size_t>(std::find(slotIds.begin(), slotIds.end(), id) - slotIds.begin());
    };

    // Every fixture of the league's match days, in date order. Reading a day's fixtures selects
    // the day, so the current one is selected again afterwards.
    const PackedDate currentDay = data.currentMatchDay();
    MatchDayRecord matchDay;
    FixtureRecord fixture;
    for (std::uint32_t m = 0; data.getMatchDay(m, matchDay); ++m) {
        const PackedDate date = matchDay.date;
        for (std::uint32_t f = 0; data.getFixture(date, f, fixture); ++f) {
            if (fixture.status != 1) continue;
            const std::size_t home = slotOf(fixture.homeTeam);
            const std::size_t away = slotOf(fixture.awayTeam);
            // The match days cover the whole league, so this drops the fixtures of other divisions
            // and of teams past the first 30.
            if (home >= slotIds.size() || away >= slotIds.size()) continue;
            table.at[home][away] = {true, fixture.homeGoals, fixture.awayGoals, DateClass::month(date),
                                    DateClass::day(date)};
        }
    }
    // A date of 0 means that no day was current, so there is nothing to select again.
    if (currentDay != 0) data.selectMatchDay(currentDay);
    return table;
}

std::string summaryCellText(const SummaryCrossTable& table, std::size_t row, std::size_t column, bool dates) {
    // Tested before the cell is read, so the diagonal shows "+++" whatever it holds. Elsewhere row
    // and column are not interchangeable: the return match sits in the mirrored cell.
    if (row == column) return "+++";
    const SummaryCrossTable::Match& match = table.at[row][column];
    if (!match.played) return "-";
    char text[32];
    if (dates)
        std::snprintf(text, sizeof text, "%02d.%02d", match.month, match.day);
    else
        std::snprintf(text, sizeof text, "%d-%d", match.homeGoals, match.awayGoals);
    return text;
}

PrintReport summaryPrint(DataOps& data) {
    // First and last page both start as the current division's page, so that one page is proposed.
    // The report holds data by reference, so data must outlive it.
    const int page = currentDivisionPage(data);
    PrintReport report{kTitle, page, page, [&data](PrtDlg& engine) {
                           // Zeroed because the result of findLeague is not checked: both window
                           // dates are 0 if it fills nothing in.
                           LeagueRecord league{};
                           data.findLeague(data.currentLeague(), &league);
                           DivisionRecord division;
                           for (std::uint32_t i = 0; !engine.aborted() && data.getDivision(i, division);
                                ++i) {
                               const std::int32_t number = static_cast<std::int32_t>(i) + 1;
                               engine.beginPage(kTitle, number);
                               engine.text(textOf(division.name), 500, -30, 14, TextAlign::Centre, true);
                               // Page numbers are division positions plus 1, so the loop begins
                               // and ends a page for divisions outside the range as well. Only the
                               // costly part, a walk through the league's fixtures, is skipped for
                               // them.
                               if (number >= engine.firstPage() && number <= engine.lastPage()) {
                                   const SummaryCrossTable table = summaryCrossTable(data, division);
                                   drawBlock(engine, table, 0);
                                   drawBlock(engine, table, 1);
                                   engine.text(DateClass::longText(league.windowStart), 480, kFooter, 8,
                                               TextAlign::Right, false);
                                   engine.text("<->", 500, kFooter, 8, TextAlign::Centre, false);
                                   engine.text(DateClass::longText(league.windowEnd), 520, kFooter, 8,
                                               TextAlign::Left, true);
                                   engine.text("(Home Team On Left - Away Team Across Top)", 500, 990, 8,
                                               TextAlign::Centre, false);
                               }
                               engine.endPage();
                           }
                       }};
    report.pageCount = static_cast<std::int32_t>(data.divisionCount());
    return report;
}

} // namespace goalvane
