#include "predict/CarriedRatings.h"

#include "predict/TeamRatings.h"
#include "store/DateClass.h"

#include <numeric>
#include <set>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

namespace goalvane {

namespace {

using Ratings = std::unordered_map<std::string, double>;
using Group = std::unordered_set<std::string>;

double ratingOf(const Ratings& ratings, const std::string& team) {
    const auto it = ratings.find(team);
    return it == ratings.end() ? kRatingBase : it->second;
}

// The earlier results cut into seasons at the long gaps.
std::vector<std::span<const EarlierResult>> seasonsOf(const std::vector<EarlierResult>& results) {
    std::vector<std::span<const EarlierResult>> seasons;
    std::size_t first = 0;
    for (std::size_t k = 1; k <= results.size(); ++k)
        if (k == results.size() || DateClass::daysBetween(results[k - 1].date, results[k].date) > kSeasonGapDays) {
            seasons.emplace_back(results.data() + first, k - first);
            first = k;
        }
    return seasons;
}

// The divisions of an earlier season: the teams its results link, directly or through others.
std::vector<Group> linkedGroups(std::span<const EarlierResult> season) {
    std::unordered_map<std::string, std::string> parent;
    auto root = [&](std::string team) {
        while (parent.at(team) != team) team = parent.at(team);
        return team;
    };
    for (const EarlierResult& r : season) {
        parent.try_emplace(r.home, r.home);
        parent.try_emplace(r.away, r.away);
        const std::string a = root(r.home), b = root(r.away);
        if (a != b) parent[a] = b;
    }
    std::unordered_map<std::string, Group> byRoot;
    for (const auto& [team, up] : parent) byRoot[root(team)].insert(team);
    std::vector<Group> groups;
    for (auto& [r, group] : byRoot) groups.push_back(std::move(group));
    return groups;
}

// The new season's start of the teams of each group; groups whose teams, and those that left
// them, played no game last season are left out of `started`.
void startSeason(Ratings& ratings, std::span<const EarlierResult> last, const std::vector<Group>& groups,
                 Group* started) {
    std::unordered_map<std::string, int> games;
    for (const EarlierResult& r : last) {
        ++games[r.home];
        ++games[r.away];
    }
    Ratings next = ratings;
    for (const Group& group : groups) {
        std::unordered_map<std::string, int> gamesAgainst;
        for (const EarlierResult& r : last) {
            if (group.count(r.away)) ++gamesAgainst[r.home];
            if (group.count(r.home)) ++gamesAgainst[r.away];
        }
        std::vector<std::string> before, left;
        for (const auto& [team, count] : gamesAgainst)
            if (2 * count > games[team]) {
                before.push_back(team);
                if (!group.count(team)) left.push_back(team);
            }
        if (before.empty()) continue;
        auto mean = [&](const std::vector<std::string>& teams) {
            return std::accumulate(teams.begin(), teams.end(), 0.0,
                                   [&](double sum, const std::string& t) { return sum + ratingOf(ratings, t); }) /
                   static_cast<double>(teams.size());
        };
        const double level = mean(before);
        const double newcomer = left.empty() ? level - kRatingNewcomer : mean(left);
        const std::set<std::string> stayed(before.begin(), before.end());
        for (const std::string& team : group) {
            const double from = stayed.count(team) ? ratingOf(ratings, team) : newcomer;
            next[team] = level + kCarriedShare * (from - level);
            if (started) started->insert(team);
        }
    }
    ratings = std::move(next);
}

void walk(Ratings& ratings, std::span<const EarlierResult> season) {
    for (const EarlierResult& r : season) {
        const double home = ratingOf(ratings, r.home), away = ratingOf(ratings, r.away);
        const double change = ratingChange(home, away, r.outcome, r.goalMargin, kCarriedRatingRule);
        ratings[r.home] = home + change;
        ratings[r.away] = away - change;
    }
}

} // namespace

std::unordered_map<std::uint32_t, double> carriedRatings(const LeagueHistory& history) {
    const std::vector<std::span<const EarlierResult>> seasons = seasonsOf(history.earlier);
    if (seasons.empty()) return {};
    Ratings ratings;
    for (std::size_t s = 0; s < seasons.size(); ++s) {
        if (s > 0) startSeason(ratings, seasons[s - 1], linkedGroups(seasons[s]), nullptr);
        walk(ratings, seasons[s]);
    }
    std::vector<Group> divisions;
    for (const std::vector<TeamRecord>& division : history.divisions) {
        Group& group = divisions.emplace_back();
        for (const TeamRecord& team : division) group.insert(carriedTeamName(team));
    }
    Group started;
    startSeason(ratings, seasons.back(), divisions, &started);
    std::unordered_map<std::uint32_t, double> out;
    for (const std::vector<TeamRecord>& division : history.divisions)
        for (const TeamRecord& team : division) {
            const std::string name = carriedTeamName(team);
            if (started.count(name)) out[std::uint32_t(team.id)] = ratings.at(name);
        }
    return out;
}

} // namespace goalvane
