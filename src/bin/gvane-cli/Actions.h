#pragma once

// A command made of actions, "gvane-cli league DATA.STK rename NAME NEW": each action names its
// operands and what it does.

#include <span>
#include <string>
#include <string_view>

#include "Arguments.h"

namespace goalvane {
class DataOps;
}

namespace goalvane::cli {

struct Action {
    std::string_view name;     // "rename"
    std::string_view operands; // "NAME NEW"
    std::string_view help;
    bool changes; // may change the file: it is loaded under the writer lock
    // Runs on the loaded file with --league made current; the action's operands are operand(2)
    // on. Returns the exit code, after saying why when it is not 0; sets changed when the data
    // file is to be saved.
    int (*run)(DataOps& data, const Arguments& arguments, bool& changed);
};

// The usage's operands of every such command.
inline constexpr std::string_view kActionOperands = "DATA.STK ACTION [NAME] [VALUE]";

// intro, then "actions:" and a line for each action, for the command's --help.
std::string actionsDescription(std::string_view intro, std::span<const Action> actions);

// Runs the action that operand 1 names: checks its operands, loads DATA.STK (under the writer
// lock when the action may change it), makes --league current, runs the action and, when it
// changed the file, recalculates every league and saves it atomically.
int runAction(std::span<const Action> actions, const Arguments& arguments);

} // namespace goalvane::cli
