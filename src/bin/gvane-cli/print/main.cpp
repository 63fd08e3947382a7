// gvane-cli-print: gvane-cli's print command, in a program of its own so that only printing
// loads Qt Gui. gvane-cli runs it with the words that followed "print".

#include <variant>

#include "PrintReports.h"

using namespace goalvane::cli;

int main(int argc, char** argv) {
    std::variant<Arguments, int> parsed = parseArguments(printSpec(), argc - 1, argv + 1);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    return runPrint(std::get<Arguments>(parsed));
}
