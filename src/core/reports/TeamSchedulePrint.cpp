#include "reports/TeamSchedulePrint.h"

#include "print/PrtDlg.h"
#include "schedule/Scheduler.h"
#include "store/DateClass.h"

#include <memory>
#include <string>

namespace goalvane {

namespace {

constexpr const char* kTitle = "Team Schedule";

void drawMatch(PrtDlg& engine, const Scheduler& scheduler, bool multiRound, int week, bool home,
               const std::string& opponent) {
    const std::int32_t y = 20 * week + 50;
    const PackedDate date = scheduler.weekDate(week);
    std::string when = date != 0 ? DateClass::longText(date) : "???";
    if (multiRound) when += "   (" + std::to_string(scheduler.weekRound(week) + 1) + ")";
    engine.text(std::to_string(week), 150, y, 12, TextAlign::Right, false);
    engine.text(home ? "Home" : "Away", 200, y, 12, TextAlign::Left, false);
    engine.text(when, 350, y, 12, TextAlign::Left, false);
    engine.text(opponent, 650, y, 12, TextAlign::Left, false);
}

void drawTeamPage(PrtDlg& engine, const Scheduler& scheduler, bool multiRound, int team) {
    const auto& teams = scheduler.teams();
    const int n = scheduler.teamCount();
    engine.beginPage(kTitle, team + 1);
    engine.text(teams[std::size_t(team)].name, 500, -25, 18, TextAlign::Centre, true);
    engine.text("Fixture", 150, 45, 14, TextAlign::Right, true);
    engine.text("Hm/Aw", 200, 45, 14, TextAlign::Left, true);
    engine.text("Date", 350, 45, 14, TextAlign::Left, true);
    engine.text("Opposing Team", 650, 45, 14, TextAlign::Left, true);
    for (int opponent = 0; opponent < n; ++opponent)
        if (const int week = scheduler.homeWeek(team, opponent))
            drawMatch(engine, scheduler, multiRound, week, true, teams[std::size_t(opponent)].name);
    for (int opponent = 0; opponent < n; ++opponent)
        if (const int week = scheduler.homeWeek(opponent, team))
            drawMatch(engine, scheduler, multiRound, week, false, teams[std::size_t(opponent)].name);
    engine.endPage();
}

} // namespace

PrintReport teamSchedulePrint(const Scheduler& scheduler, int selectedTeam, bool multiRound) {
    const auto schedule = std::make_shared<const Scheduler>(scheduler);
    return {.title = kTitle,
            .firstPage = selectedTeam + 1,
            .lastPage = selectedTeam + 1,
            .drawPages =
                [schedule, multiRound](PrtDlg& engine) {
                    for (int team = 0; team < schedule->teamCount() && !engine.aborted(); ++team) {
                        drawTeamPage(engine, *schedule, multiRound, team);
                        engine.pumpMessages();
                    }
                },
            .pageCount = schedule->teamCount()};
}

} // namespace goalvane
