#include "reports/DivisionReportPrint.h"

#include "league/DataOps.h"
#include "league/FixedText.h"
#include "print/PrtDlg.h"
#include "reports/DivisionTable.h"
#include "store/DateClass.h"

namespace goalvane {
namespace {

constexpr char kTitle[] = "Division Report";

// A team's name has the room from x 28 to short of the first column's rule at 280.
constexpr std::int32_t kNameRoom = 277 - 28;

// Gives the right edge of a column's text, two units short of the rule that starts the next
// column: column 0 lies between the rules at 280 and 340 and its text ends at 338.
std::int32_t columnX(int column) {
    return 338 + 60 * column;
}

void drawDivision(PrtDlg& engine, DataOps& data, const DivisionRecord& division,
                  const MainTableConfig& config, int page, const LeagueRecord& league) {
    engine.beginPage(kTitle, 0);
    if (!engine.pageInRange()) {
        engine.endPage();
        return;
    }
    const DivisionTable table = divisionTable(data, division, config, page);
    engine.text(textOf(division.name), 500, 0, 14, TextAlign::Centre, true);
    engine.text(table.legend1, 490, 50, 10, TextAlign::Centre, true);
    engine.text(table.legend2, 790, 50, 10, TextAlign::Centre, true);
    engine.line(0, 68, 1000, 68, 3);
    engine.line(0, 83, 1000, 83, 3);
    engine.text("#", 22, 70, 8, TextAlign::Right, true);
    engine.text("Team", 28, 70, 8, TextAlign::Left, true);
    for (int column = 0; column < kTableColumns; ++column)
        engine.text(table.titles[column], columnX(column), 70, 8, TextAlign::Right, true);

    std::int32_t y = 85;
    int number = 0;
    for (const DivisionTableRow& row : table.rows) {
        if (engine.aborted()) return;
        engine.text(std::to_string(++number), 22, y, 8, TextAlign::Right, false);
        engine.fittedText(row.name, 28, y, 8, TextAlign::Left, false, engine.pixelsAcross(kNameRoom));
        for (int column = 0; column < kTableColumns; ++column)
            engine.text(row.cells[column], columnX(column), y, 8, TextAlign::Right, false);
        engine.line(0, y - 2, 1000, y - 2, 1);
        engine.pumpMessages();
        y += 16;
    }

    engine.line(0, y - 2, 1000, y - 2, 3);
    const std::int32_t bottom = y + 14;
    engine.line(0, 68, 0, bottom, 3);
    engine.line(1000, 68, 1000, bottom, 3);
    engine.line(25, 68, 25, bottom, 3);
    engine.line(0, bottom, 1000, bottom, 3);
    engine.text("Totals", 28, y, 8, TextAlign::Left, true);
    for (int column = 0; column < kTableColumns; ++column) {
        engine.text(table.totals[column], columnX(column), y, 8, TextAlign::Right, true);
        engine.line(280 + 60 * column, 68, 280 + 60 * column, bottom, 1);
    }

    engine.text("Start Date:", 490, y + 40, 10, TextAlign::Right, true);
    engine.text(DateClass::longText(league.windowStart), 510, y + 40, 10, TextAlign::Left, true);
    engine.text("End Date:", 490, y + 60, 10, TextAlign::Right, true);
    engine.text(DateClass::longText(league.windowEnd), 510, y + 60, 10, TextAlign::Left, true);
    engine.endPage();
}

} // namespace

PrintReport divisionReportPrint(DataOps& data) {
    const int page = currentDivisionPage(data);
    // The callback keeps a reference to data, so data must outlive the report. The current
    // division's page serves as both first and last page and is fixed now, not when the report
    // runs.
    PrintReport report{kTitle, page, page, [&data](PrtDlg& engine) {
                           MainTableConfig config;
                           data.getTableConfig(config);
                           const int tablePage = reportTablePage(config);
                           LeagueRecord league{};
                           data.findLeague(data.currentLeague(), &league);
                           DivisionRecord division;
                           for (std::uint32_t i = 0; !engine.aborted() && data.getDivision(i, division); ++i)
                               drawDivision(engine, data, division, config, tablePage, league);
                       }};
    report.pageCount = static_cast<std::int32_t>(data.divisionCount());
    return report;
}

} // namespace goalvane
