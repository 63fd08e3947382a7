// gvane-cli: the league database from the command line, for scripts and tests. It never touches
// the settings file; every choice is a flag.

#include <cstdio>
#include <string>
#include <string_view>
#include <variant>

#include "Command.h"
#include "CommandClock.h"
#include "exchange/HeaderTemplate.h"

using namespace goalvane::cli;

namespace {

void printHelp(std::FILE* out) {
    std::fputs("usage: gvane-cli COMMAND ARGUMENTS... [options]\n\n"
               "Works on a Goalvane data file (.STK) without the program's windows.\n\n"
               "commands:\n",
               out);
    for (const Command& command : commands()) {
        std::string name = "  " + std::string(command.spec.name);
        name.resize(12, ' ');
        std::fprintf(out, "%s%s\n", name.c_str(), std::string(command.spec.summary).c_str());
    }
    std::fputs("\n\"gvane-cli COMMAND --help\" explains a command and its options; \"gvane-cli --version\"\n"
               "prints the version. \"--\" ends a command's options: the words after it are operands\n"
               "even when they start with \"-\".\n",
               out);
}

} // namespace

int main(int argc, char** argv) {
    const CommandClock clock;
    if (argc < 2) {
        printHelp(stderr);
        return 2;
    }
    const std::string_view name = argv[1];
    if (name == "--help" || name == "help") {
        printHelp(stdout);
        return 0;
    }
    if (name == "--version") {
        std::printf("gvane-cli %s\n", std::string(goalvane::programVersionText()).c_str());
        return 0;
    }
    for (const Command& command : commands()) {
        if (command.spec.name != name) continue;
        std::variant<Arguments, int> parsed = parseArguments(command.spec, argc - 2, argv + 2);
        if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
        return command.run(std::get<Arguments>(parsed));
    }
    std::fprintf(stderr, "gvane-cli: unknown command \"%s\"\n\n", argv[1]);
    printHelp(stderr);
    return 2;
}
