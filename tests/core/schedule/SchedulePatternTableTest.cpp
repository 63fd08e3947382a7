// The pattern table that the build makes from resources/schedule with sched.
#include "schedule/SchedulePattern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#ifndef GOALVANE_SCHEDULE_PATTERN_FILE
#error "GOALVANE_SCHEDULE_PATTERN_FILE names the built pattern table"
#endif

namespace goalvane {
namespace {

const SchedulePattern& table() {
    static const std::optional<SchedulePattern> pattern = readSchedulePattern(GOALVANE_SCHEDULE_PATTERN_FILE);
    if (!pattern) ADD_FAILURE() << "cannot read " << GOALVANE_SCHEDULE_PATTERN_FILE;
    static const SchedulePattern empty{};
    return pattern ? *pattern : empty;
}

using HomeWeeks = std::vector<std::vector<int>>; // [home][away] -> week

// The season as the scheduler lays it out: the file's first meetings (odd weeks) and their returns.
HomeWeeks season(int teams) {
    HomeWeeks weeks(teams, std::vector<int>(teams, 0));
    for (int home = 0; home < teams; ++home)
        for (int away = 0; away < teams; ++away) {
            const int week = table().homeWeek(teams, home, away);
            if (week % 2 == 1) {
                weeks[home][away] = week;
                weeks[away][home] = returnWeek(teams, week);
            }
        }
    return weeks;
}

// One character per week 1..2n-2: H when the team is at home that week, else A.
std::string homeAwayPattern(const HomeWeeks& weeks, int team) {
    const int teams = int(weeks.size());
    std::string pattern(2 * teams - 2, 'A');
    for (int week : weeks[team])
        if (week > 0) pattern[week - 1] = 'H';
    return pattern;
}

int longestRun(const std::string& pattern, char side) {
    int longest = 0;
    int run = 0;
    for (char c : pattern) {
        run = c == side ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

TEST(SchedulePatternTable, IsBuiltAt37800Bytes) {
    EXPECT_EQ(std::filesystem::file_size(GOALVANE_SCHEDULE_PATTERN_FILE), 37800u);
    EXPECT_TRUE(readSchedulePattern(GOALVANE_SCHEDULE_PATTERN_FILE));
}

TEST(SchedulePatternTable, FirstMeetingsFormOneRoundRobinInTheOddWeeks) {
    for (int teams = 4; teams <= 30; teams += 2) {
        SCOPED_TRACE(teams);
        std::vector<std::vector<int>> played(teams, std::vector<int>(2 * teams - 2, 0));
        for (int home = 0; home < teams; ++home)
            for (int away = home + 1; away < teams; ++away) {
                const int there = table().homeWeek(teams, home, away);
                const int back = table().homeWeek(teams, away, home);
                const bool firstThere = there % 2 == 1 && there <= 2 * teams - 3;
                const bool firstBack = back % 2 == 1 && back <= 2 * teams - 3;
                ASSERT_NE(firstThere, firstBack) << home << " v " << away;
                const int week = firstThere ? there : back;
                ++played[home][week - 1];
                ++played[away][week - 1];
            }
        for (int team = 0; team < teams; ++team)
            for (int week = 1; week <= 2 * teams - 3; week += 2)
                EXPECT_EQ(played[team][week - 1], 1) << "team " << team << " week " << week;
    }
}

TEST(SchedulePatternTable, EveryTeamPlaysOnceEachWeekWithTheReturnsPlaced) {
    for (int teams = 4; teams <= 30; teams += 2) {
        SCOPED_TRACE(teams);
        const HomeWeeks weeks = season(teams);
        for (int team = 0; team < teams; ++team) {
            std::vector<int> played(2 * teams - 2, 0);
            for (int other = 0; other < teams; ++other) {
                if (other == team) continue;
                ASSERT_GT(weeks[team][other], 0);
                ++played[weeks[team][other] - 1];
                ++played[weeks[other][team] - 1];
            }
            EXPECT_EQ(std::count(played.begin(), played.end(), 1), 2 * teams - 2) << "team " << team;
        }
    }
}

TEST(SchedulePatternTable, NoTeamPlaysThreeHomeOrThreeAwayInARowFromSixTeams) {
    for (int teams = 6; teams <= 30; teams += 2) {
        const HomeWeeks weeks = season(teams);
        for (int team = 0; team < teams; ++team) {
            const std::string pattern = homeAwayPattern(weeks, team);
            EXPECT_LE(longestRun(pattern, 'H'), 2) << teams << " teams, team " << team << ": " << pattern;
            EXPECT_LE(longestRun(pattern, 'A'), 2) << teams << " teams, team " << team << ": " << pattern;
        }
    }
}

// With four teams the first three weeks hold every pairing once and the last three mirror them, so a
// team with two home or two away matches in the first three plays three in a row somewhere; at least
// two teams have such a first half. The table keeps it to those two, one run each.
TEST(SchedulePatternTable, FourTeamsHaveTheFewestRunsOfThree) {
    const HomeWeeks weeks = season(4);
    int homeRuns = 0;
    int awayRuns = 0;
    for (int team = 0; team < 4; ++team) {
        const std::string pattern = homeAwayPattern(weeks, team);
        EXPECT_LE(longestRun(pattern, 'H'), 3) << pattern;
        EXPECT_LE(longestRun(pattern, 'A'), 3) << pattern;
        homeRuns += longestRun(pattern, 'H') == 3;
        awayRuns += longestRun(pattern, 'A') == 3;
        EXPECT_LE((longestRun(pattern, 'H') == 3) + (longestRun(pattern, 'A') == 3), 1) << pattern;
    }
    EXPECT_EQ(homeRuns + awayRuns, 2);
}

} // namespace
} // namespace goalvane
