#pragma once

// The real seasons checked in beside the tests, read straight from their openfootball files, and
// the tables a league secretary works out from them by hand: what the history must agree with.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace goalvane::test {

struct FileMatch {
    std::string date; // YYYY-MM-DD
    std::string home, away;
    int homeGoals = 0, awayGoals = 0;
};

inline std::string seasonFile(const std::string& name) {
    return std::string(GOALVANE_SEASONS_DIR) + "/" + name;
}

// The played matches of a season file, in the file's order, names through rename (old -> new).
inline std::vector<FileMatch> fileMatches(const std::string& name,
                                          const std::map<std::string, std::string>& rename = {}) {
    std::ifstream in(seasonFile(name));
    const nlohmann::json json = nlohmann::json::parse(in);
    const auto renamed = [&](const std::string& team) {
        const auto found = rename.find(team);
        return found == rename.end() ? team : found->second;
    };
    std::vector<FileMatch> out;
    for (const auto& match : json.at("matches")) {
        if (!match.contains("score")) continue;
        const auto& ft = match.at("score").at("ft");
        out.push_back(
            {match.at("date"), renamed(match.at("team1")), renamed(match.at("team2")), ft.at(0), ft.at(1)});
    }
    return out;
}

struct FileStanding {
    std::string team;
    int played = 0, won = 0, drawn = 0, lost = 0, goalsFor = 0, goalsAgainst = 0, points = 0;
};

// The table of matches at 3 points a win and 1 a draw, by points, goal difference, goals scored.
inline std::vector<FileStanding> fileTable(const std::vector<FileMatch>& matches) {
    std::map<std::string, FileStanding> rows;
    const auto add = [&](const std::string& team, int scored, int conceded) {
        FileStanding& row = rows[team];
        row.team = team;
        ++row.played;
        row.goalsFor += scored;
        row.goalsAgainst += conceded;
        if (scored > conceded)
            ++row.won, row.points += 3;
        else if (scored == conceded)
            ++row.drawn, row.points += 1;
        else
            ++row.lost;
    };
    for (const FileMatch& match : matches) {
        add(match.home, match.homeGoals, match.awayGoals);
        add(match.away, match.awayGoals, match.homeGoals);
    }
    std::vector<FileStanding> table;
    for (auto& [team, row] : rows) table.push_back(row);
    std::stable_sort(table.begin(), table.end(), [](const FileStanding& a, const FileStanding& b) {
        return std::tuple(a.points, a.goalsFor - a.goalsAgainst, a.goalsFor) >
               std::tuple(b.points, b.goalsFor - b.goalsAgainst, b.goalsFor);
    });
    return table;
}

} // namespace goalvane::test
