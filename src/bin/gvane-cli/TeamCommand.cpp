// gvane-cli team DATA.STK ACTION [NAME] [VALUE]: list, add, rename and delete the teams of the
// current league, move a team to another division, show or set its offsets.

#include "Actions.h"
#include "CliSupport.h"
#include "Command.h"
#include "LeagueEditing.h"
#include "base/NumberText.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "league/NewRecords.h"
#include "league/TeamRemoval.h"

namespace goalvane::cli {
namespace {

// An offset the team dialog's "Offsets To Be Applied To This Season" page sets, and its option.
struct OffsetField {
    // Both the command line and the code that applies the value use this, so an offset's option
    // name is written only once.
    Option option;
    std::string_view label;
    // A pointer to the member lets one loop read or set any of the offsets, in the home half or
    // the away half alike.
    std::int16_t VenueStatistics::*member;
    // When true the stored number is ten times the value, so a deduction of nine points is kept as
    // -90.
    bool tenths; // team and pools points, with one decimal
};

// kOptions takes its entries from this table by index, so a row added here also needs its own
// entry there. The order is also the order in which venueText shows the offsets.
constexpr OffsetField kOffsets[] = {
    {{"--played", "N", "matches played"}, "played", &VenueStatistics::played, false},
    {{"--points", "N", "team points, a deduction below 0 (-9 takes nine points)"}, "points",
     &VenueStatistics::teamPoints, true},
    {{"--pools-points", "N", "pools points"}, "pools points", &VenueStatistics::poolsPoints, true},
    {{"--won", "N", "matches won"}, "won", &VenueStatistics::won, false},
    {{"--drawn-00", "N", "0-0 draws"}, "drawn 0-0", &VenueStatistics::drawn00, false},
    {{"--drawn-11", "N", "1-1 draws"}, "drawn 1-1", &VenueStatistics::drawn11, false},
    {{"--drawn-xx", "N", "score draws above 1-1"}, "drawn X-X", &VenueStatistics::drawnXX, false},
    {{"--lost", "N", "matches lost"}, "lost", &VenueStatistics::lost, false},
    {{"--goals-for", "N", "goals scored"}, "goals for", &VenueStatistics::goalsFor, false},
    {{"--goals-against", "N", "goals let in"}, "goals against", &VenueStatistics::goalsAgainst, false},
};

constexpr Option kOptions[] = {
    kLeagueOption,
    {"--division", "NAME", "add: the division of the league the new team plays in (required)"},
    {"--field", "NAME", "add: the team's home field"},
    {"--force", "", "delete: a team that has fixtures, with them"},
    {"--away", "", "offsets: set the away half (default: the home half)"},
    kOffsets[0].option, kOffsets[1].option, kOffsets[2].option, kOffsets[3].option, kOffsets[4].option,
    kOffsets[5].option, kOffsets[6].option, kOffsets[7].option, kOffsets[8].option, kOffsets[9].option,
    kWaitOption,
};

int list(DataOps& data, const Arguments& arguments, bool&) {
    std::string out;
    DivisionRecord division;
    // Teams are reached through the stack of their division, so the list is grouped by division
    // and a division without teams adds no line. Both loops end at the first index that has no
    // record.
    for (std::uint32_t i = 0; data.getDivision(i, division); ++i) {
        TeamRecord team;
        for (std::uint32_t t = 0; data.getTeam(t, team, division.teamsStack); ++t)
            out += std::string(textOf(team.name)) + "\t" + std::string(textOf(division.name)) + "\n";
    }
    writeOut(out, arguments);
    return 0;
}

// A name for a team of the league: fit for a record and no other team's.
std::optional<std::string> freeTeamName(DataOps& data, const std::string& typed, std::uint32_t except) {
    const std::optional<std::string> name = recordName(typed, "the team name");
    if (!name) return std::nullopt;
    const std::uint32_t other = teamNamed(data, *name);
    if (other == 0 || other == except) return name;
    fail("there is a team named \"" + typed + "\" in the league already");
    return std::nullopt;
}

int add(DataOps& data, const Arguments& arguments, bool& changed) {
    if (!arguments.has("--division")) return fail("add needs --division NAME, the division of the new team");
    const std::optional<std::string> name = freeTeamName(data, arguments.operand(2), 0);
    if (!name) return 1;
    const std::uint32_t division = existingDivision(data, arguments.value("--division"));
    if (division == 0) return 1;
    TeamRecord team = newTeamRecord(*name, division);
    if (arguments.has("--field")) {
        const std::optional<std::string> fieldName = recordName(arguments.value("--field"), "the field name");
        if (!fieldName) return 1;
        // The team's own field record, as the team dialog's "Home Field" makes it.
        FieldRecord field{};
        setText(field.name, *fieldName);
        field.divisionId = division;
        field.flags = FieldHomeOfTeam;
        if (!data.saveField(field)) return fail("the field could not be added");
        team.homeField = field.id;
    }
    changed = true;
    return data.saveTeam(team) ? 0 : fail("the team could not be added");
}

int rename(DataOps& data, const Arguments& arguments, bool& changed) {
    TeamRecord team;
    if (!data.findTeam(existingTeam(data, arguments.operand(2)), team)) return 1;
    const std::optional<std::string> name = freeTeamName(data, arguments.operand(3), team.id);
    if (!name) return 1;
    setText(team.name, *name);
    changed = true;
    return data.saveTeam(team) ? 0 : fail("the team could not be renamed");
}

int remove(DataOps& data, const Arguments& arguments, bool& changed) {
    const std::uint32_t id = existingTeam(data, arguments.operand(2));
    if (id == 0) return 1;
    const std::uint32_t fixtures = teamFixtureCount(data, id);
    if (fixtures > 0 && !arguments.has("--force"))
        return fail("the team \"" + arguments.operand(2) + "\" plays in " + std::to_string(fixtures) +
                    " fixture(s); --force deletes it with them");
    changed = true;
    const std::uint32_t deleted = deleteTeamFixtures(data, id);
    if (!deleteTeamWithField(data, id)) return fail("the team could not be deleted");
    if (deleted > 0) writeOut(std::to_string(deleted) + " fixture(s) deleted with the team\n", arguments);
    return 0;
}

int move(DataOps& data, const Arguments& arguments, bool& changed) {
    TeamRecord team;
    if (!data.findTeam(existingTeam(data, arguments.operand(2)), team)) return 1;
    const std::uint32_t division = existingDivision(data, arguments.operand(3));
    // An id of 0 means that the division was not found, and the team is left where it is.
    if (division == 0) return 1;
    team.divisionId = division; // saveTeam files it there, with the division's rank and criteria
    // This is set for every move, even one to the division the team is already in.
    changed = true;
    return data.saveTeam(team) ? 0 : fail("the team could not be moved");
}

// The home and away halves have the same type, so this one function describes either. An offset of
// 0 is shown as well.
std::string venueText(const VenueStatistics& venue) {
    std::string text;
    for (const OffsetField& field : kOffsets) {
        const int value = venue.*field.member;
        text += (text.empty() ? "" : ", ") + std::string(field.label) + " " +
                (field.tenths ? numberText(value, 1, false) : std::to_string(value));
    }
    return text;
}

int offsets(DataOps& data, const Arguments& arguments, bool& changed) {
    TeamRecord team;
    if (!data.findTeam(existingTeam(data, arguments.operand(2)), team)) return 1;
    VenueStatistics& venue = arguments.has("--away") ? team.offsets.away : team.offsets.home;
    for (const OffsetField& field : kOffsets) {
        if (!arguments.has(field.option.name)) continue;
        const std::string text = arguments.value(field.option.name);
        const std::optional<int> value =
            field.tenths ? std::optional<int>(parseTenths(text)) : wholeNumber(text, -9999, 9999);
        if (!value)
            return fail(std::string(field.option.name) +
                        (field.tenths ? " takes a number from -999.9 to 999.9 with at most one decimal"
                                      : " takes a whole number from -9999 to 9999"));
        venue.*field.member = std::int16_t(*value);
        changed = true;
    }
    if (changed) return data.saveTeam(team) ? 0 : fail("the team could not be saved");
    writeOut("Home: " + venueText(team.offsets.home) + "\nAway: " + venueText(team.offsets.away) + "\n", arguments);
    return 0;
}

constexpr Action kActions[] = {
    {"list", "", "list the teams of the league with their divisions", false, list},
    {"add", "NAME", "add a team to the division --division names (--field: with its home field)", true, add},
    {"rename", "NAME NEW", "rename a team", true, rename},
    {"delete", "NAME", "delete a team and its home field, refused while it has fixtures (--force: with them)",
     true, remove},
    {"move", "NAME DIVISION", "move a team to another division of the league", true, move},
    {"offsets", "NAME", "show a team's offsets, or set those the options give", true, offsets},
};

const CommandSpec& spec() {
    static const std::string description = actionsDescription(
        "Works on the teams of the current league (--league chooses it) and saves DATA.STK "
        "atomically when it changed a team. Team names are at most 24 characters and each is the "
        "name of one team of the league. The offsets start the team's season, as the team "
        "dialog's \"Offsets To Be Applied To This Season\" do. A change recalculates every league "
        "before it is saved, as an edit in the program does.",
        kActions);
    static const CommandSpec spec{"team", kActionOperands, "list, add, rename, delete or move teams, set their offsets",
                                  description, kOptions};
    return spec;
}

int run(const Arguments& arguments) {
    return runAction(kActions, arguments);
}

} // namespace

extern const Command teamCommand{spec(), run};

} // namespace goalvane::cli
