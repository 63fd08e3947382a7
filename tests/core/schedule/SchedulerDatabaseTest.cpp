#include "schedule/SchedulerDatabase.h"

#include "league/DataOps.h"
#include "league/FixedText.h"
#include "support/FakePrompter.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#ifndef GOALVANE_SCHEDULE_PATTERN_FILE
#error "GOALVANE_SCHEDULE_PATTERN_FILE names the built pattern table"
#endif

namespace goalvane {
namespace {

using test::FakePrompter;

// Record fields are packed: the tests compare copies of them (+field), never references.

constexpr PackedDate kFirst = packDate(2024, 8, 10);
constexpr PackedDate kSecond = packDate(2024, 8, 17);
constexpr int kRound = 2;

// One league: a division of five teams, each with its home field, and a second division whose
// teams play on the same dates.
class ScheduleLeague : public testing::Test {
protected:
    void SetUp() override {
        test::addLeague(db, "League");
        other = division("Other", {"Oak", "Pine"});
        scheduled = division("Scheduled", {"Fir", "Ash", "Elm", "Birch", "Cedar"});
        db.selectDivision(scheduled);
        scheduler.setTeams(divisionEntrants(db));
        const std::optional<SchedulePattern> pattern = readSchedulePattern(GOALVANE_SCHEDULE_PATTERN_FILE);
        ASSERT_TRUE(pattern);
        scheduler.loadPattern(*pattern);
    }

    std::uint32_t division(const std::string& name, const std::vector<std::string>& teams) {
        const DivisionRecord d = test::addDivision(db, name);
        db.selectDivision(d.id);
        for (const std::string& teamName : teams) {
            FieldRecord field{};
            setText(field.name, teamName + " Park");
            field.divisionId = d.id;
            field.flags = FieldHomeOfTeam;
            db.saveField(field);
            TeamRecord team{};
            setText(team.name, teamName);
            team.divisionId = d.id;
            team.homeField = field.id;
            db.saveTeam(team);
            ids[teamName] = team.id;
            homeFields[+team.id] = field.id;
        }
        return d.id;
    }

    void store(PackedDate date, const std::string& home, const std::string& away, int round,
               int homeGoals = 0, int awayGoals = 0) {
        FixtureRecord f{};
        f.sequence = kSequenceLast;
        f.homeTeam = ids.at(home);
        f.awayTeam = ids.at(away);
        f.round = std::uint16_t(round);
        f.homeGoals = std::int16_t(homeGoals);
        f.awayGoals = std::int16_t(awayGoals);
        f.status = homeGoals || awayGoals ? kStatusPlayed : kStatusNotPlayed;
        ASSERT_TRUE(db.saveFixture(date, f));
    }

    std::vector<FixtureRecord> fixtures(PackedDate date) {
        std::vector<FixtureRecord> list;
        FixtureRecord f{};
        for (std::uint32_t i = 0; db.getFixture(date, i, f); ++i) list.push_back(f);
        return list;
    }

    // The scheduler's matches of a week, as (home id, away id), the dummy's left out.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> realMatches(int week) const {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> list;
        for (const ScheduledMatch& m : scheduler.matches()) {
            const std::uint32_t home = scheduler.teams()[std::size_t(m.home)].id;
            const std::uint32_t away = scheduler.teams()[std::size_t(m.away)].id;
            if (m.week == week && home && away) list.push_back({home, away});
        }
        return list;
    }

    // The team that meets the dummy in a week.
    std::uint32_t restingTeam(int week) const {
        for (const ScheduledMatch& m : scheduler.matches()) {
            const std::uint32_t home = scheduler.teams()[std::size_t(m.home)].id;
            const std::uint32_t away = scheduler.teams()[std::size_t(m.away)].id;
            if (m.week == week && (home == 0 || away == 0)) return home + away;
        }
        return 0;
    }

    std::string nameOf(std::uint32_t id) {
        for (const auto& [name, teamId] : ids)
            if (teamId == id) return name;
        return {};
    }

