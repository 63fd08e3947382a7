// gvane-cli-print: gvane-cli's print command, in a program of its own so that only printing
// loads Qt Gui. gvane-cli runs it with the words that followed "print".

#include <cstdio>
#include <string>
#include <string_view>
#include <variant>

#include "CommandClock.h"
#include "PrintReports.h"
#include "exchange/HeaderTemplate.h"

using namespace goalvane::cli;

int main(int argc, char** argv) {
    const CommandClock clock;
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::printf("gvane-cli-print %s\n", std::string(goalvane::programVersionText()).c_str());
        return 0;
    }
    std::variant<Arguments, int> parsed = parseArguments(printSpec(), argc - 1, argv + 1);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    return runPrint(std::get<Arguments>(parsed));
}
