#include "predict/LeagueHistory.h"

#include "league/DataOps.h"
#include "league/FixedText.h"
#include "league/Statistics.h"
#include "predict/PoolsResult.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace goalvane {

namespace {

using TeamNames = std::unordered_map<std::uint32_t, std::string>;

// The played results of one league dated before `before`, in the round counted.
void addResults(DataOps& db, const LeagueRecord& league, const TeamNames& names, int round, std::uint32_t options,
                PackedDate before, std::vector<EarlierResult>& out) {
    MatchDayRecord day;
    for (std::uint32_t i = 0; db.getMatchDayOf(league, i, day); ++i) {
        if (day.date >= before) continue;
        FixtureRecord f;
        for (std::uint32_t k = 0; db.getFixtureOf(day, k, f); ++k) {
            if (!countsInStatistics(f, round)) continue;
            const auto home = names.find(std::uint32_t(f.homeTeam));
            const auto away = names.find(std::uint32_t(f.awayTeam));
            if (home == names.end() || away == names.end()) continue;
            out.push_back({day.date, home->second, away->second,
                           outcomeOf(resultKind(f.homeGoals, f.awayGoals, f.flags, options)), f.homeGoals - f.awayGoals});
        }
    }
}

TeamNames teamNames(DataOps& db, const LeagueRecord& league) {
    TeamNames names;
    DivisionRecord division;
    TeamRecord team;
    for (std::uint32_t i = 0; db.getDivisionOf(league, i, division); ++i)
        for (std::uint32_t j = 0; division.teamsStack != 0 && db.getTeam(j, team, division.teamsStack); ++j)
            names[std::uint32_t(team.id)] = carriedTeamName(team);
    return names;
}

void readEarlierResults(DataOps& db, LeagueHistory& history) {
    const PackedDate start = seasonStart(history);
    TeamNames own;
    std::unordered_set<std::string> ownNames;
    for (const std::vector<TeamRecord>& division : history.divisions)
        for (const TeamRecord& team : division) {
            own[std::uint32_t(team.id)] = carriedTeamName(team);
            ownNames.insert(carriedTeamName(team));
        }
    addResults(db, history.league, own, history.round, history.options, start, history.earlier);
    LeagueRecord other;
    for (std::uint32_t i = 0; db.getLeague(i, other); ++i) {
        if (other.id == history.league.id) continue;
        const TeamNames names = teamNames(db, other);
        if (std::none_of(names.begin(), names.end(), [&](const auto& n) { return ownNames.count(n.second) > 0; }))
            continue;
        addResults(db, other, names, history.round, history.options, start, history.earlier);
    }
    std::stable_sort(history.earlier.begin(), history.earlier.end(),
                     [](const EarlierResult& a, const EarlierResult& b) { return a.date < b.date; });
}

} // namespace

std::string carriedTeamName(const TeamRecord& team) {
    return std::string(withoutTrailingBlanks(textOf(team.name)));
}

PackedDate seasonStart(const LeagueHistory& history) {
    if (history.league.windowStart > 0) return history.league.windowStart;
    return history.days.empty() ? 0 : history.days.front().date;
}

LeagueHistory readLeagueHistory(DataOps& db) {
    LeagueHistory history;
    if (db.currentLeague() == 0 || db.findLeague(db.currentLeague(), &history.league) < 0) return history;
    db.pushCursors();
    history.options = db.options();
    history.round = statisticsRound(db);
    DivisionRecord division;
    for (std::uint32_t i = 0; db.getDivision(i, division); ++i) {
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
        for (std::uint32_t k = 0; k < count; ++k)
            if (!db.getFixture(day.date, k, d.fixtures[k])) d.fixtures[k] = FixtureRecord{};
    }
    std::stable_sort(history.days.begin(), history.days.end(),
                     [](const LeagueHistory::Day& a, const LeagueHistory::Day& b) { return a.date < b.date; });
    readEarlierResults(db, history);
    db.popCursors();
    return history;
}

} // namespace goalvane
