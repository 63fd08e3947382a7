#include "reports/TeamSchedulePrint.h"

#include "print/PrtDlg.h"
#include "reports/SchedulePrint.h"
#include "schedule/Scheduler.h"
#include "store/DateClass.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace goalvane {

namespace {

constexpr const char* kTitle = "Team Schedule";
constexpr std::int32_t kFirstLine = 70; // week 1's line, below the column heads
constexpr std::int32_t kLineStep = 20;  // in 12 points: 46 weeks (24 teams) fit the page
constexpr std::int32_t kPageBottom = 1000;

// The line steps and font of a team's page: the full step while the season's weeks fit, else a
// step that fits them all on the page, the font scaled along.
struct Lines {
    std::int32_t step = kLineStep;
    std::int32_t fontSize = 12;

    explicit Lines(int weeks) {
        if (weeks > 0) step = std::min(kLineStep, (kPageBottom - kFirstLine) / weeks);
        fontSize = std::max(5, 12 * step / kLineStep);
    }
    std::int32_t y(int week) const { return kFirstLine + step * (week - 1); }
};

// A match of the week against opponent, or the week's bye when the opponent is the stand-in.
void drawMatch(PrtDlg& engine, const Scheduler& scheduler, const Lines& lines, bool multiRound, int week,
               bool home, int opponent) {
    const std::int32_t y = lines.y(week);
    const PackedDate date = scheduler.weekDate(week);
    std::string when = date != 0 ? DateClass::longText(date) : "???";
    if (multiRound) when += "   (" + std::to_string(scheduler.weekRound(week) + 1) + ")";
    const bool bye = isStandIn(scheduler, opponent);
    engine.text(std::to_string(week), 150, y, lines.fontSize, TextAlign::Right, false);
    engine.text(bye ? "bye" : home ? "Home" : "Away", 200, y, lines.fontSize, TextAlign::Left, false);
    engine.text(when, 350, y, lines.fontSize, TextAlign::Left, false);
    if (!bye)
        engine.fittedText(scheduler.teams()[std::size_t(opponent)].name, 650, y, lines.fontSize, TextAlign::Left,
                          false, engine.pixelsAcross(1000 - 650)); // to the printable area's edge
}

void drawTeamPage(PrtDlg& engine, const Scheduler& scheduler, bool multiRound, int team, int page) {
    const int n = scheduler.teamCount();
    const Lines lines(scheduler.weekCount());
    engine.beginPage(kTitle, page);
    engine.text(scheduler.teams()[std::size_t(team)].name, 500, -25, 18, TextAlign::Centre, true);
    engine.text("Fixture", 150, 45, 14, TextAlign::Right, true);
    engine.text("Hm/Aw", 200, 45, 14, TextAlign::Left, true);
    engine.text("Date", 350, 45, 14, TextAlign::Left, true);
    engine.text("Opposing Team", 650, 45, 14, TextAlign::Left, true);
    for (int opponent = 0; opponent < n; ++opponent)
        if (const int week = scheduler.homeWeek(team, opponent))
            drawMatch(engine, scheduler, lines, multiRound, week, true, opponent);
    for (int opponent = 0; opponent < n; ++opponent)
        if (const int week = scheduler.homeWeek(opponent, team))
            drawMatch(engine, scheduler, lines, multiRound, week, false, opponent);
    engine.endPage();
}

} // namespace

PrintReport teamSchedulePrint(const Scheduler& scheduler, int selectedTeam, bool multiRound) {
    const auto schedule = std::make_shared<const Scheduler>(scheduler);
    const std::vector<int> teams = printedTeams(scheduler);
    // The selected team's page; the stand-in's selection proposes the next team's.
    const int selectedPage =
        std::min<int>(int(std::lower_bound(teams.begin(), teams.end(), selectedTeam) - teams.begin()) + 1,
                      int(teams.size()));
    return {.title = kTitle,
            .firstPage = selectedPage,
            .lastPage = selectedPage,
            .drawPages =
                [schedule, teams, multiRound](PrtDlg& engine) {
                    for (std::size_t page = 0; page < teams.size() && !engine.aborted(); ++page) {
                        drawTeamPage(engine, *schedule, multiRound, teams[page], int(page) + 1);
                        engine.pumpMessages();
                    }
                },
            .pageCount = int(teams.size())};
}

} // namespace goalvane
