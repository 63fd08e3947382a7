/*
 * Manages leagues and their divisions, hands out ids and keeps the current selection. The
 * selection lives in settings_ as ids together with the stacks they lead to: a league gives the
 * divisions and match days stacks, and a division gives the teams stack. Selecting runs downwards,
 * from league to the division it remembers to the team that division remembers. Most division
 * calls read settings_.divisionsStack, so the right league must be current, or that stack set,
 * before they are used.
 */
#include "league/DataOps.h"

#include "league/Orderings.h"

#include <cstring>

namespace goalvane {

// --- Ids -------------------------------------------------------------------------------------

std::uint32_t DataOps::applyIdRule(std::uint32_t id, bool raisesCounter) {
    if (id == 0) return ++settings_.idCounter;
    if (raisesCounter && id >= settings_.idCounter) settings_.idCounter = id + 1;
    return id;
}

// --- Leagues ---------------------------------------------------------------------------------

bool DataOps::getLeague(std::uint32_t index, LeagueRecord& out) {
    return getRecord(settings_.leaguesStack, index, out);
}

bool DataOps::getFirstLeague(LeagueRecord& out) {
    return getLeague(0, out);
}

bool DataOps::getNextLeague(LeagueRecord& out) {
    return getRelativeRecord(settings_.leaguesStack, 1, &out, sizeof out);
}

bool DataOps::getLastLeague(LeagueRecord& out) {
    const std::uint32_t n = leagueCount();
    return n > 0 && getLeague(n - 1, out);
}

std::uint32_t DataOps::leagueCount() {
    return store_.recordCount(settings_.leaguesStack);
}

// Scans by id and returns the position, which holds only until the stack changes. On a miss the
// result is -1 and out is reset to an empty record, whose stack ids are then 0.
std::int32_t DataOps::findLeague(std::uint32_t id, LeagueRecord* out) {
    LeagueRecord league;
    const std::uint32_t n = leagueCount();
    for (std::uint32_t i = 0; i < n; ++i) {
        if (getLeague(i, league) && league.id == id) {
            if (out) *out = league;
            return static_cast<std::int32_t>(i);
        }
    }
    if (out) *out = LeagueRecord{};
    return -1;
}

// Goes from the outer stacks to the inner ones, and enters the divisions or match days only if
// their own records have the present size; otherwise the inner stack ids could not be read from
// them.
void DataOps::registerOrders() {
    setOrderIfSized(settings_.leaguesStack, compareLeagues, sizeof(LeagueRecord));
    LeagueRecord league;
    if (findLeague(settings_.currentLeague, &league) >= 0)
        setOrderIfSized(league.fieldsStack, compareFields, sizeof(FieldRecord));
    // Stacks of older record sizes (before conversion) get their orders once they have grown.
    if (setOrderIfSized(settings_.divisionsStack, compareDivisions, sizeof(DivisionRecord))) {
        DivisionRecord division;
        for (std::uint32_t i = 0; getDivision(i, division); ++i)
            setOrderIfSized(division.teamsStack, compareTeams, sizeof(TeamRecord));
    }
    // The date order too, so that match days always go to their place.
    if (setOrderIfSized(settings_.matchDaysStack, compareMatchDays, sizeof(MatchDayRecord))) {
        MatchDayRecord day;
        for (std::uint32_t i = 0; getMatchDay(i, day); ++i)
            setOrderIfSized(day.fixturesStack, compareFixtureSequence, sizeof(FixtureRecord));
    }
}

// A selection moves only when the current league, division, team or match day is another one
// afterwards: making the current league current again (as every refresh does) moves nothing.
bool DataOps::selectLeague(std::uint32_t id) {
    // The flag is saved because establishLeague clears the division and team first, so
    // selectDivision marks a move even when the same ones come back. With division 5 current, it
    // goes 5, 0, 5: the flag is raised on the way, but the settings end up equal and the earlier
    // flag is restored. A move already pending stays pending.
    const bool wasMoved = selectionMoved_;
    const SettingsBlock before = settings_;
    const bool found = establishLeague(id);
    selectionMoved_ = wasMoved || std::memcmp(&before, &settings_, sizeof before) != 0;
    return found;
}

bool DataOps::establishLeague(std::uint32_t id) {
    // Dropped before anything changes, since the teams stack is about to be replaced.
    dropTeamIndex();
    // The division and team are taken from the league below; a match day belongs to the league
    // that was current.
    settings_.currentDivision = settings_.currentTeam = 0;
    settings_.teamsStack = 0;
    if (id != settings_.currentLeague) {
        settings_.currentMatchDay = 0;
        settings_.fixturesStack = 0;
    }
    LeagueRecord league;
    if (findLeague(id, &league) < 0) {
        // An unknown id leaves no league current instead of falling back to the previous one.
        settings_.divisionsStack = settings_.matchDaysStack = settings_.fixturesStack = 0;
        settings_.currentLeague = 0;
        return false;
    }
    // These must be set before selectDivision, which searches settings_.divisionsStack and writes
    // its choice into the current league's record. Its result is not checked: a league without a
    // valid selected division is still selected, with division and team left at 0.
    settings_.currentLeague = league.id;
    settings_.divisionsStack = league.divisionsStack;
    settings_.matchDaysStack = league.matchDaysStack;
    selectDivision(league.selectedDivision);
    registerOrders();
    return true;
}

// Creates the divisions and match days stacks if the record has none and writes their ids back
// into league, so the caller's record is complete after the call. Fields and officials stacks are
// not made here; ensureLeagueMemberStack does that on first use.
std::int32_t DataOps::saveLeague(LeagueRecord& league) {
    league.id = applyIdRule(league.id, true);
    // New stacks become the current ones only for the current league; a new league's stacks are
    // taken up when it is selected.
    const bool current = league.id == settings_.currentLeague;
    if (league.divisionsStack == 0) {
        league.divisionsStack = store_.createStack(0, sizeof(DivisionRecord));
        if (league.divisionsStack == 0) return -1;
        if (current) settings_.divisionsStack = league.divisionsStack;
        setOrderIfSized(league.divisionsStack, compareDivisions, sizeof(DivisionRecord));
    }
    if (league.matchDaysStack == 0) {
        league.matchDaysStack = store_.createStack(0, sizeof(MatchDayRecord));
        if (league.matchDaysStack == 0) return -1;
        if (current) settings_.matchDaysStack = league.matchDaysStack;
        setOrderIfSized(league.matchDaysStack, compareMatchDays, sizeof(MatchDayRecord));
    }
    const std::int32_t at = findLeague(league.id);
    const bool ok = at >= 0 ? putRecord(settings_.leaguesStack, static_cast<std::uint32_t>(at), league, false)
                            : insertRecord(settings_.leaguesStack, league);
    if (!ok) return -1;
    markDirty();
    // Searched again because the stored position can differ from the one found before writing.
    return findLeague(league.id);
}

bool DataOps::deleteLeagueAt(std::uint32_t index) {
    LeagueRecord league;
    return getLeague(index, league) && deleteLeague(league.id);
}

// Meant for the current league; the cascade works on the league's own stacks all the same.
bool DataOps::deleteLeague(std::uint32_t id) {
    LeagueRecord league;
    if (findLeague(id, &league) < 0) return false;
    const bool wasCurrent = league.id == settings_.currentLeague;
    markDirty();
    store_.deleteStack(league.fieldsStack);
    store_.deleteStack(league.officialsStack);

    // Every match day goes with its fixtures.
    MatchDayRecord day;
    // Takes the first match day until none is left, as the rest move up after each removal.
    while (getRecord(league.matchDaysStack, 0, day)) {
        store_.deleteStack(day.fixturesStack);
        if (day.fixturesStack == settings_.fixturesStack) settings_.fixturesStack = 0;
        store_.remove(league.matchDaysStack, 0);
    }
    store_.deleteStack(league.matchDaysStack);
    if (settings_.matchDaysStack == league.matchDaysStack) settings_.matchDaysStack = 0;

    // deleteDivisionAt works on settings_.divisionsStack, so this league's stack is put there for
    // the loop. Afterwards the earlier stack returns, or 0 if it was the one just deleted.
    const StackId currentDivisions = settings_.divisionsStack;
    settings_.divisionsStack = league.divisionsStack;
    while (store_.recordCount(league.divisionsStack) > 0)
        if (!deleteDivisionAt(0)) break;
    store_.deleteStack(league.divisionsStack);
    settings_.divisionsStack = currentDivisions == league.divisionsStack ? 0 : currentDivisions;

    if (wasCurrent) {
        settings_.currentLeague = settings_.currentDivision = settings_.currentTeam = 0;
        settings_.currentMatchDay = 0;
        std::memset(settings_.reserved20, 0, sizeof settings_.reserved20);
        settings_.divisionsStack = settings_.teamsStack = settings_.matchDaysStack = 0;
        settings_.fixturesStack = 0;
        dropTeamIndex();
    }
    // Looked up anew, because the position was not kept from the first search.
    const std::int32_t at = findLeague(id);
    return at >= 0 && store_.remove(settings_.leaguesStack, static_cast<std::uint32_t>(at));
}

// Makes a new league with the same divisions, teams, fields and officials but no match days, as if
// for a new season. The copy becomes the current league. Returns its id, or 0 on failure.
std::uint32_t DataOps::duplicateLeague(std::uint32_t id) {
    LeagueRecord source;
    if (findLeague(id, &source) < 0) return 0;
    LeagueRecord copy = source;
    copy.id = 0;
    // With these at 0, saveLeague creates empty stacks; keeping the source's ids would make both
    // leagues share their divisions and match days.
    copy.divisionsStack = copy.matchDaysStack = 0;
    copy.selectedDivision = 0;
    copy.fieldsStack =
        store_.hasStack(source.fieldsStack) ? store_.copyStack(source.fieldsStack, 0, {}, 1) : 0;
    copy.officialsStack =
        store_.hasStack(source.officialsStack) ? store_.copyStack(source.officialsStack, 0, {}, 1) : 0;
    if (saveLeague(copy) < 0) {
        // No saved league refers to the copied stacks at this point, so they are removed here.
        store_.deleteStack(copy.fieldsStack);
        store_.deleteStack(copy.officialsStack);
        return 0;
    }
    // saveDivision inserts into the current divisions stack, so the copy must be current. The
    // source is still read through the stack ids in its own record.
    selectLeague(copy.id);

    DivisionRecord division;
    for (std::uint32_t d = 0; getRecord(source.divisionsStack, d, division); ++d) {
        DivisionRecord newDivision = division;
        newDivision.id = newDivision.selectedTeam = 0;
        newDivision.teamsStack = 0;
        // Must come before the members and teams are handled: it fills in the new division's id
        // and teams stack, which they need.
        if (saveDivision(newDivision) < 0) return 0;
        // The copied fields and officials follow their division.
        for (StackId members : {copy.fieldsStack, copy.officialsStack}) {
            FieldRecord member; // officials share the layout of the owner field
            for (std::uint32_t m = 0; getRecord(members, m, member); ++m) {
                if (member.divisionId != division.id) continue;
                // If division 4 was saved again as 12, copied members that belong to 4 now belong
                // to 12.
                member.divisionId = newDivision.id;
                putRecord(members, m, member, true);
            }
        }
        // Makes the new division's teams stack current before its teams are saved.
        selectDivision(newDivision.id);

        TeamRecord team;
        for (std::uint32_t t = 0; getRecord(division.teamsStack, t, team); ++t) {
            TeamRecord newTeam = team;
            newTeam.id = 0;
            newTeam.divisionId = newDivision.id;
            // Last season takes the current figures before they are cleared; the other way round
            // it would receive only zeros.
            newTeam.lastSeason = newTeam.current;
            newTeam.current = TeamStatistics{};
            newTeam.offsets = TeamStatistics{};
            if (!saveTeam(newTeam)) return 0;
        }
    }
    return copy.id;
}

// --- Divisions -------------------------------------------------------------------------------

bool DataOps::getDivision(std::uint32_t index, DivisionRecord& out) {
    return getRecord(settings_.divisionsStack, index, out);
}

bool DataOps::getFirstDivision(DivisionRecord& out) {
    return getDivision(0, out);
}

bool DataOps::getNextDivision(DivisionRecord& out) {
    return getRelativeRecord(settings_.divisionsStack, 1, &out, sizeof out);
}

bool DataOps::getLastDivision(DivisionRecord& out) {
    const std::uint32_t n = divisionCount();
    return n > 0 && getDivision(n - 1, out);
}

std::uint32_t DataOps::divisionCount() {
    return store_.recordCount(settings_.divisionsStack);
}

std::int32_t DataOps::findDivision(std::uint32_t id, DivisionRecord* out) {
    DivisionRecord division;
    const std::uint32_t n = divisionCount();
    for (std::uint32_t i = 0; i < n; ++i) {
        if (getDivision(i, division) && division.id == id) {
            if (out) *out = division;
            return static_cast<std::int32_t>(i);
        }
    }
    if (out) *out = DivisionRecord{};
    return -1;
}

// Also stores the choice in the league's record, so that selecting the league later returns to
// this division. An unknown id changes nothing.
bool DataOps::selectDivision(std::uint32_t id) {
    DivisionRecord division;
    if (findDivision(id, &division) < 0) return false;
    if (settings_.currentDivision != division.id || settings_.teamsStack != division.teamsStack)
        markSelectionMoved();
    settings_.currentDivision = division.id;
    settings_.teamsStack = division.teamsStack;
    LeagueRecord league;
    const std::int32_t at = findLeague(settings_.currentLeague, &league);
    if (at >= 0 && league.selectedDivision != division.id) {
        markSelectionMoved();
        league.selectedDivision = division.id;
        putRecord(settings_.leaguesStack, static_cast<std::uint32_t>(at), league, true);
    }
    // Must follow the change of currentDivision, because selectTeam looks up the division through
    // it.
    selectTeam(division.selectedTeam);
    return true;
}

// Stores the team in the current division's record as well as in the settings. The id is not
// looked up among the teams, and 0 stands for no team. It fails only when no division is current.
bool DataOps::selectTeam(std::uint32_t id) {
    DivisionRecord division;
    const std::int32_t at = findDivision(settings_.currentDivision, &division);
    if (at < 0) return false;
    if (division.selectedTeam != id || settings_.currentTeam != id) markSelectionMoved();
    division.selectedTeam = id;
    putRecord(settings_.divisionsStack, static_cast<std::uint32_t>(at), division, true);
    settings_.currentTeam = id;
    return true;
}

} // namespace goalvane
