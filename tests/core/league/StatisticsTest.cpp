#include "league/Statistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <cstring>
#include <string>
#include <vector>

#include "base/Progress.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "league/Orderings.h"
#include "store/DateClass.h"
#include "support/TestLeague.h"

namespace goalvane {
namespace {

// Record fields are packed: the tests compare copies of them (+field), never references.

// Monday 1 January 2024 onwards.
constexpr PackedDate jan(int day) {
    return packDate(2024, 1, day);
}

constexpr int kMonday = 0, kWednesday = 2, kSaturday = 5;

// Points, in tenths: win 3, draws 1 (1-1 also pays a shoot-out win 2), loss 0; pools points
// distinct per column so each test can tell which column paid.
constexpr std::int16_t kTeamPoints[5] = {30, 10, 20, 11, 0};
constexpr std::int16_t kPoolsPoints[5] = {15, 25, 35, 45, 5};

// What a recalculation told its progress display.
class RecordingProgress : public Progress {
public:
    explicit RecordingProgress(const DataOps* db = nullptr) : db_(db) {}
    void start(std::string_view title, std::int32_t minimum, std::int32_t maximum) override {
        titles.emplace_back(title);
        this->minimum = minimum;
        this->maximum = maximum;
        busyWhileRunning = db_ && db_->statisticsBusy();
        ++starts;
    }
    void setPosition(std::int32_t value, bool) override { last = value; }
    void setTitle(std::string_view title) override { titles.emplace_back(title); }
    void close() override { ++closes; }

    std::vector<std::string> titles;
    std::int32_t minimum = -1, maximum = -1, last = 0;
    int starts = 0, closes = 0;
    bool busyWhileRunning = false;

private:
    const DataOps* db_;
};

// One league with one division of teams named "T0", "T1", ... sorted by total team points,
// total goal difference and name.
class League {
public:
    explicit League(int teams, std::vector<std::string> names = {}) {
        LeagueRecord league{};
        setText(league.name, "League");
        std::copy(std::begin(kTeamPoints), std::end(kTeamPoints), league.teamPoints);
        std::copy(std::begin(kPoolsPoints), std::end(kPoolsPoints), league.poolsPoints);
        db.saveLeague(league);
        db.selectLeague(league.id);

        const DivisionRecord division = test::addDivision(
            db, "Division", 0, {Criterion::TotalBase + 1, Criterion::TotalBase + 13, Criterion::TeamName});
        db.selectDivision(division.id);
        teamsStack = division.teamsStack;

        for (int i = 0; i < teams; ++i) {
            const std::string name = i < int(names.size()) ? names[i] : "T" + std::to_string(i);
            ids.push_back(test::addTeam(db, division.id, name));
        }
    }

    void setOptions(std::uint32_t options) {
        db.setSetting32(SettingOptions, static_cast<std::int32_t>(options));
    }

    void play(PackedDate date, int home, int away, int homeGoals, int awayGoals,
              std::uint16_t status = kStatusPlayed, std::uint16_t round = 0, std::uint16_t flags = 0) {
        FixtureRecord f{};
        f.sequence = kSequenceLast;
        f.homeTeam = ids[home];
        f.awayTeam = ids[away];
        f.homeGoals = static_cast<std::int16_t>(homeGoals);
        f.awayGoals = static_cast<std::int16_t>(awayGoals);
        f.status = status;
        f.round = round;
        f.flags = flags;
        ASSERT_TRUE(db.saveFixture(date, f));
    }

    TeamRecord team(int i) {
        TeamRecord t{};
        EXPECT_TRUE(db.findTeam(ids[i], t));
        return t;
    }
    TeamStatistics stats(int i) { return team(i).current; }

    // Team names in table order (the stored order of the teams stack).
    std::vector<std::string> table() {
        std::vector<std::string> names;
        TeamRecord t;
        for (std::uint32_t i = 0; db.getTeam(i, t, teamsStack); ++i) names.emplace_back(textOf(t.name));
        return names;
    }

    // The team's position history up to its first empty entry, newest first.
    std::vector<int> positions(int i) {
        std::vector<int> out;
        for (std::uint8_t p : stats(i).positions) {
            if (p == kNoPositionEntry) break;
            out.push_back(p);
        }
        return out;
    }

