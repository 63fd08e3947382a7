// gvane-cli new DATA.STK [--league NAME --division NAME... [--points W,D00,D11,DXX,L] [--pools ...]]

#include <filesystem>

#include "CliSupport.h"
#include "Command.h"
#include "LeagueEditing.h"
#include "league/DataOps.h"
#include "league/TableConfigFile.h"
#include "predict/FactorPresets.h"

namespace goalvane::cli {
namespace {

constexpr Option kOptions[] = {
    {"--league", "NAME", "start the database with a league of that name, made current"},
    {"--division", "NAME", "a division of the league (give it once for each division)"},
    kPointsOption,
    kPoolsOption,
    kWaitOption,
};

constexpr CommandSpec kSpec{
    "new",
    "DATA.STK",
    "create a new database, with a league ready to import into",
    "Creates a new database and saves it to DATA.STK, with the table layout, status names and "
    "coupon size of MASTER.CFG (read beside gvane-cli, else from its installed share folder) as "
    "the program's first start takes them, and the four factor presets as prediction algorithms 1 "
    "to 4 (with the draw window they were measured with). With --league it holds that league, with "
    "the usual team points and pools points unless --points and --pools say otherwise, and each "
    "--division, ranked in the order given (the first is listed first) and sorted by points, goal "
    "difference, goals for and name. An existing file is never replaced.",
    kOptions};

int run(const Arguments& arguments) {
    const std::string& path = arguments.operand(0);
    const bool hasLeague = arguments.has("--league");
    if (!hasLeague && (arguments.has("--division") || arguments.has(kPointsOption.name) ||
                       arguments.has(kPoolsOption.name)))
        return fail("--division, --points and --pools need --league NAME");
    PointsOptions points;
    if (!parsePointsOptions(arguments, points)) return 1;
    DataFileChange file(path); // so that two of these cannot both find the name free
    if (const int status = file.lock(arguments)) return status;
    std::error_code error;
    if (std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found)
        return fail(path + " already exists; it was left as it is");
    const std::string configPath = programDataFile("MASTER.CFG");
    const std::optional<MainTableConfig> config = readTableConfigFile(configPath);
    if (!config) return fail(cannotRead(configPath) + "; a new database takes its table layout from it");

    DataOps data;
    takeTableConfig(data, *config);
    // The factor editor's four measured sets are algorithms 1..4, as in the demo, so that a
    // first prediction is not made from empty algorithms.
    for (int algorithm = 0; algorithm < kPredictionAlgorithms; ++algorithm)
        applyFactorPreset(data, algorithm, factorPresets()[algorithm]);
    if (hasLeague && !addLeague(data, arguments.value("--league"), points, arguments.values("--division")))
        return 1;
    return data.save(path, true) ? 0 : fail(cannotWrite(data, path));
}

} // namespace

extern const Command newCommand{kSpec, run};

} // namespace goalvane::cli
