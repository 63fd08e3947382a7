#pragma once

// What import and tables of a results file share: the dates an import takes (--from, --to) and
// the columns and rows of a CSV results file (--column, --where).

#include <optional>
#include <string>

#include "Arguments.h"
#include "exchange/ImportFlow.h"

namespace goalvane::cli {

inline constexpr Option kFromOption{"--from", "YYYYMMDD", "import only fixtures dated from this day on"};
inline constexpr Option kToOption{"--to", "YYYYMMDD", "import only fixtures dated up to this day"};
inline constexpr Option kColumnOption{
    "--column", "ROLE=NAME",
    "a CSV results file: read the column NAME for ROLE (date, home, away, home-goals, away-goals or score); "
    "may be given more than once"};
inline constexpr Option kWhereOption{
    "--where", "COLUMN=VALUE",
    "a CSV results file: import only the rows whose COLUMN holds VALUE; may be given more than once"};

// The parameters of an import of fileName: all dates, or the range --from and --to give (open at
// the end left out); nothing, after saying why, when a date is no real date.
std::optional<ImportParameters> importParameters(const Arguments& arguments, const std::string& fileName);

// The columns --column names and the rows --where picks; false, after saying why, when one is
// not written as it should be.
bool resultsSelection(const Arguments& arguments, ResultsSelection& selection);

} // namespace goalvane::cli