    void recalculate(PackedDate start = kResetWindowDate, PackedDate end = kResetWindowDate) {
        NoProgress progress;
        goalvane::recalculate(db, start, end, progress);
    }

    DataOps db;
    StackId teamsStack = 0;
    std::vector<std::uint32_t> ids;
};

struct KindCase {
    int home, away;
    std::uint16_t flags;
    std::uint32_t options;
    ResultKind kind;
};

TEST(ResultKind, FollowsTheScoreAndTheShootOutOption) {
    const KindCase cases[] = {
        {3, 1, 0, 0, HomeWin},
        {0, 2, 0, 0, AwayWin},
        {0, 0, 0, 0, Draw00},
        {1, 1, FixtureHomeWonShootOut, 0, Draw11},
        {2, 2, 0, 0, DrawXX},
        {7, 7, 0, 0, DrawXX},
        {3, 1, 0, ShootOut, HomeWin},
        {1, 2, FixtureHomeWonShootOut, ShootOut, AwayWin},
        {0, 0, FixtureHomeWonShootOut, ShootOut, HomeWonShootOut},
        {2, 2, 0, ShootOut, AwayWonShootOut},
        // only the home team's flag decides
        {2, 2, FixtureAwayWonShootOut, ShootOut, AwayWonShootOut},
        {2, 2, FixtureHomeWonShootOut | FixtureAwayWonShootOut, ShootOut, HomeWonShootOut},
    };
    for (const KindCase& c : cases)
        EXPECT_EQ(resultKind(c.home, c.away, c.flags, c.options), c.kind)
            << c.home << "-" << c.away << " flags " << c.flags << " options " << c.options;
}

TEST(Recalculate, ATwoAllDrawIsXXOrAShootOut) {
    League league(2);
    league.play(jan(6), 0, 1, 2, 2);
    league.recalculate();
    for (int i : {0, 1}) {
        const VenueStatistics& v = i == 0 ? league.stats(0).home : league.stats(1).away;
        EXPECT_EQ(+v.played, 1);
        EXPECT_EQ(+v.drawnXX, 1);
        EXPECT_EQ(v.lost + v.won + v.shootOutWins, 0);
        EXPECT_EQ(+v.teamPoints, kTeamPoints[PointsDrawXX]);
        EXPECT_EQ(+v.poolsPoints, kPoolsPoints[PointsDrawXX]);
        EXPECT_EQ(+v.goalsFor, 2);
        EXPECT_EQ(+v.goalsAgainst, 2);
        EXPECT_EQ(+v.form[0], (2 << 8) | 2);
        EXPECT_EQ(+v.form[1], kNoFormEntry);
    }

    league.setOptions(ShootOut); // flag bit 1 clear: the away team won the shoot-out
    league.recalculate();
    const VenueStatistics home = league.stats(0).home;
    const VenueStatistics away = league.stats(1).away;
    EXPECT_EQ(+home.lost, 1);
    EXPECT_EQ(+home.drawnXX, 0);
    EXPECT_EQ(+home.teamPoints, kTeamPoints[PointsLoss]);
    EXPECT_EQ(+home.poolsPoints, kPoolsPoints[PointsLoss]);
    EXPECT_EQ(+away.shootOutWins, 1);
    EXPECT_EQ(+away.drawnXX, 0);
    EXPECT_EQ(+away.teamPoints, kTeamPoints[PointsDraw11]);
    EXPECT_EQ(+away.poolsPoints, kPoolsPoints[PointsDraw11]);
    EXPECT_EQ(league.table(), (std::vector<std::string>{"T1", "T0"}));
}

TEST(Recalculate, CountsOnlyTheCurrentRoundUnlessRoundsAreCombined) {
    League league(4);
    league.play(jan(6), 0, 1, 1, 0, kStatusPlayed, 3);
    league.play(jan(6), 2, 3, 0, 1, kStatusPlayed, 2);
    league.db.setCurrentRound(2);
    league.recalculate();
    EXPECT_EQ(+league.stats(0).home.played, 0);
    EXPECT_EQ(+league.stats(3).away.won, 1);

    league.setOptions(CombineRounds);
    league.recalculate();
    EXPECT_EQ(+league.stats(0).home.won, 1);
    EXPECT_EQ(+league.stats(1).away.lost, 1);
    EXPECT_EQ(+league.stats(3).away.won, 1);
}

TEST(Recalculate, StatusesZeroAndTwoCountOnlyOnTheMatchDay) {
    League league(6);
    league.play(jan(6), 0, 1, 1, 0, kStatusPlayed, 0, FixtureOnCoupon);
    league.play(jan(6), 2, 3, 4, 0, kStatusNotPlayed, 0, FixtureOnCoupon);
    league.play(jan(6), 4, 5, 2, 0, 2);
    league.recalculate();
    MatchDayRecord day{};
    ASSERT_TRUE(league.db.getMatchDayByDate(jan(6), day));
    EXPECT_EQ(+day.fixtureCount, 3);
    EXPECT_EQ(+day.poolsCount, 2);
    EXPECT_EQ(+day.unplayedCount, 1);
    EXPECT_EQ(+league.stats(0).home.won, 1);
    for (int i = 2; i < 6; ++i) {
        const TeamStatistics s = league.stats(i);
        EXPECT_EQ(s.home.played + s.away.played, 0) << i;
        EXPECT_EQ(+s.home.form[0], kNoFormEntry) << i;
    }
}

// A stored fixture of a team against itself (an old file, an exchange line) is no match: the
// team's table counts only its real matches.
TEST(Recalculate, ATeamAgainstItselfIsNotCounted) {
    League league(2);
    league.play(jan(6), 0, 0, 3, 1, kStatusPlayed);
    league.play(jan(13), 0, 1, 2, 0, kStatusPlayed);
    league.recalculate();
    const TeamStatistics s = league.stats(0);
    EXPECT_EQ(s.home.played + s.away.played, 1);
    EXPECT_EQ(+s.home.won, 1);
    EXPECT_EQ(s.home.lost + s.away.lost + s.away.won, 0);
    EXPECT_EQ(+s.home.goalsFor, 2);
}

TEST(Recalculate, StartsEveryTeamFromItsOffsets) {
    League league(2);
    TeamRecord t = league.team(1);
    t.offsets.away.played = 3;
    t.offsets.away.teamPoints = 70;
    t.offsets.away.goalsFor = 4;
    t.offsets.away.form[0] = 0x0102; // offsets carry no form or positions into the season
    t.offsets.positions[0] = 1;
    ASSERT_TRUE(league.db.saveTeam(t));
    league.play(jan(6), 0, 1, 0, 2);
    league.recalculate();
    league.recalculate(); // a second run starts from the offsets again
    const TeamStatistics s = league.stats(1);
    EXPECT_EQ(+s.away.played, 4);
    EXPECT_EQ(+s.away.teamPoints, 70 + kTeamPoints[PointsWin]);
    EXPECT_EQ(+s.away.goalsFor, 6);
    EXPECT_EQ(+s.away.form[0], 2 << 8);
    EXPECT_EQ(+s.away.form[1], kNoFormEntry);
    EXPECT_EQ(league.positions(1), std::vector<int>{1});
    EXPECT_EQ(+league.team(1).offsets.away.played, 3);
}

TEST(Recalculate, WithoutWeeklyPositionsRecordsOnePositionPerTeam) {
    League league(3);
    league.play(jan(3), 0, 1, 0, 1);
    league.play(jan(10), 1, 2, 0, 1);
    league.play(jan(17), 2, 0, 0, 1);
    league.play(jan(24), 2, 1, 5, 0);
    league.recalculate();
    EXPECT_EQ(league.table(), (std::vector<std::string>{"T2", "T0", "T1"}));
    EXPECT_EQ(league.positions(0), std::vector<int>{2});
    EXPECT_EQ(league.positions(1), std::vector<int>{3});
    EXPECT_EQ(league.positions(2), std::vector<int>{1});
}

struct PeriodCase {
    int weekday;
    PackedDate start, end;
    std::size_t entries;
};

TEST(Recalculate, WithWeeklyPositionsRecordsOnePositionPerPeriodTouched) {
    const PeriodCase cases[] = {
        {kWednesday, jan(3), jan(17), 3}, // periods end on the 3rd, 10th and 17th
        {6, jan(3), jan(17), 3},          // ... on Sundays the 7th, 14th and 21st
        {kMonday, jan(3), jan(17), 3},    // ... on the 8th, 15th and 22nd
        {kSaturday, jan(6), jan(6), 1},   {kSaturday, jan(7), jan(20), 2},
        {kWednesday, jan(17), jan(3), 1}, // a window ending before it starts
        {9, jan(3), jan(17), 3},          // a damaged weekday: Mondays
        {-1, jan(1), jan(1), 1},
    };
    for (const PeriodCase& c : cases) {
        League league(2);
        league.setOptions(WeeklyPositions);
        league.db.setSetting16(SettingRecalcWeekday, c.weekday);
        league.play(jan(1), 0, 1, 1, 0);
        league.play(jan(31), 0, 1, 1, 0);
        league.recalculate(c.start, c.end);
        EXPECT_EQ(league.positions(0).size(), c.entries) << c.weekday << " " << c.start << ".." << c.end;
        EXPECT_EQ(league.positions(1).size(), c.entries) << c.weekday << " " << c.start << ".." << c.end;
    }
}

// Weeks without a match day between the season and a late fixture: the walk skips most of them
// when there are many, and must leave what walking every week leaves, here shown by the same
// season with a fixture not yet played in each of those weeks. Equal teams (the division sorts
// by points alone) change places at every re-sort, so the number of weeks counts, not only its
// being large.
TEST(Recalculate, QuietWeeksLeaveWhatAFixtureEveryWeekLeaves) {
    const auto season = [](int gapWeeks, bool everyWeek) {
        auto league = std::make_unique<League>(4);
        DivisionRecord division;
        EXPECT_GE(league->db.findDivision(league->db.currentDivision(), &division), 0);
        const std::uint8_t byPoints[] = {Criterion::TotalBase + 1, 0};
        std::copy(std::begin(byPoints), std::end(byPoints), division.criteria);
        EXPECT_GE(league->db.saveDivision(division), 0);
        league->setOptions(WeeklyPositions);
        league->play(jan(1), 0, 1, 1, 0); // T0 and T2 on 3 points, T1 and T3 on none
        league->play(jan(1), 2, 3, 2, 0);
        league->play(jan(8), 1, 3, 0, 0, kStatusNotPlayed);
        for (int week = 1; week <= gapWeeks; ++week)
            if (everyWeek || week == gapWeeks)
                league->play(DateClass::addDays(jan(8), 7 * week), 0, 1, 0, 0, kStatusNotPlayed);
        league->recalculate();
        return league;
    };
    for (const int gap : {3, 60, 61, 200}) {
        const auto quiet = season(gap, false), busy = season(gap, true);
        EXPECT_EQ(quiet->table(), busy->table()) << gap << " weeks";
        for (int t = 0; t < 4; ++t) {
            const TeamRecord a = quiet->team(t), b = busy->team(t);
            EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << "T" << t << " after " << gap << " weeks";
        }
    }
    // The equal teams did change places week by week, so the parity was put to the test.
    const auto sixty = season(60, false), sixtyOne = season(61, false);
    EXPECT_NE(sixty->table(), sixtyOne->table());
}

// A fixture at the end of the calendar (and one at its start) counts like any other; the walk
// goes by match days, so this takes no longer than a season does.
TEST(Recalculate, FixturesAtTheEndsOfTheCalendarCount) {
    for (const bool weekly : {false, true}) {
        League league(2);
        if (weekly) league.setOptions(WeeklyPositions);
        league.play(packDate(1, 1, 1), 0, 1, 2, 0);
        league.play(jan(6), 0, 1, 1, 0);
        league.play(packDate(9999, 12, 31), 1, 0, 4, 0);
        league.recalculate();
        EXPECT_EQ(windowStart(league.db), packDate(1, 1, 1));
        EXPECT_EQ(windowEnd(league.db), packDate(9999, 12, 31));
        EXPECT_EQ(league.stats(0).home.won + league.stats(0).away.won, 2) << weekly;
        EXPECT_EQ(league.stats(1).home.won + league.stats(1).away.won, 1) << weekly;
        EXPECT_EQ(league.table(), (std::vector<std::string>{"T0", "T1"}));
        EXPECT_EQ(league.positions(0).size(), weekly ? 52u : 1u);
    }
}

TEST(Recalculate, AWindowEndingBeforeItStartsCountsNothingButStillPlacesTheTeams) {
    League league(2);
    league.play(jan(6), 0, 1, 1, 0);
    league.play(jan(13), 1, 0, 3, 0);
    league.recalculate(jan(13), jan(6));
    EXPECT_EQ(windowStart(league.db), jan(13));
    EXPECT_EQ(windowEnd(league.db), jan(6));
    EXPECT_EQ(league.stats(0).home.played + league.stats(1).home.played, 0);
    EXPECT_EQ(league.positions(0).size(), 1u);
    EXPECT_EQ(league.positions(1).size(), 1u);
}

TEST(Recalculate, ALeagueWithoutMatchDaysOnlyResetsItsTeams) {
    League league(2);
    TeamRecord t = league.team(0);
    t.current.home.played = 9;
    t.current.positions[0] = 2;
    t.offsets.home.won = 1;
    ASSERT_TRUE(league.db.saveTeam(t));
    RecordingProgress progress;
    recalculate(league.db, kResetWindowDate, kResetWindowDate, progress);
    EXPECT_EQ(windowStart(league.db), 0);
    EXPECT_EQ(windowEnd(league.db), 0);
    const TeamStatistics s = league.stats(0);
    EXPECT_EQ(+s.home.played, 0);
    EXPECT_EQ(+s.home.won, 1);
    EXPECT_TRUE(league.positions(0).empty());
    EXPECT_EQ(progress.titles, std::vector<std::string>{"Update Team Statistics"});
    EXPECT_EQ(progress.closes, 1);
}

TEST(Recalculate, AWindowOfNoDatesCountsNothing) {
    // reset while the league had no match days, then fixtures arrived without a reset
    League league(2);
    league.recalculate();
    league.play(jan(6), 0, 1, 1, 0);
    league.recalculate(kKeepWindowDate, kKeepWindowDate);
    EXPECT_EQ(+league.stats(0).home.played, 0);
    EXPECT_EQ(league.positions(0).size(), 1u);
    league.recalculate();
    EXPECT_EQ(+league.stats(0).home.played, 1);
}

TEST(Recalculate, ReportsItsProgress) {
    League league(2);
    league.play(jan(3), 0, 1, 1, 0);
    league.play(jan(12), 0, 1, 1, 0);

    RecordingProgress plain(&league.db);
    recalculate(league.db, kResetWindowDate, kResetWindowDate, plain);
    EXPECT_EQ(plain.titles,
              (std::vector<std::string>{"Update Team Statistics", "Updating Team Positions....."}));
    EXPECT_EQ(plain.minimum, 0);
    EXPECT_EQ(plain.maximum, 10);
    EXPECT_EQ(plain.last, 13); // the walk runs on to the period's end, Monday the 15th
    EXPECT_EQ(plain.closes, 1);
    EXPECT_TRUE(plain.busyWhileRunning);
    EXPECT_FALSE(league.db.statisticsBusy());

    league.setOptions(WeeklyPositions);
    league.db.setSetting16(SettingRecalcWeekday, kWednesday);
    RecordingProgress weekly;
    recalculate(league.db, kKeepWindowDate, kKeepWindowDate, weekly);
    EXPECT_EQ(weekly.titles, std::vector<std::string>{"Update Team Statistics Every Wednesday"});
    EXPECT_EQ(weekly.last, 15); // Wednesday the 17th

    league.db.setSetting16(SettingRecalcWeekday, 12);
    RecordingProgress damaged;
    recalculate(league.db, kKeepWindowDate, kKeepWindowDate, damaged);
    EXPECT_EQ(damaged.titles, std::vector<std::string>{"Update Team Statistics Every Monday"});
}

TEST(Recalculate, KeepsTheCurrentMatchDay) {
    League league(2);
    league.play(jan(6), 0, 1, 1, 0);
    league.play(jan(13), 1, 0, 1, 0);
    ASSERT_TRUE(league.db.selectMatchDay(jan(6)));
    league.recalculate();
    EXPECT_EQ(league.db.currentMatchDay(), jan(6));
}

TEST(RecalculateEveryLeague, RecalculatesALeagueThatIsNotCurrentAndKeepsTheCurrentOne) {
    League league(2);
    league.play(jan(6), 0, 1, 2, 0);
    league.play(jan(13), 1, 0, 1, 0);
    const std::uint32_t first = league.db.currentLeague();
    LeagueRecord second{};
    setText(second.name, "Second");
    ASSERT_GE(league.db.saveLeague(second), 0);
    ASSERT_TRUE(league.db.selectLeague(second.id));

    recalculateEveryLeague(league.db, jan(10)); // the window ends before the second match
    EXPECT_EQ(league.db.currentLeague(), +second.id);
    ASSERT_TRUE(league.db.selectLeague(first));
    EXPECT_EQ(+league.stats(0).home.won, 1);
    EXPECT_EQ(+league.stats(1).home.won, 0);
    EXPECT_EQ(windowEnd(league.db), jan(10));
}

TEST(StatisticsWindow, KeepsResetsOrSetsEachEnd) {
    League league(2);
    league.play(jan(6), 0, 1, 1, 0);
    league.play(jan(27), 0, 1, 1, 0);
    league.play(jan(13), 0, 1, 1, 0);
    EXPECT_EQ(firstMatchDay(league.db), jan(6));
    EXPECT_EQ(lastMatchDay(league.db), jan(27));

    setStatisticsWindow(league.db, kResetWindowDate, kResetWindowDate);
    EXPECT_EQ(windowStart(league.db), jan(6));
    EXPECT_EQ(windowEnd(league.db), jan(27));
    setStatisticsWindow(league.db, jan(13), kKeepWindowDate);
    EXPECT_EQ(windowStart(league.db), jan(13));
    EXPECT_EQ(windowEnd(league.db), jan(27));
    setStatisticsWindow(league.db, kKeepWindowDate, jan(20));
    EXPECT_EQ(windowStart(league.db), jan(13));
    EXPECT_EQ(windowEnd(league.db), jan(20));

    league.recalculate(kKeepWindowDate, kKeepWindowDate);
    EXPECT_EQ(+league.stats(0).home.played, 1);
}

// Four teams, four weekly rounds; the tables worked out by hand. Criteria: total team points,
// total goal difference, team name.
class Season : public testing::Test {
protected:
    enum { Ajax, Benfica, Celtic, Dynamo };
    Season() : league(4, {"Ajax", "Benfica", "Celtic", "Dynamo"}) {
        struct Result {
            PackedDate date;
            int home, away, homeGoals, awayGoals;
        };
        const Result results[] = {
            {jan(6), Ajax, Benfica, 2, 0},  {jan(6), Celtic, Dynamo, 1, 1},  {jan(13), Benfica, Celtic, 3, 1},
            {jan(13), Dynamo, Ajax, 0, 2},  {jan(20), Ajax, Celtic, 1, 1},   {jan(20), Benfica, Dynamo, 2, 2},
            {jan(27), Benfica, Ajax, 1, 0}, {jan(27), Dynamo, Celtic, 3, 0},
        };
        for (const Result& r : results) league.play(r.date, r.home, r.away, r.homeGoals, r.awayGoals);
    }
    League league;
};

TEST_F(Season, EndsInTheTableWorkedOutByHand) {
    league.recalculate();
    // Ajax 8 points +3, Benfica 7.1 +1, Dynamo 6.1 +1, Celtic 4 -5
    EXPECT_EQ(league.table(), (std::vector<std::string>{"Ajax", "Benfica", "Dynamo", "Celtic"}));
    struct Row {
        int team, played, won, drawn, lost, goalsFor, goalsAgainst, tenths, position;
    };
    const Row rows[] = {
        {Ajax, 4, 2, 1, 1, 5, 2, 80, 1},
        {Benfica, 4, 2, 1, 1, 6, 5, 71, 2},
        {Dynamo, 4, 1, 2, 1, 6, 5, 61, 3},
        {Celtic, 4, 0, 2, 2, 3, 8, 40, 4},
    };
    for (const Row& r : rows) {
        const TeamStatistics s = league.stats(r.team);
        const VenueStatistics &h = s.home, &a = s.away;
        EXPECT_EQ(h.played + a.played, r.played) << r.team;
        EXPECT_EQ(h.won + a.won, r.won) << r.team;
        EXPECT_EQ(h.drawn00 + h.drawn11 + h.drawnXX + a.drawn00 + a.drawn11 + a.drawnXX, r.drawn) << r.team;
        EXPECT_EQ(h.lost + a.lost, r.lost) << r.team;
        EXPECT_EQ(h.goalsFor + a.goalsFor, r.goalsFor) << r.team;
        EXPECT_EQ(h.goalsAgainst + a.goalsAgainst, r.goalsAgainst) << r.team;
        EXPECT_EQ(h.teamPoints + a.teamPoints, r.tenths) << r.team;
        EXPECT_EQ(league.positions(r.team), std::vector<int>{r.position}) << r.team;
    }
    // Ajax at home: 2-0 Benfica, then 1-1 Celtic; away: 2-0 at Dynamo, then 0-1 at Benfica.
    const TeamStatistics ajax = league.stats(Ajax);
    EXPECT_EQ(+ajax.home.won, 1);
    EXPECT_EQ(+ajax.home.drawn11, 1);
    EXPECT_EQ(+ajax.home.teamPoints, 30 + 20);
    EXPECT_EQ(+ajax.home.poolsPoints, kPoolsPoints[PointsWin] + kPoolsPoints[PointsDraw11]);
    EXPECT_EQ(+ajax.home.form[0], (1 << 8) | 1);
    EXPECT_EQ(+ajax.home.form[1], 2);
    EXPECT_EQ(+ajax.home.form[2], kNoFormEntry);
    EXPECT_EQ(+ajax.away.form[0], 1);
    EXPECT_EQ(+ajax.away.form[1], 2 << 8);
    EXPECT_EQ(+league.stats(Dynamo).away.drawnXX, 1);
}

TEST_F(Season, RecordsTheTableOfEveryWeek) {
    league.setOptions(WeeklyPositions);
    league.db.setSetting16(SettingRecalcWeekday, kSaturday);
    league.recalculate();
    // after week 1: Ajax, Celtic, Dynamo (level, by name), Benfica; weeks 2 and 3: Ajax, Benfica,
    // Celtic, Dynamo (level again); week 4: Ajax, Benfica, Dynamo, Celtic. Newest first.
    EXPECT_EQ(league.positions(Ajax), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(league.positions(Benfica), (std::vector<int>{2, 2, 2, 4}));
    EXPECT_EQ(league.positions(Celtic), (std::vector<int>{4, 3, 3, 2}));
    EXPECT_EQ(league.positions(Dynamo), (std::vector<int>{3, 4, 4, 3}));
    EXPECT_EQ(league.table(), (std::vector<std::string>{"Ajax", "Benfica", "Dynamo", "Celtic"}));
}

TEST_F(Season, AShorterWindowCountsOnlyItsMatchDays) {
    league.recalculate(jan(13), jan(20));
    // Benfica 3-1 Celtic, Dynamo 0-2 Ajax, Ajax 1-1 Celtic, Benfica 2-2 Dynamo
    EXPECT_EQ(league.table(), (std::vector<std::string>{"Ajax", "Benfica", "Celtic", "Dynamo"}));
    EXPECT_EQ(league.stats(Ajax).away.played + league.stats(Ajax).home.played, 2);
    EXPECT_EQ(+league.stats(Ajax).home.form[0], (1 << 8) | 1);
    EXPECT_EQ(+league.stats(Ajax).home.form[1], kNoFormEntry);
}

} // namespace
} // namespace goalvane
