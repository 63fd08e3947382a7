#include "schedule/Scheduler.h"

#include "base/Collation.h"
#include "base/Progress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include <set>
#include <string>
#include <vector>

#ifndef GOALVANE_SCHEDULE_PATTERN_FILE
#error "GOALVANE_SCHEDULE_PATTERN_FILE names the built pattern table"
#endif

namespace goalvane {
namespace {

struct Cell {
    int teams, home, away, week;
};

// A pattern file of zeros with the given cells written in.
SchedulePattern patternWith(const std::vector<Cell>& cells) {
    std::string bytes(kSchedulePatternFileSize, '0');
    for (const Cell& c : cells) {
        const std::size_t offset = std::size_t((c.teams - 4) / 2) * kSchedulePatternBlockSize +
                                   std::size_t(c.home) * kSchedulePatternRowSize + std::size_t(c.away) * 3;
        const std::string text = std::to_string(1000 + c.week).substr(1);
        bytes.replace(offset, 3, text);
    }
    const auto pattern = parseSchedulePattern(bytes);
    EXPECT_TRUE(pattern);
    return pattern ? *pattern : SchedulePattern{};
}

// The pattern table the build makes, with each count's first-leg weeks put into another order
// (round r into round 2r mod (n - 1), n - 1 being odd): still a valid table, now with long runs for
// the optimisation to work on.
SchedulePattern scrambledTable() {
    const std::optional<SchedulePattern> built = readSchedulePattern(GOALVANE_SCHEDULE_PATTERN_FILE);
    EXPECT_TRUE(built) << GOALVANE_SCHEDULE_PATTERN_FILE;
    if (!built) return {};
    std::vector<Cell> cells;
    for (int n = 4; n <= 30; n += 2)
        for (int h = 0; h < n; ++h)
            for (int a = 0; a < n; ++a) {
                const int week = built->homeWeek(n, h, a);
                if (week % 2 == 1) cells.push_back({n, h, a, 2 * ((week / 2 * 2) % (n - 1)) + 1});
            }
    return patternWith(cells);
}

std::vector<ScheduleEntrant> entrants(int count) {
    std::vector<ScheduleEntrant> list;
    for (int i = 0; i < count; ++i) {
        std::string name = "Team ";
        name += char('A' + i / 26);
        name += char('a' + i % 26);
        list.push_back({std::uint32_t(100 + i), name});
    }
    return list;
}

Scheduler scheduled(int count, const SchedulePattern& pattern) {
    Scheduler s;
    s.setTeams(entrants(count));
    s.loadPattern(pattern);
    return s;
}

// Four teams: first meetings in weeks 1, 3 and 5; the file's even cell (1, 0) is overwritten.
SchedulePattern fourTeamPattern() {
    return patternWith(
        {{4, 0, 1, 1}, {4, 2, 3, 1}, {4, 0, 2, 3}, {4, 3, 1, 3}, {4, 3, 0, 5}, {4, 1, 2, 5}, {4, 1, 0, 2}});
}

class RecordingProgress final : public Progress {
public:
    void start(std::string_view t, std::int32_t minimum, std::int32_t maximum) override {
        title = t;
        range = {minimum, maximum};
    }
    void setPosition(std::int32_t value, bool) override { positions.push_back(value); }
    void setTitle(std::string_view) override {}
    void close() override { ++closed; }

