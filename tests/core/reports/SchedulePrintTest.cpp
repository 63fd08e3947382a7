#include "base/Progress.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "print/PrtDlg.h"
#include "reports/MatchSchedulePrint.h"
#include "reports/SchedulePrint.h"
#include "reports/TeamSchedulePrint.h"
#include "schedule/ScheduleSession.h"
#include "store/DateClass.h"
#include "support/FakePrompter.h"
#include "support/RecordingDevice.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace goalvane {
namespace {

using test::FakePrompter;
using test::RecordedCall;
using test::RecordingDevice;

constexpr PackedDate kWeekOne = packDate(2024, 8, 10);

// Four teams' first meetings: week 1 0-1 and 2-3, week 3 0-2 and 3-1, week 5 3-0 and 1-2; the
// return matches fall in weeks 4, 6 and 2.
SchedulePattern fourTeamPattern() {
    std::string bytes(kSchedulePatternFileSize, '0');
    const struct {
        int home, away;
        const char* week;
    } cells[] = {{0, 1, "001"}, {2, 3, "001"}, {0, 2, "003"}, {3, 1, "003"}, {3, 0, "005"}, {1, 2, "005"}};
    for (const auto& c : cells)
        bytes.replace(std::size_t(c.home * kSchedulePatternRowSize + c.away * 3), 3, c.week);
    return *parseSchedulePattern(bytes);
}

// Three teams and the dummy "---", which sorts first: ---, Ash, Elm, Fir. Week 1 has a date in
// round 2.
Scheduler threeTeams() {
    Scheduler scheduler;
    scheduler.setTeams({{7, "Fir"}, {8, "Ash"}, {9, "Elm"}});
    scheduler.loadPattern(fourTeamPattern());
    scheduler.setWeekDate(1, kWeekOne, 2);
    return scheduler;
}

PrinterChoice choiceOf(PrintDevice& device, int first, int last) {
    return {.chosen = true, .device = &device, .firstPage = first, .lastPage = last, .deviceName = "Laser"};
}

// The text calls at (x, y), in order.
std::vector<std::string> textsAt(const RecordingDevice& device, int x, int y) {
    std::vector<std::string> found;
    for (const RecordedCall& call : device.texts())
        if (call.x1 == x && call.y1 == y) found.push_back(call.text);
    return found;
}

int points(const RecordedCall& call) {
    return call.font.heightPixels * 72 / RecordingDevice::kMetrics.dpiY;
}

TEST(MatchSchedulePrint, OnePageOfTwoCrossTablesUnderTheDivisionsName) {
    RecordingDevice device;
    FakePrompter prompter;
    const PrintReport report = matchSchedulePrint(threeTeams(), "Premier");
    EXPECT_EQ(report.title, "Match Schedule");
    EXPECT_EQ(report.firstPage, 1);
    EXPECT_EQ(report.lastPage, 999);
    ASSERT_TRUE(runPrintJob(choiceOf(device, report.firstPage, report.lastPage), report, prompter, nullptr));
    EXPECT_TRUE(prompter.asked.empty());
    EXPECT_EQ(device.count(RecordedCall::BeginPage), 1);
    ASSERT_NE(device.findText("Match Schedule"), nullptr); // the page header's title

    const RecordedCall* division = device.findText("Premier");
    ASSERT_NE(division, nullptr);
    EXPECT_EQ(division->x1, 500);
    EXPECT_EQ(division->y1, -30);
    EXPECT_EQ(division->align, TextAlign::Centre);
    EXPECT_TRUE(division->font.bold);
    EXPECT_EQ(points(*division), 18);

    for (const auto& [heading, top] : {std::pair{"Week Number", 50}, std::pair{"Fixture Date", 550}}) {
        const std::vector<std::string> headings = textsAt(device, 500, top);
        ASSERT_EQ(headings.size(), 1u) << heading;
        EXPECT_EQ(headings[0], heading);
        // The opponents' names run down at 315 degrees over their columns; the stand-in has
        // neither a column nor a row.
        const char* const names[] = {"Ash", "Elm", "Fir"};
        for (int i = 0; i < 3; ++i) {
            const std::vector<std::string> at = textsAt(device, 200 + 33 * i, top + 100);
            ASSERT_EQ(at.size(), 1u);
            EXPECT_EQ(at[0], names[i]);
        }
        // Row 0 (Ash): at home to Elm in week 5 and to Fir in week 6; row 1 (Elm): at home to
        // Ash in week 2 and to Fir in week 1, the only dated week; "+++" on the diagonal.
        EXPECT_EQ(textsAt(device, 150, top + 115), std::vector<std::string>{"Ash"});
        EXPECT_EQ(textsAt(device, 200, top + 115), std::vector<std::string>{"+++"});
        const bool weeks = top == 50;
        EXPECT_EQ(textsAt(device, 233, top + 115), std::vector<std::string>{weeks ? "5" : "???"});
        EXPECT_EQ(textsAt(device, 266, top + 115), std::vector<std::string>{weeks ? "6" : "???"});
        EXPECT_EQ(textsAt(device, 200, top + 130), std::vector<std::string>{weeks ? "2" : "???"});
        EXPECT_EQ(textsAt(device, 233, top + 130), std::vector<std::string>{"+++"});
        EXPECT_EQ(textsAt(device, 266, top + 130), std::vector<std::string>{weeks ? "1" : "10.08"});
        EXPECT_TRUE(textsAt(device, 150, top + 160).empty());
    }
    EXPECT_EQ(device.findText("---"), nullptr);
    int downward = 0;
    for (const RecordedCall& call : device.texts()) {
        if (call.font.escapement == 3150) {
            ++downward;
            EXPECT_EQ(points(call), 6);
            EXPECT_EQ(call.align, TextAlign::Right);
        }
    }
    EXPECT_EQ(downward, 6);
}

TEST(TeamSchedulePrint, APagePerTeamWithTheSelectedTeamsPageProposed) {
    const Scheduler scheduler = threeTeams();
    // Ash, the second of the schedule after the stand-in, has the first page.
    const PrintReport report = teamSchedulePrint(scheduler, 1, true);
    EXPECT_EQ(report.title, "Team Schedule");
    EXPECT_EQ(report.firstPage, 1);
    EXPECT_EQ(report.lastPage, 1);
    EXPECT_EQ(report.pageCount, 3);
    EXPECT_EQ(teamSchedulePrint(scheduler, 3, true).firstPage, 3);
    EXPECT_EQ(teamSchedulePrint(scheduler, 0, true).firstPage, 1); // the stand-in: the next team's

    RecordingDevice all;
    FakePrompter prompter;
    ASSERT_TRUE(runPrintJob(choiceOf(all, 1, 999), report, prompter, nullptr));
    EXPECT_EQ(all.count(RecordedCall::BeginPage), 3); // no page for the stand-in
    EXPECT_EQ(all.findText("---"), nullptr);

    RecordingDevice one;
    ASSERT_TRUE(runPrintJob(choiceOf(one, report.firstPage, report.lastPage), report, prompter, nullptr));
    ASSERT_EQ(one.count(RecordedCall::BeginPage), 1);
    EXPECT_NE(one.findText("Page: 1"), nullptr);
    EXPECT_EQ(textsAt(one, 500, -25), std::vector<std::string>{"Ash"});
    EXPECT_EQ(textsAt(one, 150, 45), std::vector<std::string>{"Fixture"});
    EXPECT_EQ(textsAt(one, 650, 45), std::vector<std::string>{"Opposing Team"});
    // Ash: byes in weeks 4 and 1 (against the stand-in), at home to Elm and Fir in weeks 5 and 6,
    // away at Elm and Fir in weeks 2 and 3: each at the line of its week, the home matches drawn
    // first.
    const struct {
        int week;
        const char* side;
        std::vector<std::string> opponent;
    } lines[] = {{4, "bye", {}}, {5, "Home", {"Elm"}}, {6, "Home", {"Fir"}},
                 {1, "bye", {}}, {2, "Away", {"Elm"}}, {3, "Away", {"Fir"}}};
    for (const auto& line : lines) {
        const int y = 20 * line.week + 50;
        EXPECT_EQ(textsAt(one, 150, y), std::vector<std::string>{std::to_string(line.week)});
        EXPECT_EQ(textsAt(one, 200, y), std::vector<std::string>{line.side});
        EXPECT_EQ(textsAt(one, 650, y), line.opponent);
    }
    EXPECT_EQ(textsAt(one, 350, 70), std::vector<std::string>{DateClass::longText(kWeekOne) + "   (3)"});
    EXPECT_EQ(textsAt(one, 350, 90), std::vector<std::string>{"???   (1)"});
    std::vector<std::string> sides;
    for (const RecordedCall& call : one.texts())
        if (call.x1 == 200 && call.y1 > 45) sides.push_back(call.text);
    EXPECT_EQ(sides, (std::vector<std::string>{"bye", "Home", "Home", "bye", "Away", "Away"}));

    RecordingDevice single;
    ASSERT_TRUE(
        runPrintJob(choiceOf(single, 1, 1), teamSchedulePrint(scheduler, 1, false), prompter, nullptr));
    EXPECT_EQ(textsAt(single, 350, 70), std::vector<std::string>{DateClass::longText(kWeekOne)});
}

TEST(SchedulePrint, FollowsTheDisplayAndRefusesFewerThanFourTeams) {
    DataOps db;
    test::addLeague(db, "League");
    const std::uint32_t division = test::addDivision(db, "Two").id;
    db.selectDivision(division);
    for (const char* name : {"Ash", "Elm", "Fir"}) test::addTeam(db, division, name);
    ScheduleSession session(db, fourTeamPattern());
    NoProgress quiet;
    FakePrompter prompter;
    session.start(quiet, prompter);
    ASSERT_TRUE(schedulePrint(session, "Two", false));
    EXPECT_EQ(schedulePrint(session, "Two", false)->title, "Match Schedule");
    session.setDisplay(ScheduleDisplay::Teams);
    session.select(3);
    const std::optional<PrintReport> teams = schedulePrint(session, "Two", false);
    ASSERT_TRUE(teams);
    EXPECT_EQ(teams->title, "Team Schedule");
    EXPECT_EQ(teams->firstPage, 3); // Fir, the third team (the stand-in has no page)

    TeamRecord fir{};
    db.getFirstTeam(fir);
    db.deleteTeam(fir.id);
    ScheduleSession two(db, fourTeamPattern());
    two.start(quiet, prompter);
    EXPECT_FALSE(schedulePrint(two, "Two", false));
}

} // namespace
} // namespace goalvane
