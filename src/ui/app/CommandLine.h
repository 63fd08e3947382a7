#pragma once

#include <string>

namespace goalvane {

class SettingsFile;

// The program's one argument. A name containing ".STK" (in any case), or a file that begins with
// a data file's header, is a data file, taken from
// the current directory when relative, and becomes [Files] "LastDataFile" as an absolute path.
// Anything else is taken as an exchange file: when its first line holds FILE(name), that name (its
// file name only, never a directory; cp1252 text in the file, turned into a path) is put in the
// directory of the current "LastDataFile" ("./" when that has none) and becomes "LastDataFile",
// and the exchange file, as given, [Files] "AutoImportFile", for the import after start. An
// exchange file that cannot be read, or has no FILE( on its first line, changes nothing.
void applyCommandLine(SettingsFile& settings, const std::string& argument);

} // namespace goalvane
