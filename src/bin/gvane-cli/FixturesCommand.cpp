// gvane-cli fixtures DATA.STK YYYYMMDD

#include "CliSupport.h"
#include "Command.h"
#include "league/DataOps.h"
#include "reports/FixtureListText.h"

namespace goalvane::cli {
namespace {

constexpr Option kOptions[] = {
    kLeagueOption,
    {"--divisions", "", "add a line with the two teams' divisions to every fixture"},
    {"--fields", "", "add a line with the venue and the round's starting time"},
    kUnixOption,
    kDosOption,
};

constexpr CommandSpec kSpec{"fixtures", "DATA.STK YYYYMMDD", "print the fixture list of a date",
                            "Prints the fixture list text of the current league for the date YYYYMMDD. Saves "
                            "nothing.",
                            kOptions};

// The date is checked first, so a wrong one is reported without loading the file. The file is
// loaded without a writer lock, since nothing is saved.
int run(const Arguments& arguments) {
    const std::optional<PackedDate> date = parseDate(arguments.operand(1));
    if (!date) return fail("the date must be YYYYMMDD");
    DataOps data;
    if (!loadDataFile(data, arguments.operand(0)) || !selectLeagueOption(data, arguments)) return 1;
    const std::string text =
        fixtureListText(data, *date, arguments.has("--divisions"), arguments.has("--fields"));
    // writeOut ends lines with a line feed unless --dos is given, so the database's Unix mode
    // plays no part in this list.
    writeOut(text, arguments);
    return 0;
}

} // namespace

// Without extern this constant would be private to its source file and the command table could not
// link to it.
extern const Command fixturesCommand{kSpec, run};

} // namespace goalvane::cli
