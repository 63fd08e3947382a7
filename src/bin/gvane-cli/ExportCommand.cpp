// gvane-cli export DATA.STK OUT.LGX --from YYYYMMDD --to YYYYMMDD

#include <cstdio>

#include "CliSupport.h"
#include "Command.h"
#include "base/AtomicFile.h"
#include "base/FileChecks.h"
#include "base/Progress.h"
#include "exchange/ExchangeReader.h"
#include "exchange/ExportFlow.h"
#include "league/DataOps.h"

namespace goalvane::cli {
namespace {

constexpr Option kOptions[] = {
    kLeagueOption,
    {"--from", "YYYYMMDD", "first fixture date to export (required)"},
    {"--to", "YYYYMMDD", "last fixture date to export (required)"},
    {"--calc", "", "add the four prediction CALC values to every line"},
    {"--pools-only", "", "export only pools matches"},
    {"--changed", "", "export only fixtures changed since their last export, and clear their changed flag"},
    {"--append", "", "add to the end of OUT.LGX instead of replacing it"},
    {"--header", "FILE", "copy the header template FILE first, with its placeholders filled in"},
    {"--separator", "C", "the field separator, one character (default \":\")"},
    kUnixOption,
    kDosOption,
    kWaitOption,
};

constexpr CommandSpec kSpec{
    "export", "DATA.STK OUT.LGX", "write a league's fixtures to an exchange file",
    "Writes the fixtures of the current league dated --from to --to as exchange lines to OUT.LGX (replaced "
    "unless --append). Line ends follow the database's Unix mode option unless --unix or --dos. The database "
    "is saved only when --changed cleared changed flags. In a header template %UserName% stays empty. "
    "Fixtures left out (past the limit of 30000 a file, or with a name that holds a control character, a "
    "double quote, the separator or the word SEPARATOR) are counted on standard error with exit status 1; "
    "the rest are written.",
    kOptions};

int run(const Arguments& arguments) {
    const std::string& path = arguments.operand(0);
    ExportParameters parameters;
    parameters.exportFile = arguments.operand(1);
    for (auto [option, date] : {std::pair{"--from", &parameters.start}, std::pair{"--to", &parameters.end}}) {
        const std::optional<PackedDate> given = parseDate(arguments.value(option));
        if (!given) return fail(std::string(option) + " YYYYMMDD is required");
        *date = *given;
    }
    const std::pair<const char*, ExportFlag> switches[] = {
        {"--calc", ExportCalcValues},
        {"--pools-only", ExportPoolsOnly},
        {"--append", ExportAppend},
        {"--changed", ExportChangedOnly},
    };
    for (const auto& [option, flag] : switches)
        if (arguments.has(option)) parameters.flags |= flag;
    if (arguments.has("--header")) {
        parameters.flags |= ExportUseHeader;
        parameters.headerFile = arguments.value("--header");
    }
    ExportOptions options;
    if (arguments.has("--separator")) {
        const std::string separator = arguments.value("--separator");
        if (separator.size() != 1) return fail("--separator takes one character");
        options.separator = separator[0];
    }
    options.dataFile = path;
    if (const int refused = refuseDataFileAsOutput(parameters.exportFile, path)) return refused;
    // A header that is missing is left out, as the window leaves it out; one that is no regular
    // file is a mistake worth a word.
    if (arguments.has("--header") && isOtherThanRegularFile(parameters.headerFile))
        return fail(parameters.headerFile + " is not a regular file (a folder, a FIFO or a device)");

    DataFileChange file(path);
    DataOps data;
    if (const int status = file.load(data, arguments, arguments.has("--changed"))) return status;
    if (!selectLeagueOption(data, arguments)) return 1;
    options.unixMode = unixMode(data, arguments);
    NoProgress progress;
    QuietPrompter prompter; // every failure is said below, with its reason
    const ExportResult result = exportFixtures(data, parameters, options, progress, prompter, nullptr);
    if (!result.written)
        return fail("cannot write " + parameters.exportFile +
                    (result.error != 0 ? ": " + systemReason(result.error) : std::string()));
    if (result.flagsCleared > 0 && !file.save(data)) return 1;
    std::printf("%d fixtures exported\n", result.lines);
    int status = 0;
    if (result.refused > 0)
        status = fail(std::to_string(result.refused) + " fixture(s) were left out, because an exchange file "
                      "cannot carry a name of theirs; the first: " + utf8(result.refusal));
    if (result.limitReached)
        status = fail("the export stopped at its limit of " + std::to_string(kExchangeRecordLimit) +
                      " fixtures; " + std::to_string(result.leftOut) + " fixture(s) of the range were left out");
    return status;
}

} // namespace

// extern gives the constant external linkage, which the command table relies on to refer to it.
extern const Command exportCommand{kSpec, run};

} // namespace goalvane::cli
