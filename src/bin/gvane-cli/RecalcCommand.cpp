// gvane-cli recalc DATA.STK

#include "CliSupport.h"
#include "Command.h"
#include "league/DataOps.h"

namespace goalvane::cli {
namespace {

constexpr Option kOptions[] = {kLeagueOption};

constexpr CommandSpec kSpec{
    "recalc", "DATA.STK", "recalculate every league's statistics",
    "Recalculates the team statistics and positions of every league, with the statistics "
    "window reset to the league's first and last match day, as the program's Recalculate "
    "does, and saves the database. The current league stays current (with --league, that "
    "league becomes the current one).",
    kOptions};

int run(const Arguments& arguments) {
    const std::string& path = arguments.operand(0);
    DataOps data;
    if (!loadDataFile(data, path) || !selectLeagueOption(data, arguments)) return 1;
    recalculateEveryLeague(data);
    return saveDataFile(data, path) ? 0 : 1;
}

} // namespace

extern const Command recalcCommand{kSpec, run};

} // namespace goalvane::cli
