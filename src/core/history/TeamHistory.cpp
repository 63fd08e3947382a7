#include "history/TeamHistory.h"

#include <algorithm>

namespace goalvane {

std::vector<std::string> currentOpponents(const SeasonHistory& history, std::string_view key) {
    std::vector<std::size_t> order;
    if (history.current < history.seasons.size()) order.push_back(history.current);
    for (std::size_t s = history.seasons.size(); s-- > 0;) order.push_back(s);
    for (const std::size_t s : order) {
        const Season& season = history.seasons[s];
        const std::ptrdiff_t team = season.teamOf(key);
        if (team < 0) continue;
        const std::vector<std::size_t>& members = season.divisions[season.teams[team].division].members;
        const bool scheduled = std::any_of(members.begin(), members.end(),
                                           [&](std::size_t m) { return season.teams[m].hasFixtures; });
        std::vector<std::string> keys;
        for (const std::size_t member : members)
            if (season.teams[member].key != key && (!scheduled || season.teams[member].hasFixtures))
                keys.push_back(season.teams[member].key);
        return keys;
    }
    return {};
}

std::vector<TeamSeason> teamHistory(const SeasonHistory& history, std::string_view key) {
    const std::vector<std::string> opponents = currentOpponents(history, key);
    std::vector<TeamSeason> out;
    for (std::size_t s = 0; s < history.seasons.size(); ++s) {
        const Season& season = history.seasons[s];
        const std::ptrdiff_t index = season.teamOf(key);
        if (index < 0 || season.teams[index].played == 0) continue;
        const SeasonTeam& team = season.teams[index];
        TeamSeason& row = out.emplace_back();
        row.season = s;
        row.name = team.name;
        row.division = season.divisions[team.division].name;
        row.position = team.position;
        row.played = team.played;
        row.points = team.points;
        row.goalDifference = team.goalsFor - team.goalsAgainst;
        const auto isOpponent = [&](std::size_t other) {
            return std::find(opponents.begin(), opponents.end(), season.teams[other].key) != opponents.end();
        };
        for (const SeasonMatch& match : season.matches) {
            const bool home = match.home == static_cast<std::size_t>(index);
            if (!home && match.away != static_cast<std::size_t>(index)) continue;
            if (!isOpponent(home ? match.away : match.home)) continue;
            const int goalsFor = home ? match.homeGoals : match.awayGoals;
            const int goalsAgainst = home ? match.awayGoals : match.homeGoals;
            ++row.opponentsPlayed;
            if (goalsFor > goalsAgainst)
                ++row.opponentsWon;
            else if (goalsFor < goalsAgainst)
                ++row.opponentsLost;
            else
                ++row.opponentsDrawn;
        }
    }
    return out;
}

} // namespace goalvane
