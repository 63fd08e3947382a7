// gvane-cli replace DATA.STK ACTION [NAME] [VALUE]: the team-name replacements an import uses.

#include "Actions.h"
#include "CliSupport.h"
#include "Command.h"
#include "LeagueEditing.h"
#include "league/DataOps.h"
#include "league/FixedText.h"

namespace goalvane::cli {
namespace {

constexpr Option kOptions[] = {kLeagueOption, kWaitOption};

// The third parameter stays unnamed and untouched: listing never reports a change.
int list(DataOps& data, const Arguments& arguments, bool&) {
    std::string out;
    TeamAliasRecord alias;
    // The loop has no count to go by; it ends when getAlias finds no record at index i, which for
    // an empty list is at once.
    for (std::uint32_t i = 0; data.getAlias(i, alias); ++i)
        out += std::string(textOf(alias.replaceName)) + "\t" + std::string(textOf(alias.withName)) + "\n";
    writeOut(out, arguments);
    return 0;
}

int add(DataOps& data, const Arguments& arguments, bool& changed) {
    const std::string& typed = arguments.operand(2);
    const std::optional<std::string> name = recordName(typed, "the name to replace");
    if (!name) return 1;
    TeamRecord team;
    // The id from existingTeam goes straight into findTeam, so a name that leads to no team ends
    // the command here.
    if (!data.findTeam(existingTeam(data, arguments.operand(3)), team)) return 1;
    TeamAliasRecord alias{};
    // findAlias gives the position of a replacement, or a negative number if there is none. When
    // it finds one it also fills alias, which is where the message gets the present team name.
    if (data.findAlias(*name, alias) >= 0)
        return fail("\"" + typed + "\" is replaced with \"" + utf8(textOf(alias.withName)) +
                    "\" already; remove that first");
    if (teamNamed(data, *name) != 0)
        return fail("\"" + typed + "\" is the name of a team; an import finds it without a replacement");
    setText(alias.replaceName, *name);
    // The name is taken from the team's record and not from the operand, so the replacement holds
    // the exact spelling the league uses.
    setText(alias.withName, textOf(team.name));
    // The flag is set before the save is tried; whether the save worked is told by the return
    // value alone.
    changed = true;
    return data.saveAlias(alias) ? 0 : fail("the replacement could not be added");
}

int remove(DataOps& data, const Arguments& arguments, bool& changed) {
    TeamAliasRecord alias;
    // Deletion goes by position, so the position found here must be used before anything else
    // alters the list.
    const std::int32_t at = data.findAlias(cp1252(arguments.operand(2)), alias);
    if (at < 0) return fail("there is no replacement of \"" + arguments.operand(2) + "\"");
    changed = true;
    return data.deleteAlias(std::uint32_t(at)) ? 0 : fail("the replacement could not be removed");
}

// The fourth field tells whether an action can change the data: false for list, true for the two
// that set changed.
constexpr Action kActions[] = {
    {"list", "", "list the replacements: the name in the files, then the team", false, list},
    {"add", "NAME TEAM", "replace NAME, as results files write it, with the team TEAM", true, add},
    {"remove", "NAME", "remove the replacement of NAME", true, remove},
};

const CommandSpec& spec() {
    // The text is put together at run time and the spec only refers to it, so it is static too and
    // is built first. Both are made on the first call of spec, while replaceCommand is being
    // initialised.
    static const std::string description = actionsDescription(
        "Keeps the team-name replacements of DATA.STK, which import uses for a team a results or "
        "exchange file names otherwise (\"Manchester City FC\" for \"Manchester City\"), and saves "
        "it atomically; list saves nothing. TEAM is a team of the current league (--league "
        "chooses it); names are at most 24 characters.",
        kActions);
    static const CommandSpec spec{"replace", kActionOperands, "list, add or remove team-name replacements",
                                  description, kOptions};
    return spec;
}

int run(const Arguments& arguments) {
    return runAction(kActions, arguments);
}

} // namespace

extern const Command replaceCommand{spec(), run};

} // namespace goalvane::cli
