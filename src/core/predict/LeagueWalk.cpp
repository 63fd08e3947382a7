#include "predict/LeagueWalk.h"

#include "league/Statistics.h"
#include "predict/CarriedRatings.h"
#include "predict/PoolsResult.h"

#include <algorithm>

namespace goalvane {

LeagueWalk::LeagueWalk(const LeagueHistory& history) : history_(history), carried_(carriedRatings(history)) {
    for (const std::vector<TeamRecord>& division : history.divisions) {
        for (TeamRecord team : division) {
            startFromOffsets(team);
            teams_[std::uint32_t(team.id)] = team; // a copy of the packed field
        }
        ratings_.startDivision(division);
    }
}

void LeagueWalk::advanceTo(PackedDate date) {
    // The carried ratings know every result before the season: a day before it keeps the start
    // from last season's statistics.
    if (!carried_.empty() && date >= seasonStart(history_)) {
        ratings_.setRule(kCarriedRatingRule);
        for (const auto& [team, rating] : carried_) ratings_.setRating(team, rating);
        carried_.clear();
    }
    const LeagueRecord& league = history_.league;
    for (; nextDay_ < history_.days.size() && history_.days[nextDay_].date < date; ++nextDay_) {
        const LeagueHistory::Day& day = history_.days[nextDay_];
        // A window end that is no date (reset while the league had no match days) counts nothing.
        if (league.windowStart <= 0 || day.date < league.windowStart || day.date > league.windowEnd) continue;
        for (const FixtureRecord& f : day.fixtures) {
            if (!countsInStatistics(f, history_.round)) continue;
            auto home = teams_.find(std::uint32_t(f.homeTeam));
            auto away = teams_.find(std::uint32_t(f.awayTeam));
            if (home != teams_.end()) addPlayedFixture(home->second, true, f, league, history_.options);
            if (away != teams_.end()) addPlayedFixture(away->second, false, f, league, history_.options);
            ratings_.addResult(f.homeTeam, f.awayTeam,
                               outcomeOf(resultKind(f.homeGoals, f.awayGoals, f.flags, history_.options)),
                               f.homeGoals - f.awayGoals);
        }
    }
}

const TeamRecord* LeagueWalk::team(std::uint32_t id) const {
    const auto it = teams_.find(id);
    return it == teams_.end() ? nullptr : &it->second;
}

} // namespace goalvane
