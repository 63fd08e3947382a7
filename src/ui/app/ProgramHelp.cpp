#include "ui/app/ProgramHelp.h"

#include "ui/main/Edition.h"

namespace goalvane {

namespace {

std::string helpText(const Edition& edition) {
    // A std::string, so that the + below joins text; two plain character pointers cannot be added.
    const std::string name = edition.programName;
    // The text repeats rules kept elsewhere: applyCommandLine decides what counts as a data or
    // exchange file, and rememberFirstDataFile picks the file of a first start. A change there
    // needs a change here.
    return "Usage: " + name + " [DATA.STK | EXCHANGE.LGX]\n"
           "Keeps the records of soccer leagues: divisions, teams, fixtures and results, league\n"
           "tables, season schedules, pools coupon predictions, exchange files and printed reports.\n"
           "\n"
           "  DATA.STK       open this data file (any name containing \".STK\", in any case);\n"
           "                 a relative name is taken from the current directory\n"
           "  EXCHANGE.LGX   an exchange file whose first line holds FILE(name): opens the data\n"
           "                 file of that name, found beside the exchange file, in the current\n"
           "                 directory or beside the last data file, and imports the exchange\n"
           "                 file into it; when there is none, asks which data file to use\n"
           "  --help         show this text and exit\n"
           "  --version      show the version and exit\n"
           "\n"
           "With no file named, the program opens the data file it used last. At the first start\n"
           "that is soccer.stk in the current directory when there is one, and otherwise\n"
           "soccer.stk in the per-user data folder $XDG_DATA_HOME/goalvane\n"
           "(~/.local/share/goalvane when XDG_DATA_HOME is not set), which is made for it.\n"
           "\n"
           "Files:\n"
           "  ~/.config/goalvane/" + std::string(edition.settingsFileName) + "   the settings file\n"
           "  MASTER.CFG     the table layout of a new database\n"
           "  SCHEDULE.SCH   the schedule pattern of the fixture scheduling\n"
           "Both are read beside the program, else from share/goalvane of its installation\n"
           "(/usr/share/goalvane for the Debian package).\n";
}

} // namespace

std::optional<std::string> programInformation(const Edition& edition, std::string_view argument) {
    // The whole argument must match, case included: "--Help" falls through to nullopt and is then
    // handled by applyCommandLine as a file name.
    if (argument == "--help") return helpText(edition);
    if (argument == "--version") return std::string(edition.programName) + " " + versionNumber(edition) + "\n";
    return std::nullopt;
}

} // namespace goalvane
