// gvane-cli division DATA.STK ACTION [NAME] [VALUE]: list, add, rename and delete the divisions
// of the current league.

#include "Actions.h"
#include "CliSupport.h"
#include "Command.h"
#include "LeagueEditing.h"
#include "league/DataOps.h"
#include "league/FixedText.h"

namespace goalvane::cli {
namespace {

constexpr Option kOptions[] = {
    kLeagueOption,
    {"--force", "", "delete a division that still has teams, with them"},
    kWaitOption,
};

// The current league, which every action works in.
bool hasLeague(DataOps& data) {
    // findLeague gives a negative number when the id is unknown, which is also how an empty
    // database shows up here.
    if (data.findLeague(data.currentLeague()) >= 0) return true;
    fail("there is no league; add one with gvane-cli league DATA.STK add NAME");
    return false;
}

// Prints one line per division, the name and the team count parted by a tab. Names stay in
// Windows-1252 here because writeOut converts the whole text; converting them earlier would do it
// twice.
int list(DataOps& data, const Arguments& arguments, bool&) {
    if (!hasLeague(data)) return 1;
    std::string out;
    DivisionRecord division;
    for (std::uint32_t i = 0; data.getDivision(i, division); ++i)
        out += std::string(textOf(division.name)) + "\t" + std::to_string(data.teamCount(division.teamsStack)) +
               " teams\n";
    writeOut(out, arguments);
    return 0;
}

int add(DataOps& data, const Arguments& arguments, bool& changed) {
    // Set before the outcome is known, so changed may be true while the action returns 1; the
    // status has to be looked at as well.
    changed = true;
    return hasLeague(data) && addDivision(data, arguments.operand(2)) ? 0 : 1;
}

// Operands 0 and 1 are the data file and the action, so the old name is operand 2 and the new one
// operand 3.
int rename(DataOps& data, const Arguments& arguments, bool& changed) {
    DivisionRecord division;
    if (!hasLeague(data) || data.findDivision(existingDivision(data, arguments.operand(2)), &division) < 0)
        return 1;
    const std::optional<std::string> name = recordName(arguments.operand(3), "the new division name");
    if (!name) return 1;
    const std::uint32_t other = divisionNamed(data, *name);
    // An id of 0 means the name is free. Finding the division itself is no clash, so a rename to
    // the name it already has goes through.
    if (other != 0 && other != division.id)
        return fail("there is a division named \"" + arguments.operand(3) + "\" in the league already");
    // This alters only the local copy of the record; saveDivision puts it back into the database.
    setText(division.name, *name);
    changed = true;
    return data.saveDivision(division) >= 0 ? 0 : fail("the division could not be renamed");
}

int remove(DataOps& data, const Arguments& arguments, bool& changed) {
    DivisionRecord division;
    if (!hasLeague(data) || data.findDivision(existingDivision(data, arguments.operand(2)), &division) < 0)
        return 1;
    const std::uint32_t teams = data.teamCount(division.teamsStack);
    // An empty division goes without --force. The count in the message tells the user how many
    // teams would be lost with it.
    if (teams > 0 && !arguments.has("--force"))
        return fail("the division \"" + arguments.operand(2) + "\" has " + std::to_string(teams) +
                    " team(s); --force deletes it with them");
    changed = true;
    return data.deleteDivision(division.id) ? 0 : fail("the division could not be deleted");
}

// The flag before each function is false for list alone, the one action that leaves the database
// unchanged.
constexpr Action kActions[] = {
    {"list", "", "list the divisions with their team counts", false, list},
    {"add", "NAME", "add a division sorted by points, goal difference, goals for and name", true, add},
    {"rename", "NAME NEW", "rename a division", true, rename},
    {"delete", "NAME", "delete a division that has no teams (--force: with its teams)", true, remove},
};

// Both objects are static, so the returned reference, and any text the spec refers to, last as
// long as the program. The description is built from kActions, which keeps the help in step with
// the table.
const CommandSpec& spec() {
    static const std::string description = actionsDescription(
        "Changes the divisions of the current league (--league chooses it) and saves DATA.STK "
        "atomically; list saves nothing. Names are at most 24 characters.",
        kActions);
    static const CommandSpec spec{"division", kActionOperands, "list, add, rename or delete divisions",
                                  description, kOptions};
    return spec;
}

int run(const Arguments& arguments) {
    return runAction(kActions, arguments);
}

} // namespace

// Calling spec() here builds the description during startup, before main runs.
extern const Command divisionCommand{spec(), run};

} // namespace goalvane::cli
