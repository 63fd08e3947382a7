// gvane-cli tables DATA.STK | RESULTS

#include "AsOfOption.h"
#include "CliSupport.h"
#include "Command.h"
#include "ImportChoices.h"
#include "LeagueEditing.h"
#include "base/Progress.h"
#include "exchange/RecordName.h"
#include "league/DataOps.h"
#include "league/NameRules.h"
#include "league/Statistics.h"
#include "league/TableConfigFile.h"
#include "reports/DivisionTablesText.h"
#include "store/DataFileSignature.h"

#include <cstdio>
#include <filesystem>

namespace goalvane::cli {
namespace {

constexpr Option kOptions[] = {
    kLeagueOption, {"--page", "N", "the table page 1..8 to show (default: the configuration's current page)"},
    kAsOfOption,   kFromOption,
    kToOption,     kPointsOption,
    kUnixOption,   kDosOption,
};

constexpr CommandSpec kSpec{
    "tables", "DATA.STK|RESULTS", "print the division tables as text, of a data file or a results file",
    "Recalculates every league as recalc does (with --as-of, counting only the results "
    "before that date), in memory only, and prints the division tables of the current league as "
    "the program's text copy lays them out. Saves nothing.\n\n"
    "Given a results file (or an exchange file) in place of a data file, reads it as import does "
    "into a league of its own in memory, with one division named after the file, the table layout of "
    "MASTER.CFG and the usual points (or --points), and prints its table: the first look at a results "
    "file in one command, saving nothing. --from, --to, --column and --where choose the matches as they "
    "do for import; the matches that could not be stored are counted on standard error, and a file most of whose "
    "matches could not be is refused.",
    kOptions};

// The league of a results file, in memory: the import into a division named after the file.
int resultsTables(DataOps& data, const Arguments& arguments, const std::string& path) {
    if (arguments.has(kLeagueOption.name))
        return fail("--league is for a data file; a results file makes one league");
    PointsOptions points;
    if (!parsePointsOptions(arguments, points)) return 1;
    const std::optional<ImportParameters> parameters = importParameters(arguments, path);
    if (!parameters) return 1;
    const std::string configPath = programDataFile("MASTER.CFG");
    const std::optional<MainTableConfig> config = readTableConfigFile(configPath);
    if (!config) return fail(cannotRead(configPath) + "; the table takes its layout from it");
    takeTableConfig(data, *config);
    // The division is named after the file, when its name makes one.
    const RecordName stem = recordNameOf(std::filesystem::path(path).stem().string());
    const bool fit = stem.fault.empty() && !stem.name.empty() && !nameFault(stem.name);
    if (!addLeague(data, "Results", points, {fit ? utf8(stem.name) : "Results"})) return 1;

    ImportOptions options;
    if (!resultsSelection(arguments, options.selection)) return 1;
    options.errorFile.clear(); // nothing is written: the rejections are counted
    options.unixMode = unixMode(data, arguments);
    DivisionRecord record;
    data.getDivision(0, record);
    options.newTeamDivision = record.id;
    NoProgress progress;
    ErrorPrompter prompter;
    const ImportSummary summary = importFile(data, *parameters, options, progress, prompter, nullptr);
    if (!summary.read) return summary.refusal.empty() ? fail(cannotRead(path)) : 1;
    for (const std::string& note : summary.notes) std::fprintf(stderr, "gvane-cli: %s\n", note.c_str());
    if (!summary.failure.empty()) return fail("no table of " + path + ": " + summary.failure);
    if (summary.rejected > 0)
        std::fprintf(stderr,
                     "gvane-cli: %d match(es) of %s could not be stored and were left out (gvane-cli import says "
                     "why in IMPORT.ERR)\n",
                     summary.rejected, path.c_str());
    return 0;
}

int run(const Arguments& arguments) {
    int page = -1;
    if (arguments.has("--page")) {
        const std::string text = arguments.value("--page");
        if (text.size() != 1 || text[0] < '1' || text[0] > '8') return fail("--page takes a page 1..8");
        page = text[0] - '1';
    }
    const std::optional<PackedDate> windowEnd = asOfWindowEnd(arguments);
    if (!windowEnd) return 1;
    const std::string& path = arguments.operand(0);
    DataOps data;
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error) && !startsLikeDataFile(path)) {
        if (const int status = resultsTables(data, arguments, path)) return status;
    } else {
        for (const Option* option : {&kFromOption, &kToOption, &kColumnOption, &kWhereOption, &kPointsOption})
            if (arguments.has(option->name))
                return fail(std::string(option->name) + " is for a results file; a data file has its own");
        if (!loadDataFile(data, path) || !selectLeagueOption(data, arguments)) return 1;
    }
    recalculateEveryLeague(data, *windowEnd);
    writeOut(divisionTablesText(data, 1, 999, page), arguments);
    return 0;
}

} // namespace

extern const Command tablesCommand{kSpec, run};

} // namespace goalvane::cli
