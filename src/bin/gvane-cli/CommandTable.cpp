#include "Command.h"

namespace goalvane::cli {

// Each command file defines one of these.
extern const Command newCommand, infoCommand, recalcCommand, importCommand, exportCommand, tablesCommand,
    fixturesCommand;

std::span<const Command> commands() {
    static const Command table[] = {
        newCommand, infoCommand, recalcCommand, importCommand, exportCommand, tablesCommand, fixturesCommand,
    };
    return table;
}

} // namespace goalvane::cli
