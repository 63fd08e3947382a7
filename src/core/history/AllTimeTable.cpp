#include "history/AllTimeTable.h"

#include <algorithm>
#include <map>

#include "base/Collation.h"

namespace goalvane {
namespace {

int pointsOf(const SeasonTeam& team, const PointsSystem& system) {
    return team.won * system[0] + team.drawn00 * system[1] + team.drawn11 * system[2] +
           team.drawnXX * system[3] + team.lost * system[4];
}

} // namespace

std::vector<AllTimeRow> allTimeTable(const SeasonHistory& history, const AllTimeChoice& choice) {
    std::map<std::string, AllTimeRow> rows;
    const std::size_t end = std::min(choice.to + 1, history.seasons.size());
    for (std::size_t s = choice.from; s < end; ++s) {
        const Season& season = history.seasons[s];
        for (const SeasonTeam& team : season.teams) {
            if (team.played == 0) continue;
            if (!choice.division.empty() && season.divisions[team.division].name != choice.division) continue;
            AllTimeRow& row = rows[team.key];
            row.key = team.key;
            ++row.seasons;
            row.played += team.played;
            row.won += team.won;
            row.drawn += team.drawn();
            row.lost += team.lost;
            row.goalsFor += team.goalsFor;
            row.goalsAgainst += team.goalsAgainst;
            row.points += choice.points ? pointsOf(team, *choice.points) : team.points;
        }
    }
    std::vector<AllTimeRow> table;
    for (auto& [key, row] : rows) {
        row.name = history.latestName(key);
        table.push_back(std::move(row));
    }
    std::map<std::string, std::string> nameOrder;
    for (const AllTimeRow& row : table) nameOrder[row.key] = collationKey(row.name.c_str());
    std::sort(table.begin(), table.end(), [&](const AllTimeRow& a, const AllTimeRow& b) {
        if (a.points != b.points) return a.points > b.points;
        const int aDifference = a.goalsFor - a.goalsAgainst, bDifference = b.goalsFor - b.goalsAgainst;
        if (aDifference != bDifference) return aDifference > bDifference;
        if (a.goalsFor != b.goalsFor) return a.goalsFor > b.goalsFor;
        return nameOrder.at(a.key) < nameOrder.at(b.key);
    });
    return table;
}

} // namespace goalvane
