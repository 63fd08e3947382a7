#include "reports/MatchSchedulePrint.h"

#include "print/PrtDlg.h"
#include "schedule/Scheduler.h"
#include "store/DateClass.h"

#include <cstdio>
#include <memory>

namespace goalvane {

namespace {

constexpr const char* kTitle = "Match Schedule";
constexpr std::int32_t kDownTheColumns = 3150; // 315 degrees: the opponents' names run down to the right
constexpr std::int32_t kFirstColumn = 200;
constexpr std::int32_t kColumnStep = 33;
constexpr std::int32_t kRowStep = 15;
constexpr std::int32_t kSmall = 6;

enum class Cells { WeekNumber, FixtureDate };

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

void drawTable(PrtDlg& engine, const Scheduler& scheduler, Cells cells, std::int32_t top) {
    const int n = scheduler.teamCount();
    const auto& teams = scheduler.teams();
    engine.setEscapement(0);
    engine.text(cells == Cells::WeekNumber ? "Week Number" : "Fixture Date", 500, top, 10, TextAlign::Centre,
                true);
    engine.setEscapement(kDownTheColumns);
    for (int i = 0; i < n; ++i)
        engine.text(teams[std::size_t(i)].name, kFirstColumn + kColumnStep * i, top + 100, kSmall,
                    TextAlign::Right, false);
    engine.setEscapement(0);
    for (int h = 0; h < n && !engine.aborted(); ++h) {
        const std::int32_t y = top + 115 + kRowStep * h;
        engine.text(teams[std::size_t(h)].name, 150, y, kSmall, TextAlign::Right, false);
        for (int a = 0; a < n; ++a)
            engine.text(cellText(scheduler, cells, h, a), kFirstColumn + kColumnStep * a, y, kSmall,
                        TextAlign::Right, false);
        engine.pumpMessages();
    }
}

} // namespace

PrintReport matchSchedulePrint(const Scheduler& scheduler, const std::string& divisionName) {
    const auto schedule = std::make_shared<const Scheduler>(scheduler);
    return {.title = kTitle,
            .firstPage = 1,
            .lastPage = 999,
            .drawPages =
                [schedule, divisionName](PrtDlg& engine) {
                    engine.beginPage(kTitle, 1);
                    engine.text(divisionName, 500, -30, 18, TextAlign::Centre, true);
                    drawTable(engine, *schedule, Cells::WeekNumber, 50);
                    drawTable(engine, *schedule, Cells::FixtureDate, 550);
                    engine.endPage();
                },
            .pageCount = 1};
}

} // namespace goalvane
