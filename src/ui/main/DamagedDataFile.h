#pragma once

#include <optional>
#include <string>

namespace goalvane {

// A data file that exists but did not load must not be overwritten by the next save of the
// database that replaced it. It is set aside beside itself under the first free name of
// "soccer-damaged.stk", "soccer-damaged-2.stk", ...; the result is that name, or nothing when
// the file is not there or could not be renamed. Names may use "\" as the Windows program wrote
// them.
std::optional<std::string> setAsideDamagedFile(const std::string& dataFile);

// Whether a data file of that name is present (so that a failed load is a damaged file, not a
// first start).
bool dataFileExists(const std::string& dataFile);

} // namespace goalvane
