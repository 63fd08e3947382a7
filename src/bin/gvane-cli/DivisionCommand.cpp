// gvane-cli division DATA.STK ACTION [NAME] [VALUE]: list, add, rename and delete the divisions
// of the current league, and set a division's rank and its promotion and demotion places.

#include "Actions.h"
#include "CliSupport.h"
#include "Command.h"
#include "LeagueEditing.h"
#include "base/NumberText.h"
#include "league/DataOps.h"
#include "league/FixedText.h"

namespace goalvane::cli {
namespace {

constexpr Option kOptions[] = {
    kLeagueOption,
    {"--force", "", "delete a division that still has teams, with them"},
    {"--promote", "N", "places: the promotion places (0..255)"},
    {"--demote", "N", "places: the demotion places (0..255)"},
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

// The division the action names, in the current league.
bool namedDivision(DataOps& data, const Arguments& arguments, DivisionRecord& division) {
    return hasLeague(data) && data.findDivision(existingDivision(data, arguments.operand(2)), &division) >= 0;
}

// The rank as the division window shows it: 0.0 to 100.0, higher listed first.
int rank(DataOps& data, const Arguments& arguments, bool& changed) {
    DivisionRecord division;
    if (!namedDivision(data, arguments, division)) return 1;
    if (arguments.operands().size() < 4) {
        writeOut(numberText(division.rank, 1, false) + "\n", arguments);
        return 0;
    }
    const std::optional<std::int16_t> rank = parseTenths(arguments.operand(3));
    if (!rank || *rank < 0 || *rank > kMaxDivisionRank)
        return fail("the rank takes a number from 0 to 100.0 with at most one decimal");
    division.rank = std::uint16_t(*rank);
    changed = true;
    return data.saveDivision(division) >= 0 ? 0 : fail("the division could not be saved");
}

int places(DataOps& data, const Arguments& arguments, bool& changed) {
    DivisionRecord division;
    if (!namedDivision(data, arguments, division)) return 1;
    int promote = division.places >> 8;
    int demote = division.places & 0xFF;
    for (auto [option, value] : {std::pair{"--promote", &promote}, std::pair{"--demote", &demote}}) {
        if (!arguments.has(option)) continue;
        const std::optional<int> places = wholeNumber(arguments.value(option), 0, 255);
        if (!places) return fail(std::string(option) + " takes a whole number from 0 to 255");
        *value = *places;
        changed = true;
    }
    if (!changed) {
        writeOut("promote " + std::to_string(promote) + ", demote " + std::to_string(demote) + "\n", arguments);
        return 0;
    }
    division.places = std::uint16_t(promote << 8 | demote);
    return data.saveDivision(division) >= 0 ? 0 : fail("the division could not be saved");
}

constexpr Action kActions[] = {
    {"list", "", "list the divisions with their team counts", false, list},
    {"add", "NAME", "add a division sorted by points, goal difference, goals for and name", true, add},
    {"rename", "NAME NEW", "rename a division", true, rename},
    {"delete", "NAME", "delete a division that has no teams (--force: with its teams)", true, remove},
    {"rank", "NAME [N]", "show or set a division's rank, 0 to 100.0 (higher is listed first)", true, rank},
    {"places", "NAME", "show or set (--promote, --demote) its promotion and demotion places", true, places},
};

const CommandSpec& spec() {
    static const std::string description = actionsDescription(
        "Changes the divisions of the current league (--league chooses it) and saves DATA.STK "
        "atomically; list and showing save nothing. Names are at most 24 characters. Divisions "
        "of equal rank are listed by name.",
        kActions);
    static const CommandSpec spec{"division", kActionOperands, "list, add, rename or delete divisions, set their rank and places",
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