    std::string title;
    std::pair<int, int> range{-1, -1};
    std::vector<int> positions;
    int closed = 0;
};

TEST(Scheduler, TeamTableAddsTheDummyForOddCountsAndTakesPartUpToThirty) {
    struct Case {
        int entrants, records, teams, weeks;
    };
    const Case cases[] = {
        {0, 0, 0, 0},  {1, 2, 2, 0},     {2, 2, 2, 0},     {3, 4, 4, 6},     {4, 4, 4, 6},
        {5, 6, 6, 10}, {29, 30, 30, 58}, {30, 30, 30, 58}, {31, 32, 30, 58}, {40, 40, 30, 58},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entrants);
        Scheduler s;
        s.setTeams(entrants(c.entrants));
        ASSERT_EQ(int(s.teams().size()), c.records);
        EXPECT_EQ(s.teamCount(), c.teams);
        EXPECT_EQ(s.weekCount(), c.weeks);
        int dummies = 0;
        for (const ScheduleTeam& team : s.teams()) dummies += team.id == 0 && team.name == kScheduleDummyName;
        EXPECT_EQ(dummies, c.entrants % 2);
    }
}

TEST(Scheduler, TeamTableKeepsNameOrderAndPutsTheDummyInItsPlace) {
    Scheduler s;
    s.setTeams({{1, "rovers"}, {2, "Athletic"}, {3, "City"}, {4, "athletic"}, {5, "Zebras"}});
    std::vector<std::string> names;
    for (const ScheduleTeam& team : s.teams()) names.push_back(team.name);
    ASSERT_EQ(names.size(), 6u);
    for (std::size_t i = 1; i < names.size(); ++i)
        EXPECT_LT(lstrcmpA(names[i - 1].c_str(), names[i].c_str()), 0) << names[i - 1] << " / " << names[i];
    EXPECT_NE(std::find(names.begin(), names.end(), "---"), names.end());
}

TEST(Scheduler, EqualNamesGoLaterFirstAsSortedInsertionPlacesThem) {
    Scheduler s;
    s.setTeams({{1, "Same"}, {2, "Same"}, {3, "Other"}, {4, "Same"}});
    ASSERT_EQ(s.teams().size(), 4u);
    EXPECT_EQ(s.teams()[0].id, 3u);
    EXPECT_EQ(s.teams()[1].id, 4u);
    EXPECT_EQ(s.teams()[2].id, 2u);
    EXPECT_EQ(s.teams()[3].id, 1u);
}

TEST(Scheduler, ReturnMatchesOfFourTeamsComeInWeeksFourSixAndTwo) {
    const Scheduler s = scheduled(4, fourTeamPattern());
    // Week 1 returns in week 4, week 3 in week 6, week 5 in week 2, home and away swapped.
    const Cell returns[] = {{4, 1, 0, 4}, {4, 3, 2, 4}, {4, 2, 0, 6},
                            {4, 1, 3, 6}, {4, 0, 3, 2}, {4, 2, 1, 2}};
    for (const Cell& r : returns) EXPECT_EQ(s.homeWeek(r.home, r.away), r.week) << r.home << " v " << r.away;
    EXPECT_EQ(s.matches().size(), 12u);
    EXPECT_TRUE(s.checkWeeks().empty());
}

TEST(Scheduler, PatternsAndLongestRunsFavourTheEarliestTeamThenWeek) {
    const Scheduler s = scheduled(4, fourTeamPattern());
    const char* patterns[] = {"HHHAAA", "AAAHHH", "HHAAAH", "AAHHHA"};
    for (int t = 0; t < 4; ++t) EXPECT_EQ(s.teams()[std::size_t(t)].pattern, patterns[t]) << t;
    // Team 1 has its away run earlier in the season, but team 0 comes first in the table.
    EXPECT_EQ(s.runs().homeStart, 0);
    EXPECT_EQ(s.runs().homeEnd, 3);
    EXPECT_EQ(s.runs().awayStart, 3);
    EXPECT_EQ(s.runs().awayEnd, 6);
    EXPECT_EQ(s.runs().summedLength(), 6);
}

// The runs as a search for k = 20 down to 1 in a row finds them: the first team in table order
// whose pattern holds them, at their first occurrence.
std::pair<int, int> searchedRun(const Scheduler& s, char side) {
    for (int k = 20; k >= 1; --k)
        for (int t = 0; t < s.teamCount(); ++t) {
            const std::size_t at = s.teams()[std::size_t(t)].pattern.find(std::string(std::size_t(k), side));
            if (at != std::string::npos) return {int(at), int(at) + k};
        }
    return {0, 0};
}

TEST(Scheduler, LongestRunsAreTheFirstFoundByTeamThenWeek) {
    for (int count = 3; count <= 31; ++count) {
        SCOPED_TRACE(count);
        NoProgress quiet;
        Scheduler s = scheduled(count, scrambledTable());
        for (int step = 0; step < 3; ++step) {
            EXPECT_EQ(std::make_pair(s.runs().homeStart, s.runs().homeEnd), searchedRun(s, 'H'));
            EXPECT_EQ(std::make_pair(s.runs().awayStart, s.runs().awayEnd), searchedRun(s, 'A'));
            s.optimise(20, std::uint32_t(count * 10 + step), quiet);
        }
    }
}

TEST(Scheduler, WeeksCheckNamesEveryTeamAndWeekWithMoreThanOneMatch) {
    // Team 0 meets 1 and 2 in week 1, team 3 meets 1 and 2 in week 3; the returns clash as well.
    const Scheduler s = scheduled(
        4, patternWith({{4, 0, 1, 1}, {4, 0, 2, 1}, {4, 1, 3, 3}, {4, 2, 3, 3}, {4, 3, 0, 5}, {4, 1, 2, 5}}));
    std::vector<std::pair<int, int>> clashes;
    for (const WeekClash& c : s.checkWeeks()) clashes.push_back({c.team, c.week});
    EXPECT_EQ(clashes, (std::vector<std::pair<int, int>>{{0, 1}, {0, 4}, {3, 3}, {3, 6}}));
}

TEST(Scheduler, FewerThanFourTeamsGiveAnEmptyScheduleAndOptimisationEnds) {
    for (int count : {0, 1, 2}) {
        SCOPED_TRACE(count);
        Scheduler s = scheduled(count, scrambledTable());
        RecordingProgress progress;
        s.optimise(100, 1, progress);
        EXPECT_EQ(s.weekCount(), 0);
        EXPECT_TRUE(s.matches().empty());
        EXPECT_TRUE(s.checkWeeks().empty());
        EXPECT_EQ(s.runs().summedLength(), 0);
        EXPECT_EQ(s.homeWeek(0, 1), 0);
        EXPECT_TRUE(progress.positions.empty());
        for (const ScheduleTeam& team : s.teams()) EXPECT_TRUE(team.pattern.empty());
    }
}

// Each pair meets twice, home once each; the first meeting is in an odd week and the return where
// the mirror puts it; nobody plays twice in a week.
void expectDoubleRoundRobin(const Scheduler& s) {
    const int n = s.teamCount();
    for (int h = 0; h < n; ++h)
        for (int a = h + 1; a < n; ++a) {
            const int there = s.homeWeek(h, a);
            const int back = s.homeWeek(a, h);
            ASSERT_NE(there % 2, back % 2) << h << " v " << a;
            const int first = there % 2 == 1 ? there : back;
            EXPECT_EQ(there % 2 == 1 ? back : there, returnWeek(n, first)) << h << " v " << a;
        }
    EXPECT_TRUE(s.checkWeeks().empty());
}

TEST(Scheduler, OptimisationNeverLengthensTheSummedLongestRuns) {
    for (int count : {4, 5, 10, 17, 30, 31}) {
        SCOPED_TRACE(count);
        Scheduler s = scheduled(count, scrambledTable());
        const std::set<int> firstLegWeeks = [&s] {
            std::set<int> weeks;
            for (const ScheduledMatch& m : s.matches())
                if (m.week % 2 == 1) weeks.insert(m.week);
            return weeks;
        }();
        const int start = s.runs().summedLength();
        int previous = start;
        NoProgress quiet;
        for (std::uint32_t seed = 0; seed < 60; ++seed) {
            s.optimise(1, seed, quiet);
            EXPECT_LE(s.runs().summedLength(), previous);
            previous = s.runs().summedLength();
        }
        expectDoubleRoundRobin(s);
        std::set<int> weeksAfter;
        for (const ScheduledMatch& m : s.matches())
            if (m.week % 2 == 1) weeksAfter.insert(m.week);
        EXPECT_EQ(weeksAfter, firstLegWeeks); // whole first-leg weeks trade places
        if (count > 4) { EXPECT_LT(s.runs().summedLength(), start); }
    }
}

TEST(Scheduler, OptimisationKeepsASwapThatTies) {
    const std::optional<SchedulePattern> built = readSchedulePattern(GOALVANE_SCHEDULE_PATTERN_FILE);
    ASSERT_TRUE(built);
    Scheduler s = scheduled(10, *built);
    const std::vector<ScheduledMatch> before = s.matches();
    const int start = s.runs().summedLength();
    NoProgress quiet;
    s.optimise(100, 1, quiet);
    EXPECT_EQ(s.runs().summedLength(), start); // the built table is as short as it gets
    const std::vector<ScheduledMatch> after = s.matches();
    EXPECT_FALSE(std::equal(before.begin(), before.end(), after.begin(), after.end(),
                            [](const ScheduledMatch& x, const ScheduledMatch& y) {
                                return x.week == y.week && x.home == y.home && x.away == y.away;
                            }));
}

TEST(Scheduler, OptimisationReportsItsProgressAndRepeatsForASeed) {
    Scheduler a = scheduled(30, scrambledTable());
    Scheduler b = scheduled(30, scrambledTable());
    RecordingProgress progress;
    a.optimise(100, 4711, progress);
    EXPECT_EQ(progress.title, "Optimising Schedule.....");
    EXPECT_EQ(progress.range, std::make_pair(0, 100));
    ASSERT_EQ(progress.positions.size(), 100u);
    EXPECT_EQ(progress.positions.front(), 0);
    EXPECT_EQ(progress.positions.back(), 99);
    EXPECT_EQ(progress.closed, 1);

    NoProgress quiet;
    b.optimise(100, 4711, quiet);
    for (int h = 0; h < 30; ++h)
        for (int a2 = 0; a2 < 30; ++a2) EXPECT_EQ(a.homeWeek(h, a2), b.homeWeek(h, a2));
    expectDoubleRoundRobin(a);
}

TEST(Scheduler, OnlyTheFirstThirtyTakePart) {
    const Scheduler s = scheduled(33, scrambledTable());
    ASSERT_EQ(s.teams().size(), 34u);
    EXPECT_EQ(s.matches().size(), 30u * 29u);
    for (const ScheduledMatch& m : s.matches()) {
        EXPECT_LT(m.home, 30);
        EXPECT_LT(m.away, 30);
    }
    EXPECT_TRUE(s.teams()[30].pattern.empty());
    EXPECT_EQ(s.homeWeek(30, 0), 0);
}

TEST(Scheduler, WeekDatesSetTheDirtyFlagAndGoWithANewTeamTable) {
    Scheduler s = scheduled(6, scrambledTable());
    EXPECT_FALSE(s.dirty());
    EXPECT_FALSE(s.setWeekDate(0, packDate(2024, 8, 3), 1));
    EXPECT_FALSE(s.setWeekDate(59, packDate(2024, 8, 3), 1));
    EXPECT_FALSE(s.setWeekDate(3, packDate(2024, 8, 3), 8));
    EXPECT_FALSE(s.setWeekDate(3, packDate(10000, 1, 1), 1)); // no fixture is dated after 9999
    EXPECT_FALSE(s.dirty());
    EXPECT_TRUE(s.setWeekDate(58, kLastFixtureDate, 7));
    EXPECT_TRUE(s.setWeekDate(1, packDate(2024, 8, 3), 2));
    EXPECT_TRUE(s.dirty());
    EXPECT_EQ(s.weekDate(1), packDate(2024, 8, 3));
    EXPECT_EQ(s.weekRound(1), 2);
    EXPECT_EQ(s.weekDate(58), kLastFixtureDate);
    EXPECT_EQ(s.weekDate(3), 0);
    EXPECT_EQ(s.weekDate(0), 0);
    EXPECT_EQ(s.weekDate(59), 0);

    s.loadPattern(scrambledTable()); // reloading keeps the dates
    EXPECT_EQ(s.weekDate(1), packDate(2024, 8, 3));
    s.clearDirty();
    EXPECT_FALSE(s.dirty());
    s.setTeams(entrants(6));
    EXPECT_EQ(s.weekDate(1), 0);
    EXPECT_EQ(s.weekRound(1), 0);
    EXPECT_TRUE(s.matches().empty());
}

} // namespace
} // namespace goalvane
