/*
 * Reads a division's teams as entrants and writes the dated matches back as fixtures.
 * offerScheduleCommit stands in front of commitSchedule and lets it run only on a set dirty flag
 * and a Yes. Writes go match by match; a failure does not stop the rest, it only turns the result
 * false.
 */
#include "schedule/SchedulerDatabase.h"

#include "app/Prompter.h"
#include "league/DataOps.h"
#include "league/FixedText.h"

namespace goalvane {

namespace {

constexpr int kCommitQuestion = 1015;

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

} // namespace

std::vector<ScheduleEntrant> divisionEntrants(DataOps& db) {
    std::vector<ScheduleEntrant> entrants;
    TeamRecord team{};
    for (bool more = db.getFirstTeam(team); more; more = db.getNextTeam(team))
        entrants.push_back({team.id, std::string(textOf(team.name))});
    return entrants;
}

bool commitSchedule(DataOps& db, const Scheduler& scheduler) {
    bool ok = true;
    const std::vector<ScheduleTeam>& teams = scheduler.teams();
    for (const ScheduledMatch& match : scheduler.matches()) {
        const PackedDate date = scheduler.weekDate(match.week);
        if (date == 0) continue;
        const int round = scheduler.weekRound(match.week);
        const std::uint32_t home = teams[std::size_t(match.home)].id;
        const std::uint32_t away = teams[std::size_t(match.away)].id;
        // Stands left of && so that it runs even after a failure. It comes before the save, whose
        // fixture it would otherwise delete, and before the dummy test, so a team's idle week is
        // cleared too.
        ok = clearRound(db, date, round, home, away) && ok;
        if (home == 0 || away == 0) continue;

        FixtureRecord fixture{};
        fixture.sequence = kSequenceLast;
        fixture.homeTeam = home;
        fixture.awayTeam = away;
        fixture.round = std::uint16_t(round);
        TeamRecord homeTeam{};
        if (db.findTeam(home, homeTeam)) fixture.venue = homeTeam.homeField;
        ok = db.saveFixture(date, fixture) && ok;
    }
    return ok;
}

// cancelled is only ever set to true here, so the caller has to start it at false.
bool offerScheduleCommit(DataOps& db, Scheduler& scheduler, Prompter& prompter, bool* cancelled) {
    if (!scheduler.dirty()) return false;
    const int answer =
        prompter.ask(kCommitQuestion, cancelled ? StyleQuestionYesNoCancel : StyleQuestionYesNo);
    if (cancelled && answer == ResultCancel) {
        *cancelled = true;
        return false;
    }
    // A declined commit is not offered again until another date is set; Cancel has returned above
    // with the flag still set.
    scheduler.clearDirty();
    if (answer != ResultYes) return false;
    return commitSchedule(db, scheduler);
}

} // namespace goalvane
