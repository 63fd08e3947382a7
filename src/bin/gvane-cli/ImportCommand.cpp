// gvane-cli import DATA.STK FILE

#include <cstdio>

#include "CliSupport.h"
#include "Command.h"
#include "ImportChoices.h"
#include "LeagueEditing.h"
#include "base/Progress.h"
#include "exchange/ImportFlow.h"
#include "league/DataOps.h"
#include "league/Statistics.h"

namespace goalvane::cli {
namespace {

constexpr Option kOptions[] = {
    kLeagueOption,
    {"--division", "NAME", "add teams the league does not know to this division of it"},
    kFromOption,
    kToOption,
    kColumnOption,
    kWhereOption,
    {"--take-coupon", "", "an exchange line that updates a stored fixture brings its coupon number and venue too"},
    {"--mark-changed", "", "mark the fixtures added or updated changed, for export --changed"},
    kUnixOption,
    kDosOption,
    kWaitOption,
};

constexpr CommandSpec kSpec{
    "import", "DATA.STK FILE", "merge an exchange or results file into a league",
    "Merges the fixtures of FILE into the current league (all dates unless a range is given), recalculates "
    "every league as recalc does, and saves the database. FILE is an exchange file, an openfootball JSON file "
    "or a results CSV file (football-data, footballcsv, engsoccerdata, international results, or any other "
    "whose columns --column names), told apart by their content. Dates may be YYYY-MM-DD, dd.mm.yyyy, "
    "dd/mm/yyyy (mm/dd/yyyy for a whole column when a date of it reads only so) or as footballcsv writes them. "
    "The score kept is the one after 90 minutes, as the pools count it: extra time and penalties are not "
    "read. A match the file marks postponed, cancelled or abandoned gets the database's match status of that "
    "name. A CSV file whose Div, Season, League, division, tier or tournament column holds more than one value "
    "is refused unless --where picks the rows of one. An unplayed fixture that a results file lists on another "
    "date of its span (a moved match) is moved there. A team name the league does not know "
    "(through its replacements either) rejects its line, unless --division names the division that such "
    "teams are added to. Prints \"N new, N updated, N rejected\" (and \", N removed\" when exchange lines "
    "removed fixtures of their round that shared a team, \", N moved\" and \", N outside the range\"), then "
    "a line for each name transliterated to Windows-1252 and other notes; every rejected line, removed and "
    "moved fixture is described in IMPORT.ERR in the current directory. A folder, a FIFO or a device, an empty "
    "file and a file that is neither a results file nor holds an exchange line, are refused with exit status 1; "
    "a line whose score, coupon number or CALC value holds more than a number (\"2x\") is rejected with its "
    "reason. An import that rejected every line or more than half of them exits with status 1, and so does one "
    "that left matches unread past its limit of 30000 in range (what was imported is saved). The database's "
    "Unix mode option, unless --unix or --dos, says how the file is read (in Unix mode a carriage return "
    "is one of a line's characters) and which line ends IMPORT.ERR gets. An exchange line for a fixture stored "
    "already updates its result and, while it is not played, its status; the coupon number, venue, officials "
    "and CALC values stay as stored unless --take-coupon is given, which takes the line's coupon number and "
    "venue when it holds them (results files hold neither). An import marks nothing changed since the last "
    "export unless --mark-changed is given.",
    kOptions};

int run(const Arguments& arguments) {
    const std::string& path = arguments.operand(0);
    const std::optional<ImportParameters> range = importParameters(arguments, arguments.operand(1));
    if (!range) return 1;
    const ImportParameters& parameters = *range;

    DataFileChange file(path);
    DataOps data;
    if (const int status = file.load(data, arguments)) return status;
    if (!selectLeagueOption(data, arguments)) return 1;
    ImportOptions options;
    options.unixMode = unixMode(data, arguments);
    options.takeCoupon = arguments.has("--take-coupon");
    options.markChanged = arguments.has("--mark-changed");
    if (arguments.has("--division")) {
        options.newTeamDivision = divisionNamed(data, cp1252(arguments.value("--division")));
        if (options.newTeamDivision == 0)
            return fail("there is no division named \"" + arguments.value("--division") + "\" in the league");
    }
    if (!resultsSelection(arguments, options.selection)) return 1;
    NoProgress progress;
    ErrorPrompter prompter;
    const ImportSummary summary = importFile(data, parameters, options, progress, prompter, nullptr);
    if (!summary.read) return summary.refusal.empty() ? fail(cannotRead(parameters.fileName)) : 1;
    recalculateEveryLeague(data);
    if (!file.save(data)) return 1;
    std::printf("%s\n", summaryLine(summary).c_str());
    for (const std::string& note : summary.notes) std::printf("%s\n", note.c_str());
    if (!summary.errorFileProblem.empty()) return fail(summary.errorFileProblem);
    if (summary.unread > 0) return fail("the import stopped at its limit of lines; the rest of the file was left unread");
    if (!summary.failure.empty()) return fail("the import failed: " + summary.failure);
    return 0;
}

} // namespace

extern const Command importCommand{kSpec, run};

} // namespace goalvane::cli
