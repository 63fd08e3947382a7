#pragma once

#include "exchange/ExchangeDataFile.h"

#include <optional>
#include <string>

namespace goalvane {

// Started on an exchange file whose data file is nowhere to be found: says which names were
// tried and offers to import into lastDataFile (when that is a data file), to choose a data file
// in the Load/Save dialog, or to cancel the import. Started on one whose data file was found
// outside the exchange file's folder and the last data file's (search's found): says where, and
// offers that file instead, with Cancel the default. The data file chosen, or nothing; only an
// existing data file is ever chosen, so nothing is created for the import.
std::optional<std::string> askImportDataFile(const std::string& exchangeFile, const std::string& named,
                                             const DataFileSearch& search, const std::string& lastDataFile);

} // namespace goalvane
