#include "schedule/SchedulerDatabase.h"

#include "base/Prompter.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "store/DateClass.h"

#include <set>
#include <string>

namespace goalvane {

namespace {

constexpr int kCommitQuestion = 1015;
constexpr int kCommitReplacingResults = 1031;

// The dummy (id 0) is no team: it plays in no stored fixture.
bool playsIn(const FixtureRecord& fixture, std::uint32_t team) {
    return team != 0 && (fixture.homeTeam == team || fixture.awayTeam == team);
}

// Deletes every fixture of the date in the round that either team plays in.
bool clearRound(DataOps& db, PackedDate date, int round, std::uint32_t home, std::uint32_t away) {
    bool ok = true;
    FixtureRecord fixture{};
    // The index moves only past a fixture that stays. When 1 of 0, 1, 2 is deleted, the old 2 is
    // read next at 1; a failed delete has to advance, or the loop would not end.
    for (std::uint32_t i = 0; db.getFixture(date, i, fixture);) {
        if (fixture.round == round && (playsIn(fixture, home) || playsIn(fixture, away))) {
            if (db.deleteFixture(i, date)) continue; // the next fixture now has this index
            ok = false;
        }
        ++i;
    }
    return ok;
}

// Calls each(date, round, home id, away id) for every match of a week that has a date.
template <class Each> void forEachDatedMatch(const Scheduler& scheduler, Each each) {
    const std::vector<ScheduleTeam>& teams = scheduler.teams();
    for (const ScheduledMatch& match : scheduler.matches()) {
        const PackedDate date = scheduler.weekDate(match.week);
        if (date == 0) continue;
        each(date, scheduler.weekRound(match.week), teams[std::size_t(match.home)].id,
             teams[std::size_t(match.away)].id);
    }
}

} // namespace

ReplacedResults resultsReplacedByCommit(DataOps& db, const Scheduler& scheduler) {
    std::set<std::pair<PackedDate, std::uint32_t>> played; // a fixture two matches share counts once
    forEachDatedMatch(scheduler, [&](PackedDate date, int round, std::uint32_t home, std::uint32_t away) {
        FixtureRecord fixture{};
        for (std::uint32_t i = 0; db.getFixture(date, i, fixture); ++i)
            if (fixture.round == round && fixture.status == kStatusPlayed &&
                (playsIn(fixture, home) || playsIn(fixture, away)))
                played.insert({date, i});
    });
    ReplacedResults replaced;
    replaced.count = static_cast<int>(played.size());
    for (const auto& [date, index] : played)
        if (replaced.dates.empty() || replaced.dates.back() != date) replaced.dates.push_back(date);
    return replaced;
}

std::vector<ScheduleEntrant> divisionEntrants(DataOps& db) {
    std::vector<ScheduleEntrant> entrants;
    TeamRecord team{};
    for (bool more = db.getFirstTeam(team); more; more = db.getNextTeam(team))
        entrants.push_back({team.id, std::string(textOf(team.name))});
    return entrants;
}

bool commitSchedule(DataOps& db, const Scheduler& scheduler) {
    bool ok = true;
    forEachDatedMatch(scheduler, [&](PackedDate date, int round, std::uint32_t home, std::uint32_t away) {
        ok = clearRound(db, date, round, home, away) && ok;
        if (home == 0 || away == 0) return;

        FixtureRecord fixture{};
        fixture.sequence = kSequenceLast;
        fixture.homeTeam = home;
        fixture.awayTeam = away;
        fixture.round = std::uint16_t(round);
        TeamRecord homeTeam{};
        if (db.findTeam(home, homeTeam)) fixture.venue = homeTeam.homeField;
        ok = db.saveFixture(date, fixture) && ok;
    });
    return ok;
}

bool offerScheduleCommit(DataOps& db, Scheduler& scheduler, Prompter& prompter, bool* cancelled) {
    if (!scheduler.dirty()) return false;
    // Results it would delete are named, and then No is the default.
    const ReplacedResults replaced = resultsReplacedByCommit(db, scheduler);
    std::string dates;
    for (const PackedDate date : replaced.dates) dates += (dates.empty() ? "" : ", ") + DateClass::longText(date);
    const int answer =
        replaced.count == 0
            ? prompter.ask(kCommitQuestion, cancelled ? StyleQuestionYesNoCancel : StyleQuestionYesNo)
            : prompter.ask(kCommitReplacingResults,
                           cancelled ? StyleQuestionYesNoCancelDefaultNo : StyleQuestionYesNoDefaultNo,
                           std::to_string(replaced.count), dates);
    if (cancelled && answer == ResultCancel) {
        *cancelled = true;
        return false;
    }
    scheduler.clearDirty();
    if (answer != ResultYes) return false;
    return commitSchedule(db, scheduler);
}

} // namespace goalvane
