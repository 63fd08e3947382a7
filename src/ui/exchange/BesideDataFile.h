#pragma once

#include <string>

namespace goalvane {

class DataOps;

// Where the windows put a file they write for the database (an export, IMPORT.ERR): a bare name
// goes beside the data file, not into the folder the program was started from; a name with a
// folder of its own stays as it is.
std::string besideDataFile(const DataOps& db, const std::string& name);

} // namespace goalvane
