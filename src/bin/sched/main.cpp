// sched: converts a schedule pattern source into the pattern file SCHEDULE.SCH.
#include "schedule/SchedulePatternConverter.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const goalvane::PatternConversion result = goalvane::convertSchedulePattern(arguments);
    std::fputs(result.messages.c_str(), stdout);
    return result.code;
}
