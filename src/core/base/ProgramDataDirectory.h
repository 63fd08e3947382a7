#pragma once

#include <string>

namespace goalvane {

// The folder that holds the files the programs read from their own directory (MASTER.CFG,
// SCHEDULE.SCH): the program's folder when either file is there (a build tree, or a copy kept
// beside the program), else the installed share folder relative to it (bin/../share/goalvane, or
// libexec/goalvane/../../share/goalvane for the print helper),
// else the program's folder all the same. The result ends in "/"; programDirectory may or may
// not.
std::string programDataDirectory(const std::string& programDirectory);

// That folder for the running program (found through /proc/self/exe); the current directory's
// "./" when the program's own path cannot be read.
std::string runningProgramDataDirectory();

} // namespace goalvane
