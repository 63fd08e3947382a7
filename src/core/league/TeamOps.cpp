#include "league/DataOps.h"

#include "base/Progress.h"
#include "league/FixedText.h"
#include "league/Orderings.h"

#include <cstring>

namespace goalvane {

// --- Reading ---------------------------------------------------------------------------------

bool DataOps::getTeam(std::uint32_t index, TeamRecord& out, StackId teams) {
    return getRecord(teamsStackOf(teams), index, out);
}

bool DataOps::getFirstTeam(TeamRecord& out, StackId teams) {
    return getTeam(0, out, teams);
}

bool DataOps::getNextTeam(TeamRecord& out, StackId teams) {
    return getRelativeRecord(teamsStackOf(teams), 1, &out, sizeof out);
}

bool DataOps::getLastTeam(TeamRecord& out, StackId teams) {
    const std::uint32_t n = teamCount(teams);
    return n > 0 && getTeam(n - 1, out, teams);
}

std::uint32_t DataOps::teamCount(StackId teams) {
    return store_.recordCount(teamsStackOf(teams));
}

bool DataOps::putTeam(StackId teams, std::uint32_t index, const TeamRecord& team) {
    if (!putRecord(teams, index, team, true)) return false;
    markDirty();
    return true;
}

// --- Team index ------------------------------------------------------------------------------
// Where each team of the current league is, by ascending team id. Dropped on every change of
// teams or of the current league, built again on the next lookup.

void DataOps::dropTeamIndex() {
    store_.deleteStack(FixedStack::TeamIndex);
}

bool DataOps::buildTeamIndex() {
    if (store_.hasStack(FixedStack::TeamIndex)) return true;
    if (store_.createStack(FixedStack::TeamIndex, sizeof(TeamIndexEntry)) == 0) return false;
    store_.setOrder(FixedStack::TeamIndex, compareTeamIndex, 1);
    DivisionRecord division;
    TeamRecord team;
    for (std::uint32_t d = 0; getDivision(d, division); ++d) {
        for (std::uint32_t t = 0; getRecord(division.teamsStack, t, team); ++t) {
            const TeamIndexEntry entry{team.id, division.teamsStack, t, 0};
            if (!store_.insert(FixedStack::TeamIndex, &entry)) return false;
        }
    }
    return true;
}

std::uint32_t DataOps::teamIndexCount() {
    return buildTeamIndex() ? store_.recordCount(FixedStack::TeamIndex) : 0;
}

bool DataOps::findTeam(std::uint32_t id, TeamRecord& out, TeamIndexEntry* entry) {
    if (!buildTeamIndex()) return false;
    TeamIndexEntry key{id, 0, 0, 0};
    if (store_.find(FixedStack::TeamIndex, &key) < 0) return false;
    if (!getRecord(key.teamsStack, key.index, out) || out.id != id) return false;
    if (entry) *entry = key;
    return true;
}

bool DataOps::teamByIndexPosition(std::uint32_t position, TeamRecord& out, TeamIndexEntry* entry) {
    TeamIndexEntry at;
    if (!buildTeamIndex() || !store_.get(FixedStack::TeamIndex, position, &at)) return false;
    if (!getRecord(at.teamsStack, at.index, out)) return false;
    if (entry) *entry = at;
    return true;
}

std::uint32_t DataOps::findTeamByName(std::string_view name, bool noAlias) {
    // No team has id 0, so this is any team of that name.
    if (const std::uint32_t id = findOtherTeamNamed(name, 0)) return id;
    if (noAlias) return 0;
    TeamAliasRecord alias;
    // One level only: the replacement's name is looked up without aliases.
    if (findAlias(name, alias) < 0) return 0;
    return findTeamByName(textOf(alias.withName), true);
}

std::uint32_t DataOps::findOtherTeamNamed(std::string_view name, std::uint32_t except) {
    const std::string wanted = blankPadded(name);
    TeamRecord team;
    const std::uint32_t n = teamIndexCount();
    for (std::uint32_t i = 0; i < n; ++i)
        if (teamByIndexPosition(i, team) && team.id != except && blankPadded(textOf(team.name)) == wanted)
            return team.id;
    return 0;
}

// --- Changing --------------------------------------------------------------------------------

bool DataOps::saveTeam(TeamRecord& team) {
    // The division is looked up first, so a team whose division is gone is refused whole
    // instead of being deleted and then not stored again.
    DivisionRecord division;
    if (findDivision(team.divisionId, &division) < 0) return false;
    // The team carries its division's rank and criteria, so its key sorts it as the division says.
    team.rank = division.rank;
    std::memcpy(team.criteria, division.criteria, sizeof team.criteria);
    const bool stored = team.id != 0;
    team.id = applyIdRule(team.id, true);
    if (stored) deleteTeam(team.id);
    dropTeamIndex();
    if (!insertRecord(division.teamsStack, team)) return false;
    markDirty();
    return true;
}

bool DataOps::deleteTeamAt(std::uint32_t index) {
    dropTeamIndex();
    if (!store_.remove(settings_.teamsStack, index)) return false;
    markDirty();
    return true;
}

bool DataOps::deleteTeam(std::uint32_t id) {
    TeamRecord team;
    TeamIndexEntry entry;
    const bool found = findTeam(id, team, &entry);
    dropTeamIndex();
    if (!found || !store_.remove(entry.teamsStack, entry.index)) return false;
    markDirty();
    return true;
}

// Teams go where sorted insertion, one by one in their present order, would put them; the keys
// are built once per team instead of once per comparison.
void DataOps::placeTeamsSorted(StackId teams, const std::vector<TeamRecord>& records, bool intoEmptyStack) {
    const std::vector<std::size_t> order = teamInsertionOrder(records);
    if (intoEmptyStack) {
        store_.setOrder(teams, {}, 0); // append in the computed order
        for (std::size_t i : order) insertRecord(teams, records[i]);
    } else {
        for (std::size_t at = 0; at < order.size(); ++at)
            if (order[at] != at) putRecord(teams, static_cast<std::uint32_t>(at), records[order[at]], true);
    }
    store_.setOrder(teams, compareTeams, 1);
}

void DataOps::resortTeams(Progress* progress) {
    dropTeamIndex();
    DivisionRecord division;
    std::vector<TeamRecord> teams;
    for (std::uint32_t d = 0; getDivision(d, division); ++d) {
        if (store_.recordSize(division.teamsStack) != sizeof(TeamRecord)) continue;
        teams.resize(store_.recordCount(division.teamsStack));
        for (std::uint32_t t = 0; t < teams.size(); ++t) store_.get(division.teamsStack, t, &teams[t]);
        placeTeamsSorted(division.teamsStack, teams, false);
        if (progress) progress->pumpMessages();
    }
    markDirty();
}

} // namespace goalvane
