#include "Command.h"

namespace goalvane::cli {

// Each command file defines one of these.
extern const Command newCommand, infoCommand, recalcCommand, importCommand, exportCommand, tablesCommand,
    fixturesCommand;
extern const Command predictCommand;
extern const Command statsCommand;
extern const Command graphCommand;
extern const Command scheduleCommand, demoCommand;
extern const Command printCommand;
extern const Command backtestCommand;
extern const Command leagueCommand, divisionCommand, teamCommand, replaceCommand, optionsCommand,
    algorithmCommand, permCommand;
extern const Command publishCommand;
extern const Command historyCommand;

std::span<const Command> commands() {
    static const Command table[] = {
        newCommand,    infoCommand,     recalcCommand,  importCommand,   exportCommand,
        tablesCommand, fixturesCommand, predictCommand, scheduleCommand, demoCommand,
        statsCommand,
        graphCommand,
        printCommand,
        backtestCommand,
        leagueCommand, divisionCommand, teamCommand, replaceCommand, optionsCommand, algorithmCommand, permCommand,
        publishCommand,
        historyCommand,
    };
    return table;
}

} // namespace goalvane::cli
