// gvane-cli tables DATA.STK

#include "AsOfOption.h"
#include "CliSupport.h"
#include "Command.h"
#include "league/DataOps.h"
#include "reports/DivisionTablesText.h"

namespace goalvane::cli {
namespace {

constexpr Option kOptions[] = {
    kLeagueOption,
    {"--page", "N", "the table page 1..8 to show (default: the configuration's current page)"},
    kAsOfOption,
    kUnixOption,
    kDosOption,
};

constexpr CommandSpec kSpec{
    "tables", "DATA.STK", "print the division tables as text",
    "Recalculates every league as recalc does (with --as-of, counting only the results "
    "before that date), in memory only, and prints the division tables of the current league as "
    "the program's text copy lays them out. Saves nothing.",
    kOptions};

int run(const Arguments& arguments) {
    // The value -1 stands for no choice and leaves the page to the configuration.
    int page = -1;
    if (arguments.has("--page")) {
        const std::string text = arguments.value("--page");
        // Exactly one character is accepted, so "08" and "10" are refused as well as 0 and 9.
        if (text.size() != 1 || text[0] < '1' || text[0] > '8') return fail("--page takes a page 1..8");
        // Pages are typed from 1 but passed on from 0: "3" becomes 2.
        page = text[0] - '1';
    }
    const std::optional<PackedDate> windowEnd = asOfWindowEnd(arguments);
    // A wrong --as-of ends the command before the file is read.
    if (!windowEnd) return 1;
    DataOps data;
    if (!loadDataFile(data, arguments.operand(0)) || !selectLeagueOption(data, arguments)) return 1;
    // The tables are made from these fresh figures, so this comes before divisionTablesText. The
    // file was loaded for reading alone and the results are dropped at the end.
    recalculateEveryLeague(data, *windowEnd);
    writeOut(divisionTablesText(data, 1, 999, page), arguments);
    return 0;
}

} // namespace

extern const Command tablesCommand{kSpec, run};

} // namespace goalvane::cli
