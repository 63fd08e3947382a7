#include "league/DataOps.h"

#include "league/Orderings.h"

#include <cstring>

namespace goalvane {

std::int32_t DataOps::saveDivision(DivisionRecord& division) {
    division.id = applyIdRule(division.id, true);
    // A teams stack that a damaged file names but does not hold is made anew, like a missing one.
    if (division.teamsStack == 0 || !store_.hasStack(division.teamsStack)) {
        division.teamsStack = store_.createStack(0, sizeof(TeamRecord));
        if (division.teamsStack == 0) return -1;
    }
    const std::int32_t at = findDivision(division.id);
    if (at >= 0) {
        if (!putRecord(settings_.divisionsStack, static_cast<std::uint32_t>(at), division, false)) return -1;
        if (!rebuildTeams(division)) return -1;
        dropTeamIndex();
    } else if (!insertRecord(settings_.divisionsStack, division)) {
        return -1;
    }
    markDirty();
    registerOrders();
    return findDivision(division.id);
}

// The division's teams take its rank and criteria and go into a new teams stack of the same id,
// in the order the new keys give.
bool DataOps::rebuildTeams(const DivisionRecord& division) {
    const StackId stack = division.teamsStack;
    // Teams of an older, smaller size grow to the present one first.
    if (!resizeStack(stack, sizeof(TeamRecord))) return false;
    std::vector<TeamRecord> teams(store_.recordCount(stack));
    for (std::uint32_t i = 0; i < teams.size(); ++i) getRecord(stack, i, teams[i]);
    store_.deleteStack(stack);
    if (store_.createStack(stack, sizeof(TeamRecord)) != stack) return false;
    for (TeamRecord& team : teams) {
        team.rank = division.rank;
        std::memcpy(team.criteria, division.criteria, sizeof team.criteria);
    }
    placeTeamsSorted(stack, teams, true);
    return true;
}

bool DataOps::deleteDivisionAt(std::uint32_t index) {
    DivisionRecord division;
    if (!getDivision(index, division)) return false;
    markDirty();
    store_.deleteStack(division.teamsStack);
    dropTeamIndex();

    // Its fields go with it; its officials stay in the league.
    LeagueRecord league;
    if (findLeague(settings_.currentLeague, &league) >= 0) {
        FieldRecord field;
        for (std::uint32_t i = 0; getRecord(league.fieldsStack, i, field);) {
            if (field.divisionId == division.id)
                store_.remove(league.fieldsStack, i);
            else
                ++i;
        }
    }
    if (division.id == settings_.currentDivision) {
        settings_.currentDivision = settings_.currentTeam = 0;
        settings_.teamsStack = 0;
    }
    return store_.remove(settings_.divisionsStack, index);
}

bool DataOps::deleteDivision(std::uint32_t id) {
    const std::int32_t at = findDivision(id);
    return at >= 0 && deleteDivisionAt(static_cast<std::uint32_t>(at));
}

} // namespace goalvane
