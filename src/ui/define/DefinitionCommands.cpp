#include "ui/define/DefinitionCommands.h"

#include "base/Prompter.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "league/NewRecords.h"
#include "ui/define/DivisionDlg.h"
#include "ui/define/LeagueDlg.h"
#include "ui/define/TeamDlg.h"
#include "ui/platform/MessageBox.h"

#include <cstring>
#include <vector>

namespace goalvane {

namespace {

// The fields (officials) of the current league that belong to division id 0, the one being
// defined. They are taken first: storing or deleting one reorders the stack.
template <class Record, class Get>
std::vector<Record> membersOfNewDivision(DataOps& db, std::uint32_t count, Get get) {
    // One record is reused as the read buffer; a failed read is skipped before its division id is
    // looked at.
    std::vector<Record> members;
    Record record;
    for (std::uint32_t i = 0; i < count; ++i)
        if ((db.*get)(i, record) && record.divisionId == 0) members.push_back(record);
    return members;
}

// Runs after the division is saved, since only then is there an id to hand over. The loops take
// copies because each record is changed and then passed to a save.
void adoptNewMembers(DataOps& db, std::uint32_t divisionId) {
    for (FieldRecord field : membersOfNewDivision<FieldRecord>(db, db.fieldCount(), &DataOps::getField)) {
        field.divisionId = divisionId;
        db.saveField(field);
    }
    for (OfficialRecord official :
         membersOfNewDivision<OfficialRecord>(db, db.officialCount(), &DataOps::getOfficial)) {
        official.divisionId = divisionId;
        db.saveOfficial(official);
    }
}

// The gathered records are matched by id and not by their earlier position: deleting one entry can
// move the others, so each index is looked up just before its deletion. An id no longer found is
// passed over.
void dropNewMembers(DataOps& db) {
    for (const FieldRecord& field :
         membersOfNewDivision<FieldRecord>(db, db.fieldCount(), &DataOps::getField))
        if (const std::int32_t at = db.findField(field.id); at >= 0) db.deleteField(std::uint32_t(at));
    for (const OfficialRecord& official :
         membersOfNewDivision<OfficialRecord>(db, db.officialCount(), &DataOps::getOfficial))
        if (const std::int32_t at = db.findOfficial(official.id); at >= 0)
            db.deleteOfficial(std::uint32_t(at));
}

} // namespace

void addLeague(DataOps& db, QWidget* owner) {
    LeagueRecord current;
    const bool haveCurrent = db.currentLeague() != 0 && db.findLeague(db.currentLeague(), &current) >= 0;
    // The question is asked only when the current league could be read, so current is filled
    // whenever duplicate is true.
    const bool duplicate = haveCurrent && messageBox(owner, 1004, StyleQuestionYesNo) == ResultYes;

    // A copy starts with the points system of the league it copies.
    LeagueRecord league = newLeagueRecord("<< New League >>>");
    if (duplicate) {
        std::memcpy(league.teamPoints, current.teamPoints, sizeof league.teamPoints);
        std::memcpy(league.poolsPoints, current.poolsPoints, sizeof league.poolsPoints);
    }
    LeagueDlg dialog(league, db.hasOption(ShootOut), owner);
    if (dialog.run() != 1) return;

    // Without duplication the edited record is itself the new league, and it becomes current only
    // if the save succeeded.
    if (!duplicate) {
        if (db.saveLeague(league) >= 0) db.selectLeague(league.id);
        return;
    }
    // The database makes the full copy only now, after the dialog was accepted, so cancelling
    // leaves no copied league behind. The copy is read back, and just its name and points are
    // overwritten from the dialog; its other values stay as duplicated.
    LeagueRecord copy;
    const std::uint32_t id = db.duplicateLeague(current.id);
    if (id == 0 || db.findLeague(id, &copy) < 0) {
        messageBox(owner, 3002, StyleStopOk);
        return;
    }
    std::memcpy(copy.name, league.name, sizeof copy.name);
    std::memcpy(copy.teamPoints, league.teamPoints, sizeof copy.teamPoints);
    std::memcpy(copy.poolsPoints, league.poolsPoints, sizeof copy.poolsPoints);
    db.saveLeague(copy);
    db.selectLeague(copy.id);
}

bool editLeague(DataOps& db, QWidget* owner) {
    LeagueRecord league;
    if (db.currentLeague() == 0 || db.findLeague(db.currentLeague(), &league) < 0) return false;
    LeagueDlg dialog(league, db.hasOption(ShootOut), owner);
    if (dialog.run() != 1) return false;
    if (db.saveLeague(league) < 0) return false;
    db.selectLeague(league.id);
    return true;
}

void addDivision(DataOps& db, QWidget* owner) {
    if (db.currentLeague() == 0 || db.findLeague(db.currentLeague()) < 0) {
        messageBox(owner, 3003, StyleExclamationOk);
        return;
    }
    DivisionRecord division = newDivisionRecord("<< New Division >>>");
    DivisionDlg dialog(db, division, owner);
    // The save is tried only after acceptance. A cancelled dialog and a failed save both reach the
    // else branch, so no member remains under id 0 to be picked up by the next new division.
    if (dialog.run() == 1 && db.saveDivision(division) >= 0) {
        db.selectDivision(division.id);
        adoptNewMembers(db, division.id);
    } else {
        dropNewMembers(db);
    }
}

bool editDivision(DataOps& db, QWidget* owner) {
    DivisionRecord division;
    if (db.currentDivision() == 0 || db.findDivision(db.currentDivision(), &division) < 0) return false;
    DivisionDlg dialog(db, division, owner);
    // Unlike adding, cancelling needs no clean-up here: members added in the dialog already carry
    // this division's own id.
    if (dialog.run() != 1) return false;
    if (db.saveDivision(division) < 0) return false;
    db.selectDivision(division.id);
    return true;
}

bool addTeam(DataOps& db, QWidget* owner) {
    DivisionRecord division;
    if (db.currentDivision() == 0 || db.findDivision(db.currentDivision(), &division) < 0) return false;
    TeamRecord team = newTeamRecord("<< New Team >>>", division.id);
    team.rank = division.rank;
    std::memcpy(team.criteria, division.criteria, sizeof team.criteria);
    TeamDlg dialog(db, team, owner);
    if (dialog.run() == 1 && db.saveTeam(team)) db.selectTeam(team.id);
    return true;
}

bool editTeam(DataOps& db, std::uint32_t teamId, QWidget* owner) {
    TeamRecord team;
    // Id 0 means no selected row and is turned away before the lookup.
    if (teamId == 0 || !db.findTeam(teamId, team)) return false;
    TeamDlg dialog(db, team, owner);
    if (dialog.run() != 1) return false;
    if (!db.saveTeam(team)) return false;
    db.selectTeam(team.id);
    return true;
}

} // namespace goalvane
