#pragma once

#include "exchange/ExchangeDataFile.h"

#include <functional>
#include <optional>
#include <string>

namespace goalvane {

class SettingsFile;

// Asked when the data file an exchange file names is nowhere to be found, or is found (search's
// found) outside the exchange file's folder and the folder of the current "LastDataFile": the
// data file to import into (the one found, or another), or nothing to start without the import.
using ChooseImportDataFile =
    std::function<std::optional<std::string>(const std::string& exchangeFile, const std::string& named,
                                             const DataFileSearch& search, const std::string& lastDataFile)>;

// The program's one argument. A name containing ".STK" (in any case), or a file that begins with
// a data file's header, is a data file, taken from the current directory when relative, and
// becomes [Files] "LastDataFile" as an absolute path.
// Anything else is taken as an exchange file: when its first line holds FILE(name), the data file
// of that name is looked for (findNamedDataFile, from the current directory and beside the
// current "LastDataFile"); the one found beside the exchange file or the last data file, or the
// one choose gives when none is found or the one found lies elsewhere (links followed), becomes
// "LastDataFile", and the exchange file, as an absolute path, [Files] "AutoImportFile", for the
// import after start. No data file is ever created for the import: when choose gives nothing,
// nothing changes. An exchange file that cannot be read, or has no FILE( on its first line,
// changes nothing.
void applyCommandLine(SettingsFile& settings, const std::string& argument, const ChooseImportDataFile& choose);

} // namespace goalvane
