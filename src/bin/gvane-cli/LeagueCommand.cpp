// gvane-cli league DATA.STK ACTION [NAME] [VALUE]: list, add, rename and delete leagues, set a
// league's team points, start a new season of a league.

#include "Actions.h"
#include "CliSupport.h"
#include "Command.h"
#include "LeagueEditing.h"
#include "NewSeasonAction.h"
#include "base/NumberText.h"
#include "league/DataOps.h"
#include "league/FixedText.h"

#include <cstring>
#include <iterator>

namespace goalvane::cli {
namespace {

constexpr Option kForceOption{"--force", "", "delete a league that still has divisions, with everything in it"};

constexpr Option kOptions[] = {kPointsOption, kPoolsOption, kForceOption, kWaitOption};

// The team or pools points of the record, out of the packed record.
LeaguePoints pointsOf(const void* packedPoints) {
    LeaguePoints points;
    std::memcpy(points.data(), packedPoints, sizeof points);
    return points;
}

int list(DataOps& data, const Arguments& arguments, bool&) {
    std::string out;
    LeagueRecord league;
    for (std::uint32_t i = 0; data.getLeague(i, league); ++i) {
        out += std::string(textOf(league.name)) + "\tpoints " + pointsText(pointsOf(league.teamPoints));
        if (league.id == data.currentLeague()) out += "\t(current)";
        out += "\n";
    }
    writeOut(out, arguments);
    return 0;
}

int add(DataOps& data, const Arguments& arguments, bool& changed) {
    PointsOptions points;
    if (!parsePointsOptions(arguments, points)) return 1;
    changed = true;
    return addLeague(data, arguments.operand(2), points, {}) ? 0 : 1;
}

// existingLeague returns 0 after printing its message when the name is unknown, and this relies on
// findLeague giving a negative result for that id. The record it fills is changed in the name
// alone and saved back whole, so the points and the window are kept.
int rename(DataOps& data, const Arguments& arguments, bool& changed) {
    LeagueRecord league;
    if (data.findLeague(existingLeague(data, arguments.operand(2)), &league) < 0) return 1;
    const std::optional<std::string> name = recordName(arguments.operand(3), "the new league name");
    if (!name) return 1;
    const std::uint32_t other = leagueNamed(data, *name);
    // A match with the league's own id is let through, so renaming a league to the name it already
    // has succeeds instead of being reported as a clash.
    if (other != 0 && other != league.id)
        return fail("there is a league named \"" + arguments.operand(3) + "\" already");
    setText(league.name, *name);
    changed = true;
    return data.saveLeague(league) >= 0 ? 0 : fail("the league could not be renamed");
}

// Deleting a league takes everything in it along, so one that has divisions needs --force; an
// empty one does not.
int remove(DataOps& data, const Arguments& arguments, bool& changed) {
    const std::uint32_t id = existingLeague(data, arguments.operand(2));
    if (id == 0) return 1;
    const std::uint32_t current = data.currentLeague();
    // divisionCount counts the divisions of the current league, so the league is selected just for
    // the count and the former one selected again at once. Without that, a refusal or a deletion
    // would leave a different league current.
    data.selectLeague(id);
    const std::uint32_t divisions = data.divisionCount();
    data.selectLeague(current);
    if (divisions > 0 && !arguments.has(kForceOption.name))
        return fail("the league \"" + arguments.operand(2) + "\" holds " + std::to_string(divisions) +
                    " division(s) with their teams and fixtures; --force deletes it with them");
    changed = true;
    return data.deleteLeague(id) ? 0 : fail("the league could not be deleted");
}

int points(DataOps& data, const Arguments& arguments, bool& changed) {
    LeagueRecord league;
    if (data.findLeague(existingLeague(data, arguments.operand(2)), &league) < 0) return 1;
    PointsOptions points;
    if (arguments.operands().size() > 3 && !(points.team = parsePoints(arguments.operand(3), kPointsOption.name)))
        return 1;
    if (arguments.has(kPointsOption.name)) return fail("points takes the team points as its operand, not --points");
    if (!parsePointsOptions(arguments, points)) return 1;
    if (!points.team && !points.pools) {
        writeOut("points " + pointsText(pointsOf(league.teamPoints)) + "\tpools " +
                     pointsText(pointsOf(league.poolsPoints)) + "\n",
                 arguments);
        return 0;
    }
    if (points.team) std::copy(points.team->begin(), points.team->end(), league.teamPoints);
    if (points.pools) std::copy(points.pools->begin(), points.pools->end(), league.poolsPoints);
    changed = true;
    return data.saveLeague(league) >= 0 ? 0 : fail("the league could not be saved");
}

constexpr Action kActions[] = {
    {"list", "", "list the leagues with their team points", false, list},
    {"add", "NAME", "add a league with the usual team and pools points (or --points, --pools), made current",
     true, add},
    {"rename", "NAME NEW", "rename a league", true, rename},
    {"delete", "NAME", "delete a league that has no divisions (--force: with everything in it)", true, remove},
    {"points", "NAME [W,D00,D11,DXX,L]", "show a league's team and pools points, or set them (--pools)", true,
     points},
    {"new-season", "NAME", "a new season of the league, made current: its teams carried, no fixtures", true,
     newSeason},
};

const CommandSpec& spec() {
    static const std::string description = actionsDescription(
        "Changes the leagues of DATA.STK, recalculates every league and saves it atomically; list "
        "saves nothing. Team points "
        "are in points with at most one decimal, in the order win, draw 0-0, draw 1-1, draw X-X, "
        "loss; pools points in the order of the coupon's columns: home win, 0-0, 1-1, X-X, away "
        "win. Names are at most 24 characters.",
        kActions);
    static const CommandSpec spec{"league", kActionOperands,
                                  "list, add, rename or delete leagues, or set a league's points", description,
                                  kOptions};
    return spec;
}

int run(const Arguments& arguments) {
    return runAction(kActions, arguments);
}

} // namespace

extern const Command leagueCommand{spec(), run};

} // namespace goalvane::cli
