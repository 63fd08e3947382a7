// gvane-cli new DATA.STK [--league NAME --division NAME... [--points W,D00,D11,DXX,L]]

#include <filesystem>

#include "CliSupport.h"
#include "Command.h"
#include "LeagueEditing.h"
#include "league/DataOps.h"
#include "league/TableConfigFile.h"

namespace goalvane::cli {
namespace {

constexpr Option kOptions[] = {
    {"--league", "NAME", "start the database with a league of that name, made current"},
    {"--division", "NAME", "a division of the league (give it once for each division)"},
    kPointsOption,
    kWaitOption,
};

constexpr CommandSpec kSpec{
    "new",
    "DATA.STK",
    "create a new database, with a league ready to import into",
    "Creates a new database and saves it to DATA.STK, with the table layout, status names and "
    "coupon size of MASTER.CFG (read beside gvane-cli, else from its installed share folder) as "
    "the program's first start takes them. With --league it holds that league, with the usual "
    "team points unless --points says otherwise, and each --division, sorted by points, goal "
    "difference, goals for and name. An existing file is never replaced.",
    kOptions};

int run(const Arguments& arguments) {
    const std::string& path = arguments.operand(0);
    const bool hasLeague = arguments.has("--league");
    // Points and divisions are applied only through addLeague, so without a league they would be
    // dropped without a word; they are refused instead.
    if (!hasLeague && (arguments.has("--division") || arguments.has(kPointsOption.name)))
        return fail("--division and --points need --league NAME");
    std::optional<TeamPoints> points;
    // The assignment inside the condition keeps the parsed points for addLeague. Without --points
    // they stay empty, and the new league keeps its usual ones.
    if (arguments.has(kPointsOption.name) && !(points = parseTeamPoints(arguments.value(kPointsOption.name))))
        return 1;
    DataFileChange file(path); // so that two of these cannot both find the name free
    if (const int status = file.lock(arguments)) return status;
    std::error_code error;
    // symlink_status looks at the link itself, so even a link that points nowhere counts as an
    // existing file. Only a definite not_found goes on: if the path can't be examined, the type is
    // a different one and the command stops here as well.
    if (std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found)
        return fail(path + " already exists; it was left as it is");
    const std::string configPath = programDataFile("MASTER.CFG");
    // The configuration is read before any data is built, because a new database can't do without
    // its table layout.
    const std::optional<MainTableConfig> config = readTableConfigFile(configPath);
    if (!config) return fail(cannotRead(configPath) + "; a new database takes its table layout from it");

    DataOps data;
    takeTableConfig(data, *config);
    // Everything up to this point is in memory, so a name that addLeague refuses leaves no
    // database file behind.
    if (hasLeague && !addLeague(data, arguments.value("--league"), points, arguments.values("--division")))
        return 1;
    // The data is saved directly under the path, while file serves only to hold the lock, which it
    // keeps until run returns.
    return data.save(path, true) ? 0 : fail(cannotWrite(data, path));
}

} // namespace

extern const Command newCommand{kSpec, run};

} // namespace goalvane::cli
