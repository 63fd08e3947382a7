// gvane-cli import DATA.STK FILE.LGX

#include <cstdio>

#include "CliSupport.h"
#include "Command.h"
#include "app/Progress.h"
#include "exchange/ImportFlow.h"
#include "league/DataOps.h"

namespace goalvane::cli {
namespace {

constexpr Option kOptions[] = {
    kLeagueOption,
    {"--from", "YYYYMMDD", "import only fixtures dated from this day on"},
    {"--to", "YYYYMMDD", "import only fixtures dated up to this day"},
    kUnixOption,
    kDosOption,
};

constexpr CommandSpec kSpec{
    "import", "DATA.STK FILE.LGX", "merge an exchange file into a league",
    "Merges the fixtures of the exchange file FILE.LGX into the current league (all dates unless a range is "
    "given), recalculates every league as recalc does, and saves the database. Prints \"N new, N updated, "
    "N rejected\"; every rejected line is described in IMPORT.ERR in the current directory. The database's "
    "Unix mode option, unless --unix or --dos, says how the file is read (in Unix mode a carriage return "
    "is one of a line's characters) and which line ends IMPORT.ERR gets.",
    kOptions};

int run(const Arguments& arguments) {
    const std::string& path = arguments.operand(0);
    ImportParameters parameters;
    parameters.fileName = arguments.operand(1);
    parameters.flags = ImportAllDates;
    if (arguments.has("--from") || arguments.has("--to")) {
        parameters.flags = 0;
        parameters.start = 0;
        parameters.end = kLastImportDate;
        for (auto [option, date] :
             {std::pair{"--from", &parameters.start}, std::pair{"--to", &parameters.end}}) {
            if (!arguments.has(option)) continue;
            const std::optional<PackedDate> given = parseDate(arguments.value(option));
            if (!given) return fail(std::string(option) + " needs a date as YYYYMMDD");
            *date = *given;
        }
    }

    DataOps data;
    if (!loadDataFile(data, path) || !selectLeagueOption(data, arguments)) return 1;
    ImportOptions options;
    options.unixMode = unixMode(data, arguments);
    NoProgress progress;
    ErrorPrompter prompter;
    const ImportSummary summary = importExchange(data, parameters, options, progress, prompter, nullptr);
    if (!summary.read) return fail("cannot read " + parameters.fileName);
    recalculateEveryLeague(data);
    if (!saveDataFile(data, path)) return 1;
    std::printf("%s\n", summaryLine(summary).c_str());
    return 0;
}

} // namespace

extern const Command importCommand{kSpec, run};

} // namespace goalvane::cli
