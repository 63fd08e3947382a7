#pragma once

#include <span>

#include "Arguments.h"

namespace goalvane::cli {

// One command of gvane-cli: its spec (name, operands, options, help) and what runs it with the
// arguments after its name. Each command lives in a file of its own and is listed in
// CommandTable.cpp.
struct Command {
    const CommandSpec& spec;
    int (*run)(const Arguments& arguments);
};

// The commands in the order --help lists them.
std::span<const Command> commands();

} // namespace goalvane::cli
