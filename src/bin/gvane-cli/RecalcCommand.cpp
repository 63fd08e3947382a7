// gvane-cli recalc DATA.STK

#include "CliSupport.h"
#include "Command.h"
#include "league/DataOps.h"
#include "league/Statistics.h"

namespace goalvane::cli {
namespace {

constexpr Option kOptions[] = {kLeagueOption, kWaitOption};

constexpr CommandSpec kSpec{
    "recalc", "DATA.STK", "recalculate every league's statistics",
    "Recalculates the team statistics and positions of every league, with the statistics "
    "window reset to the league's first and last match day, as the program's Recalculate "
    "does, and saves the database. The current league stays current (with --league, that "
    "league becomes the current one).",
    kOptions};

int run(const Arguments& arguments) {
    DataFileChange file(arguments.operand(0));
    DataOps data;
    // A status other than 0 is the exit code to end with.
    if (const int status = file.load(data, arguments)) return status;
    // The choice of league is made in the same data that is saved below, which is how --league
    // also changes the current league of the file.
    if (!selectLeagueOption(data, arguments)) return 1;
    recalculateEveryLeague(data);
    // This is the only save, so a failed load or an unknown league ends the command before it.
    return file.save(data) ? 0 : 1;
}

} // namespace

extern const Command recalcCommand{kSpec, run};

} // namespace goalvane::cli
