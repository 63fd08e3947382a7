#include "reports/MatchSchedulePrint.h"

#include "print/PrtDlg.h"
#include "reports/CrossTableNames.h"
#include "reports/CrossTablePrintGrid.h"
#include "reports/SchedulePrint.h"
#include "schedule/Scheduler.h"
#include "store/DateClass.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace goalvane {

namespace {

constexpr const char* kTitle = "Match Schedule";
constexpr std::int32_t kDownTheColumns = 3150; // 315 degrees: the opponents' names run down to the right

enum class Cells { WeekNumber, FixtureDate };

// The week is looked up first because the date hangs on it: week 0 ends in "+++" before any date
// is asked for. Dates go day first, so 16 August reads "16.08".
std::string cellText(const Scheduler& scheduler, Cells cells, int home, int away) {
    const int week = scheduler.homeWeek(home, away);
    if (week == 0) return "+++";
    char text[16];
    if (cells == Cells::WeekNumber) {
        std::snprintf(text, sizeof text, "%d", week);
        return text;
    }
    const PackedDate date = scheduler.weekDate(week);
    if (date == 0) return "???";
    std::snprintf(text, sizeof text, "%02d.%02d", DateClass::day(date), DateClass::month(date));
    return text;
}

// The table with its top at y = top, its rows clear of what lies below it at bottom.
void drawTable(PrtDlg& engine, const Scheduler& scheduler, Cells cells, std::int32_t top,
               std::int32_t bottom) {
    const std::vector<int> shown = printedTeams(scheduler);
    const int n = static_cast<int>(shown.size());
    const CrossTableGrid grid = CrossTableGrid::fitting(n, bottom - (top + 115));
    const auto name = [&](int k) -> const std::string& {
        return scheduler.teams()[std::size_t(shown[std::size_t(k)])].name;
    };
    engine.setEscapement(0);
    engine.text(cells == Cells::WeekNumber ? "Week Number" : "Fixture Date", 500, top, 10, TextAlign::Centre,
                true);
    engine.setEscapement(kDownTheColumns);
    for (int k = 0; k < n; ++k) printColumnHead(engine, name(k), grid.column(k), top + 100, grid.fontSize, top + 20);
    engine.setEscapement(0);
    for (int row = 0; row < n && !engine.aborted(); ++row) {
        const std::int32_t y = top + 115 + grid.rowStep * row;
        printRowName(engine, name(row), y, grid.fontSize);
        for (int k = 0; k < n; ++k)
            engine.text(cellText(scheduler, cells, shown[std::size_t(row)], shown[std::size_t(k)]),
                        grid.column(k), y, grid.fontSize, TextAlign::Right, false);
        engine.pumpMessages();
    }
}

} // namespace

PrintReport matchSchedulePrint(const Scheduler& scheduler, const std::string& divisionName) {
    // The drawing function holds this copy through a shared pointer, so copying the report doesn't
    // copy the schedule again.
    const auto schedule = std::make_shared<const Scheduler>(scheduler);
    return {.title = kTitle,
            .firstPage = 1,
            .lastPage = 999,
            .drawPages =
                [schedule, divisionName](PrtDlg& engine) {
                    engine.beginPage(kTitle, 1);
                    engine.text(divisionName, 500, -30, 18, TextAlign::Centre, true);
                    drawTable(engine, *schedule, Cells::WeekNumber, 50, 550);
                    drawTable(engine, *schedule, Cells::FixtureDate, 550, 1000);
                    engine.endPage();
                },
            .pageCount = 1};
}

} // namespace goalvane
