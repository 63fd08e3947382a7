// gvane-cli publish DATA.STK DIR

#include <ctime>

#include "AsOfOption.h"
#include "CliSupport.h"
#include "Command.h"
#include "base/Progress.h"
#include "league/DataOps.h"
#include "league/Statistics.h"
#include "publish/PublishSite.h"
#include "store/Clock.h"

namespace goalvane::cli {
namespace {

constexpr Option kOptions[] = {
    kLeagueOption,
    kAsOfOption,
};

constexpr CommandSpec kSpec{
    "publish", "DATA.STK DIR", "write the league's web site: tables, results, fixtures, calendars",
    "Recalculates the current league in memory (its statistics window from its first match day "
    "to the day before --as-of, else to its last) and writes its static web site into DIR: "
    "index.html, a page per division with its table (the columns of the first table page), "
    "latest results and next fixtures, a cross table of its results and its table as CSV, and a "
    "page and an iCalendar file per team. Only the files of earlier publishes are replaced, "
    "unchanged ones are left alone and a failure leaves the previous site as it was (a publish "
    "killed while it moves the new files in leaves old and new pages mixed until the next one). "
    "Saves nothing.",
    kOptions};

int run(const Arguments& arguments) {
    const std::optional<PackedDate> windowEnd = asOfWindowEnd(arguments);
    if (!windowEnd) return 1;
    DataOps data;
    if (!loadDataFile(data, arguments.operand(0)) || !selectLeagueOption(data, arguments)) return 1;
    NoProgress progress;
    recalculate(data, kResetWindowDate, *windowEnd, progress);
    const std::string& folder = arguments.operand(1);
    const SiteWriteResult result = publishSite(data, folder, wallClockNow());
    if (!result.ok) return fail(result.error);
    // The folder is not repeated: its name is the user's bytes, not the core's text.
    writeOut("site published: " + std::to_string(result.written) + " files written, " +
                 std::to_string(result.unchanged) + " unchanged, " + std::to_string(result.removed) + " removed\n",
             arguments);
    return 0;
}

} // namespace

// A const at namespace scope is visible only in its own source file by default; extern gives it
// external linkage, so that code elsewhere can refer to the command.
extern const Command publishCommand{kSpec, run};

} // namespace goalvane::cli
