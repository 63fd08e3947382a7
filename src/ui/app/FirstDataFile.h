#pragma once

#include <string>

namespace goalvane {

class SettingsFile;

// The data file of a start whose settings name no "LastDataFile" yet. Started from a terminal in a
// folder that holds soccer.stk, it is that one, as it always was; otherwise it is soccer.stk in the
// user's data folder (made when missing), since a program started from the desktop menu has no
// meaningful current directory. It is remembered as an absolute path, so every later start, from
// wherever, opens the same file.
void rememberFirstDataFile(SettingsFile& settings, const std::string& currentDirectory,
                           const std::string& userDataFolder);

} // namespace goalvane