    DataOps db;
    Scheduler scheduler;
    std::uint32_t scheduled = 0, other = 0;
    std::map<std::string, std::uint32_t> ids;
    std::map<std::uint32_t, std::uint32_t> homeFields;
};

TEST_F(ScheduleLeague, FiveTeamsAreScheduledAsSixWithTheDummy) {
    ASSERT_EQ(scheduler.teamCount(), 6);
    EXPECT_EQ(scheduler.weekCount(), 10);
    EXPECT_TRUE(scheduler.checkWeeks().empty());
    EXPECT_EQ(scheduler.matches().size(), 30u);
    EXPECT_EQ(realMatches(1).size(), 2u);
    EXPECT_NE(restingTeam(1), 0u);
}

TEST_F(ScheduleLeague, CommitReplacesTheRoundsFixturesOfEitherTeam) {
    const std::string resting = nameOf(restingTeam(1));
    store(kFirst, resting, "Oak", kRound, 2, 1);     // the resting team's fixture still goes
    store(kFirst, "Pine", "Oak", kRound);            // nobody of the division: kept
    store(kFirst, "Ash", "Birch", kRound - 1, 1, 1); // another round: kept
    scheduler.setWeekDate(1, kFirst, kRound);

    ASSERT_TRUE(commitSchedule(db, scheduler));
    const auto week1 = realMatches(1);
    int scheduledInRound = 0;
    for (const FixtureRecord& f : fixtures(kFirst)) {
        EXPECT_NE(+f.homeTeam, 0u);
        EXPECT_NE(+f.awayTeam, 0u);
        if (f.round == kRound && f.homeTeam == ids["Pine"]) continue;
        if (f.round == kRound - 1) {
            EXPECT_EQ(+f.homeGoals, 1);
            continue;
        }
        ASSERT_EQ(+f.round, kRound);
        ++scheduledInRound;
        EXPECT_NE(std::find(week1.begin(), week1.end(), std::make_pair(+f.homeTeam, +f.awayTeam)),
                  week1.end());
        EXPECT_EQ(+f.venue, homeFields[+f.homeTeam]);
        EXPECT_EQ(+f.status, kStatusNotPlayed);
        EXPECT_EQ(+f.homeGoals, 0);
        EXPECT_NE(+f.homeTeam, ids[resting]);
        EXPECT_NE(+f.awayTeam, ids[resting]);
    }
    EXPECT_EQ(scheduledInRound, 2);
    EXPECT_EQ(fixtures(kFirst).size(), 4u);
    EXPECT_EQ(db.matchDayCount(), 1u); // weeks without a date are skipped
}

TEST_F(ScheduleLeague, CommittingTwiceLosesTheResultsEnteredBetween) {
    scheduler.setWeekDate(1, kFirst, kRound);
    scheduler.setWeekDate(2, kSecond, kRound);
    ASSERT_TRUE(commitSchedule(db, scheduler));
    ASSERT_EQ(fixtures(kFirst).size(), 2u);
    FixtureRecord played = fixtures(kFirst)[0];
    played.status = kStatusPlayed;
    played.homeGoals = 3;
    ASSERT_TRUE(db.putFixture(kFirst, 0, played));

    ASSERT_TRUE(commitSchedule(db, scheduler));
    ASSERT_EQ(fixtures(kFirst).size(), 2u);
    EXPECT_EQ(fixtures(kSecond).size(), 2u);
    for (const FixtureRecord& f : fixtures(kFirst)) {
        EXPECT_EQ(+f.status, kStatusNotPlayed);
        EXPECT_EQ(+f.homeGoals, 0);
    }
}

TEST_F(ScheduleLeague, CommitIsOfferedOnlyAfterAWeekDateWasSet) {
    FakePrompter yes(ResultYes);
    EXPECT_FALSE(offerScheduleCommit(db, scheduler, yes));
    EXPECT_TRUE(yes.asked.empty());

    scheduler.setWeekDate(1, kFirst, kRound);
    FakePrompter no(ResultNo);
    EXPECT_FALSE(offerScheduleCommit(db, scheduler, no));
    ASSERT_EQ(no.numbers(), std::vector<int>{1015});
    EXPECT_EQ(no.asked[0].style, StyleQuestionYesNo);
    EXPECT_FALSE(scheduler.dirty());
    EXPECT_TRUE(fixtures(kFirst).empty());
    EXPECT_FALSE(offerScheduleCommit(db, scheduler, yes)); // declined: not offered again until a new date
    EXPECT_TRUE(yes.asked.empty());

    scheduler.setWeekDate(1, kFirst, kRound);
    EXPECT_TRUE(offerScheduleCommit(db, scheduler, yes));
    EXPECT_EQ(yes.asked.size(), 1u);
    EXPECT_EQ(fixtures(kFirst).size(), 2u);
}

// A commit that would delete played results says how many and on which dates, and No is its
// default; one without them asks as always.
TEST_F(ScheduleLeague, TheCommitQuestionNamesThePlayedResultsItWouldReplace) {
    const auto week1 = realMatches(1);
    const auto week2 = realMatches(2);
    store(kFirst, nameOf(week1[0].first), nameOf(week1[1].first), kRound, 2, 1); // two matches' teams: once
    store(kSecond, nameOf(week2[0].first), "Oak", kRound, 1, 0);
    store(kSecond, nameOf(week2[1].first), "Pine", kRound); // not played: no result to lose
    store(kSecond, nameOf(week2[1].second), "Oak", kRound - 1, 3, 3); // another round: kept
    scheduler.setWeekDate(1, kFirst, kRound);
    scheduler.setWeekDate(2, kSecond, kRound);

    const ReplacedResults replaced = resultsReplacedByCommit(db, scheduler);
    EXPECT_EQ(replaced.count, 2);
    EXPECT_EQ(replaced.dates, (std::vector<PackedDate>{kFirst, kSecond}));

    for (const bool withCancel : {false, true}) {
        FakePrompter prompter(ResultNo);
        scheduler.setWeekDate(1, kFirst, kRound);
        bool cancelled = false;
        EXPECT_FALSE(offerScheduleCommit(db, scheduler, prompter, withCancel ? &cancelled : nullptr));
        ASSERT_FALSE(prompter.asked.empty());
        EXPECT_EQ(prompter.asked.back(),
                  (FakePrompter::Message{1031, withCancel ? StyleQuestionYesNoCancelDefaultNo : StyleQuestionYesNoDefaultNo,
                                         "2", "Sat 10 Aug 2024, Sat 17 Aug 2024"}));
    }
    EXPECT_EQ(+fixtures(kFirst)[0].homeGoals, 2); // No kept them
    EXPECT_EQ(resultsReplacedByCommit(db, scheduler).count, 2);
}

} // namespace
} // namespace goalvane
