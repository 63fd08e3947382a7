#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace goalvane {

// The outcome of a conversion: the command's return code and what it printed.
struct PatternConversion {
    int code = 0;
    std::string messages;
};

// The sched command: converts the pattern source named by the first argument into the pattern file
// named by the second (the program name is not among `arguments`). Codes: 0 done, 1 too few
// arguments, 2 source not readable, 3 destination not writable.
PatternConversion convertSchedulePattern(const std::vector<std::string>& arguments);

// What one source line (as read, line end included) adds to the pattern file: commas become zeros,
// trailing characters that are not digits go, and the first six characters (a label) are dropped.
std::string convertPatternLine(std::string_view line);

} // namespace goalvane
