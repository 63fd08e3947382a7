#pragma once

namespace goalvane {

struct Edition;

// The program from start to end: the settings file in ~/.config/goalvane/ (the program's
// directory and version are written to it at every start), the command line, the database and
// the main window, which runs until the user ends it. The data file names are taken as the
// settings file gives them, so "soccer.stk" is the one in the directory the program was started
// from.
int runProgram(int argc, char** argv, const Edition& edition);

} // namespace goalvane
