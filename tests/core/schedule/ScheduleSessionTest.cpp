#include "schedule/ScheduleSession.h"

#include "base/Progress.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "schedule/ScheduleBars.h"
#include "schedule/ScheduleListItems.h"
#include "store/DateClass.h"
#include "support/FakePrompter.h"
#include "support/TempDir.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#ifndef GOALVANE_SCHEDULE_PATTERN_FILE
#error "GOALVANE_SCHEDULE_PATTERN_FILE names the built pattern table"
#endif

namespace goalvane {
namespace {

constexpr PackedDate kDay = packDate(2024, 8, 10);

using test::FakePrompter;

// A league of two divisions: five teams (scheduled with the dummy) and four.
class SessionLeague : public testing::Test {
protected:
    void SetUp() override {
        test::addLeague(db, "League");
        four = division("Four", {"Oak", "Pine", "Yew", "Larch"});
        five = division("Five", {"Fir", "Ash", "Elm", "Birch", "Cedar"});
        const std::optional<SchedulePattern> table = readSchedulePattern(GOALVANE_SCHEDULE_PATTERN_FILE);
        ASSERT_TRUE(table);
        pattern = *table;
    }

    std::uint32_t division(const std::string& name, const std::vector<std::string>& teams) {
        const std::uint32_t id = test::addDivision(db, name).id;
        db.selectDivision(id);
        for (const std::string& team : teams) test::addTeam(db, id, team);
        return id;
    }

    std::size_t fixturesOn(PackedDate date) {
        FixtureRecord f{};
        std::uint32_t count = 0;
        while (db.getFixture(date, count, f)) ++count;
        return count;
    }

    DataOps db;
    SchedulePattern pattern;
    std::uint32_t four = 0, five = 0;
    NoProgress quiet;
};

TEST_F(SessionLeague, OpensOnlyOnAWholePatternFileInTheHomeDirectory) {
    const test::TempDir dir;
    const std::string file = dir.file(kSchedulePatternFileName);
    EXPECT_EQ(ScheduleSession::open(db, dir.path()), nullptr); // missing

    const std::string table = test::readFile(GOALVANE_SCHEDULE_PATTERN_FILE);
    test::writeFile(file, table.substr(0, table.size() - 1));
    EXPECT_EQ(ScheduleSession::open(db, dir.path() + "/"), nullptr); // short

    test::writeFile(file, table);
    std::string windowsStyle = dir.path();
    std::replace(windowsStyle.begin(), windowsStyle.end(), '/', '\\');
    const auto session = ScheduleSession::open(db, windowsStyle + "\\");
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->scheduler().teamCount(), 6); // the current division, with the dummy
}

TEST_F(SessionLeague, StartOptimisesAndChecksTheWeeksOnce) {
    ScheduleSession session(db, pattern);
    FakePrompter prompter(ResultNo);
    session.start(quiet, prompter);
    EXPECT_EQ(session.scheduler().weekCount(), 10);
    EXPECT_TRUE(prompter.asked.empty()); // the built table has no week with two matches
    EXPECT_EQ(session.itemCount(), 10);
    session.setDisplay(ScheduleDisplay::Teams);
    EXPECT_EQ(session.itemCount(), 6);
}

TEST_F(SessionLeague, ADivisionChangeOffersTheCommitAndClearsTheWeekDates) {
    ScheduleSession session(db, pattern);
    FakePrompter yes(ResultYes);
    session.start(quiet, yes);
    db.setCurrentRound(3);
    session.setWeekDate(1, kDay);
    session.setWeekDate(11, kDay); // beyond the season: ignored
    EXPECT_EQ(session.scheduler().weekRound(1), 3);
    EXPECT_EQ(session.scheduler().weekDate(11), 0);
    session.select(7);

    session.changeDivision(four, quiet, yes);
    EXPECT_EQ(yes.numbers(), std::vector<int>{1015});
    EXPECT_TRUE(session.committed());
    EXPECT_EQ(fixturesOn(kDay), 2u); // the week's two real matches; the dummy's is not stored
    EXPECT_EQ(db.currentDivision(), four);
    EXPECT_EQ(session.scheduler().teamCount(), 4);
    EXPECT_EQ(session.scheduler().weekDate(1), 0);
    EXPECT_FALSE(session.scheduler().dirty());
    EXPECT_EQ(session.selected(), 5); // the last of the new six weeks

    session.changeDivision(five, quiet, yes); // nothing dated: nothing offered
    EXPECT_EQ(yes.asked.size(), 1u);
}

TEST_F(SessionLeague, DecliningTheCommitLeavesTheDatabaseAndTheOpeningDivisionReturns) {
    {
        ScheduleSession session(db, pattern);
        FakePrompter no(ResultNo);
        session.start(quiet, no);
        session.setWeekDate(2, kDay);
        session.changeDivision(four, quiet, no);
        EXPECT_EQ(no.numbers(), std::vector<int>{1015});
        EXPECT_FALSE(session.committed());
        EXPECT_EQ(db.currentDivision(), four);
    }
    EXPECT_EQ(fixturesOn(kDay), 0u);
    EXPECT_EQ(db.currentDivision(), five);
}

TEST_F(SessionLeague, MatchItemsFollowTheDisplayAndTheSelection) {
    ScheduleSession session(db, pattern);
    FakePrompter prompter(ResultNo);
    session.start(quiet, prompter);
    const Scheduler& scheduler = session.scheduler();
    db.setCurrentRound(1);
    session.setWeekDate(4, kDay);

    session.select(3);
    const std::vector<MatchItem> week = matchItems(session);
    ASSERT_EQ(week.size(), 3u);
    for (const MatchItem& item : week) {
        EXPECT_EQ(item.week, 4);
        EXPECT_EQ(item.round, 2);
        EXPECT_EQ(scheduler.homeWeek(item.home, item.away), 4);
    }

    session.setDisplay(ScheduleDisplay::Teams);
    session.select(2);
    const std::vector<MatchItem> team = matchItems(session);
    ASSERT_EQ(team.size(), 10u);
    for (std::size_t i = 0; i < team.size(); ++i) {
        const bool home = i < 5;
        EXPECT_EQ(home ? team[i].home : team[i].away, 2) << i;
        if (i > 0 && i != 5) {
            EXPECT_LT(home ? team[i - 1].away : team[i - 1].home, home ? team[i].away : team[i].home);
        }
    }
    EXPECT_EQ(weekItemText(scheduler, 4), DateClass::longText(kDay));
    EXPECT_EQ(weekItemText(scheduler, 3), "Fixture 03");
}

TEST(ScheduleBars, CellsAndRunBarsSpanTheWidthAndLongRunsAreRed) {
    EXPECT_EQ(weekCell(100, 10, 0).left, 0);
    EXPECT_EQ(weekCell(100, 10, 0).right, 10);
    EXPECT_EQ(weekCell(95, 10, 9).right, 95);
    EXPECT_EQ(weekCell(95, 10, 3).left, 28);
    EXPECT_EQ(runBar(580, 58, 2, 6).left, 20);
    EXPECT_EQ(runBar(580, 58, 2, 6).right, 60);
    EXPECT_EQ(runBar(100, 0, 0, 3).right, 0); // no season, no bar
    EXPECT_EQ(runBarColour(3), kShortRunColour);
    EXPECT_EQ(runBarColour(4), kLongRunColour);
    EXPECT_EQ(weekScaleLabel(9), 0);
    EXPECT_EQ(weekScaleLabel(10), 1);
}

} // namespace
} // namespace goalvane
