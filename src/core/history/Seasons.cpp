#include "history/Seasons.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "league/DataOps.h"
#include "league/FixedText.h"

namespace goalvane {
namespace {

std::string seasonLabel(PackedDate first, PackedDate last) {
    if (first == 0) return "new";
    const int from = first >> 16, to = last >> 16;
    if (from == to) return std::to_string(from);
    char text[16];
    if (to == from + 1)
        std::snprintf(text, sizeof text, "%d/%02d", from, to % 100);
    else
        std::snprintf(text, sizeof text, "%d/%d", from, to);
    return text;
}

void addStatistics(SeasonTeam& out, const VenueStatistics& venue) {
    out.played += venue.played;
    out.won += venue.won;
    out.drawn00 += venue.drawn00;
    out.drawn11 += venue.drawn11;
    out.drawnXX += venue.drawnXX;
    out.lost += venue.lost;
    out.goalsFor += venue.goalsFor;
    out.goalsAgainst += venue.goalsAgainst;
    out.points += venue.teamPoints;
}

void readTeams(DataOps& data, const TeamKeys& keys, Season& season) {
    DivisionRecord division;
    for (std::uint32_t d = 0; data.getDivision(d, division); ++d) {
        SeasonDivision& out = season.divisions.emplace_back();
        out.name = textOf(division.name);
        out.promotionPlaces = division.places >> 8;
        out.demotionPlaces = division.places & 0xFF;
        TeamRecord team;
        for (std::uint32_t i = 0; data.getTeam(i, team, division.teamsStack); ++i) {
            SeasonTeam& entry = season.teams.emplace_back();
            entry.id = team.id;
            entry.name = textOf(team.name);
            entry.key = keys.key(entry.name);
            entry.division = d;
            addStatistics(entry, team.current.home);
            addStatistics(entry, team.current.away);
            const std::size_t index = season.teams.size() - 1;
            out.members.push_back(index);
            if (entry.played > 0) {
                out.table.push_back(index);
                entry.position = static_cast<int>(out.table.size());
            }
        }
    }
}

void readMatches(DataOps& data, Season& season) {
    std::vector<PackedDate> dates;
    MatchDayRecord matchDay;
    for (std::uint32_t m = 0; data.getMatchDay(m, matchDay); ++m) dates.push_back(matchDay.date);
    if (!dates.empty()) {
        season.firstDay = dates.front();
        season.lastDay = dates.back();
    }
    std::map<std::uint32_t, std::size_t> teamById;
    for (std::size_t i = 0; i < season.teams.size(); ++i) teamById[season.teams[i].id] = i;
    bool toPlay = false;
    for (const PackedDate date : dates) {
        FixtureRecord fixture;
        for (std::uint32_t f = 0; data.getFixture(date, f, fixture); ++f) {
            // Packed fields: copied, never bound to a reference.
            const auto home = teamById.find(+fixture.homeTeam), away = teamById.find(+fixture.awayTeam);
            if (home == teamById.end() || away == teamById.end()) continue;
            season.teams[home->second].hasFixtures = season.teams[away->second].hasFixtures = true;
            toPlay = toPlay || fixture.status == 0;
            if (fixture.status != kStatusPlayed) continue;
            season.matches.push_back(
                {date, home->second, away->second, fixture.homeGoals, fixture.awayGoals});
        }
    }
    season.finished = !dates.empty() && !toPlay;
    season.label = seasonLabel(season.firstDay, season.lastDay);
}

} // namespace

std::ptrdiff_t Season::teamOf(std::string_view key) const {
    for (std::size_t i = 0; i < teams.size(); ++i)
        if (teams[i].key == key) return static_cast<std::ptrdiff_t>(i);
    return -1;
}

std::string SeasonHistory::latestName(std::string_view key) const {
    for (auto season = seasons.rbegin(); season != seasons.rend(); ++season) {
        const std::ptrdiff_t team = season->teamOf(key);
        if (team >= 0 && season->teams[team].played > 0) return season->teams[team].name;
    }
    for (auto season = seasons.rbegin(); season != seasons.rend(); ++season)
        if (const std::ptrdiff_t team = season->teamOf(key); team >= 0) return season->teams[team].name;
    return std::string(key);
}

SeasonHistory readSeasons(DataOps& data) {
    SeasonHistory history;
    LeagueRecord league{};
    if (data.findLeague(data.currentLeague(), &league) < 0) return history;
    history.competition = textOf(league.name);
    history.keys = TeamKeys(data);

    const std::uint32_t currentLeague = data.currentLeague(), currentDivision = data.currentDivision(),
                        currentTeam = data.currentTeam();
    const PackedDate currentDay = data.currentMatchDay();
    data.pushCursors(); // a window may be walking the current stacks
    std::vector<LeagueRecord> leagues;
    for (std::uint32_t i = 0; data.getLeague(i, league); ++i)
        if (textOf(league.name) == history.competition) leagues.push_back(league);
    for (const LeagueRecord& record : leagues) {
        if (!data.selectLeague(record.id)) continue;
        Season& season = history.seasons.emplace_back();
        season.leagueId = record.id;
        for (int column = 0; column < 5; ++column) season.points[column] = record.teamPoints[column];
        readTeams(data, history.keys, season);
        readMatches(data, season);
    }
    data.selectLeague(currentLeague);
    if (currentDivision != 0) data.selectDivision(currentDivision);
    if (currentTeam != 0) data.selectTeam(currentTeam);
    if (currentDay != 0) data.selectMatchDay(currentDay);
    data.popCursors();

    // Seasons by their first match day; one without match days after all others; then as created.
    std::stable_sort(history.seasons.begin(), history.seasons.end(), [](const Season& a, const Season& b) {
        const bool aNew = a.firstDay == 0, bNew = b.firstDay == 0;
        if (aNew != bNew) return bNew;
        if (a.firstDay != b.firstDay) return a.firstDay < b.firstDay;
        return a.leagueId < b.leagueId;
    });
    for (std::size_t s = 0; s < history.seasons.size(); ++s)
        if (history.seasons[s].leagueId == currentLeague) history.current = s;
    return history;
}

} // namespace goalvane
