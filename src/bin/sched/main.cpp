// sched: converts a schedule pattern source into the pattern file SCHEDULE.SCH.
#include "schedule/SchedulePatternConverter.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // Drops the program name. With an argc of 0 both ends of the range are argv, giving an empty
    // list instead of a start past its end.
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    // Only a lone --help is answered here; beside other words it goes to the converter as an
    // ordinary argument.
    if (arguments.size() == 1 && arguments[0] == "--help") {
        std::fputs("Usage: sched SOURCE DEST\n"
                   "Converts a schedule pattern source into a schedule pattern file (SCHEDULE.SCH,\n"
                   "37800 bytes), the round-robin table that the fixture scheduling reads.\n"
                   "\n"
                   "Each SOURCE line is a 6-character label followed by the week numbers of one\n"
                   "home team's row, 3 digits a cell, with \",\" standing for the digit 0; the label\n"
                   "and anything after the last digit are dropped and the rest is written to DEST\n"
                   "with no line ends. Progress goes to standard output.\n"
                   "\n"
                   "Exit status: 0 done, 1 wrong arguments, 2 SOURCE cannot be read, 3 DEST cannot be\n"
                   "written.\n",
                   stdout);
        return 0;
    }
    // The messages are printed whatever the code is, so a failed conversion also reports on
    // stdout, and the code becomes the exit status.
    const goalvane::PatternConversion result = goalvane::convertSchedulePattern(arguments);
    std::fputs(result.messages.c_str(), stdout);
    return result.code;
}
