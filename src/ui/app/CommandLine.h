#pragma once

#include <string>

namespace goalvane {

class SettingsFile;

// The program's one argument. A name containing ".STK" (in any case) is a data file and becomes
// [Files] "LastDataFile". Anything else is taken as an exchange file: when its first line holds
// FILE(name), that name (its file name only, never a directory; cp1252 text in the file, turned
// into a path) becomes "LastDataFile" and the exchange file, as given, [Files] "AutoImportFile",
// for the import after start. A data file name without a directory is put in the directory of the
// current "LastDataFile" ("./" when that has none). An exchange file that cannot be read, or has
// no FILE( on its first line, changes nothing.
void applyCommandLine(SettingsFile& settings, const std::string& argument);

} // namespace goalvane
