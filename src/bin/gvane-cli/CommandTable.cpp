#include "Command.h"

namespace goalvane::cli {

// Each command file defines one of these.
extern const Command newCommand, infoCommand, recalcCommand, importCommand, exportCommand, tablesCommand,
    fixturesCommand;
extern const Command predictCommand;

std::span<const Command> commands() {
    static const Command table[] = {
        newCommand,    infoCommand,   recalcCommand,   importCommand,
        exportCommand, tablesCommand, fixturesCommand, predictCommand,
    };
    return table;
}

} // namespace goalvane::cli
