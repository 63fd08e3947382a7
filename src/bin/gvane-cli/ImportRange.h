#pragma once

// The dates an import takes, from --from and --to: what import and tables of a results file share.

#include <optional>
#include <string>

#include "Arguments.h"
#include "exchange/ImportFlow.h"

namespace goalvane::cli {

inline constexpr Option kFromOption{"--from", "YYYYMMDD", "import only fixtures dated from this day on"};
inline constexpr Option kToOption{"--to", "YYYYMMDD", "import only fixtures dated up to this day"};

// The parameters of an import of fileName: all dates, or the range --from and --to give (open at
// the end left out); nothing, after saying why, when a date is no real date.
std::optional<ImportParameters> importParameters(const Arguments& arguments, const std::string& fileName);

} // namespace goalvane::cli
