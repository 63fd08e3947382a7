/*
 * Copies the current league out of the database once, then replays the copy day by day into team
 * statistics and ratings. readLeagueHistory fills and sorts the history; LeagueWalk starts from
 * it, and advanceTo feeds each counted fixture to both results. The walk holds only a reference,
 * so the history must outlive it, and nextDay_ never goes back, so dates must be asked for in
 * ascending order.
 */
#include "predict/LeagueWalk.h"

#include "league/DataOps.h"
#include "league/Statistics.h"
#include "predict/PoolsResult.h"

#include <algorithm>

namespace goalvane {

LeagueHistory readLeagueHistory(DataOps& db) {
    LeagueHistory history;
    // This return comes before pushCursors, so push and pop stay paired; the history then has no
    // divisions or days.
    if (db.currentLeague() == 0 || db.findLeague(db.currentLeague(), &history.league) < 0) return history;
    db.pushCursors();
    history.options = db.options();
    history.round = statisticsRound(db);
    DivisionRecord division;
    for (std::uint32_t i = 0; db.getDivision(i, division); ++i) {
        // Added before the stack test, so a division without teams still keeps its place in the
        // list.
        std::vector<TeamRecord>& teams = history.divisions.emplace_back();
        if (division.teamsStack == 0) continue;
        TeamRecord team;
        for (std::uint32_t j = 0; db.getTeam(j, team, division.teamsStack); ++j) teams.push_back(team);
    }
    MatchDayRecord day;
    for (std::uint32_t i = 0; db.getMatchDay(i, day); ++i) {
        LeagueHistory::Day& d = history.days.emplace_back();
        d.date = day.date;
        const std::uint32_t count = db.fixtureCount(day.date);
        d.fixtures.resize(count);
        // A fixture that cannot be read leaves a blank record, so those after it keep their list
        // positions.
        for (std::uint32_t k = 0; k < count; ++k)
            if (!db.getFixture(day.date, k, d.fixtures[k])) d.fixtures[k] = FixtureRecord{};
    }
    // advanceTo stops at the first day that is not earlier than its date, so it depends on this
    // order.
    std::stable_sort(history.days.begin(), history.days.end(),
                     [](const LeagueHistory::Day& a, const LeagueHistory::Day& b) { return a.date < b.date; });
    db.popCursors();
    return history;
}

LeagueWalk::LeagueWalk(const LeagueHistory& history) : history_(history) {
    for (const std::vector<TeamRecord>& division : history.divisions) {
        for (TeamRecord team : division) {
            startFromOffsets(team);
            teams_[std::uint32_t(team.id)] = team; // a copy of the packed field
        }
        // The loop above changed copies only, so the ratings receive the team records as they were
        // read.
        ratings_.startDivision(division);
    }
}

void LeagueWalk::advanceTo(PackedDate date) {
    const LeagueRecord& league = history_.league;
    // The comparison is strict: fixtures on the date itself stay uncounted, so a match cannot
    // influence its own prediction. Skipped days are passed for good as well.
    for (; nextDay_ < history_.days.size() && history_.days[nextDay_].date < date; ++nextDay_) {
        const LeagueHistory::Day& day = history_.days[nextDay_];
        // A window end that is no date (reset while the league had no match days) counts nothing.
        if (league.windowStart <= 0 || day.date < league.windowStart || day.date > league.windowEnd) continue;
        for (const FixtureRecord& f : day.fixtures) {
            if (!countsInStatistics(f, history_.round)) continue;
            auto home = teams_.find(std::uint32_t(f.homeTeam));
            auto away = teams_.find(std::uint32_t(f.awayTeam));
            // A team absent from the divisions gets no statistics, but the result still goes to
            // the ratings.
            if (home != teams_.end()) addPlayedFixture(home->second, true, f, league, history_.options);
            if (away != teams_.end()) addPlayedFixture(away->second, false, f, league, history_.options);
            ratings_.addResult(f.homeTeam, f.awayTeam,
                               outcomeOf(resultKind(f.homeGoals, f.awayGoals, f.flags, history_.options)));
        }
    }
}

const TeamRecord* LeagueWalk::team(std::uint32_t id) const {
    const auto it = teams_.find(id);
    return it == teams_.end() ? nullptr : &it->second;
}

} // namespace goalvane
