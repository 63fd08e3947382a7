#include "ImportChoices.h"

#include <algorithm>
#include <iterator>

#include "CliSupport.h"

namespace goalvane::cli {

std::optional<ImportParameters> importParameters(const Arguments& arguments, const std::string& fileName) {
    ImportParameters parameters;
    parameters.fileName = fileName;
    parameters.flags = ImportAllDates;
    if (!arguments.has(kFromOption.name) && !arguments.has(kToOption.name)) return parameters;
    parameters.flags = 0;
    parameters.start = 0;
    parameters.end = kLastImportDate;
    for (auto [option, date] :
         {std::pair{kFromOption.name, &parameters.start}, std::pair{kToOption.name, &parameters.end}}) {
        if (!arguments.has(option)) continue;
        const std::optional<PackedDate> given = parseDate(arguments.value(option));
        if (!given) {
            fail(std::string(option) + " needs a date as YYYYMMDD");
            return std::nullopt;
        }
        *date = *given;
    }
    return parameters;
}

bool resultsSelection(const Arguments& arguments, ResultsSelection& selection) {
    for (const std::string& given : arguments.values(kColumnOption.name)) {
        const std::size_t equals = given.find('=');
        const auto role = std::find(std::begin(kCsvRoleNames), std::end(kCsvRoleNames), given.substr(0, equals));
        if (equals == std::string::npos || role == std::end(kCsvRoleNames)) {
            fail("--column needs ROLE=NAME, ROLE one of date, home, away, home-goals, away-goals, score");
            return false;
        }
        selection.columns.emplace_back(CsvRole(role - std::begin(kCsvRoleNames)), given.substr(equals + 1));
    }
    for (const std::string& given : arguments.values(kWhereOption.name)) {
        const std::size_t equals = given.find('=');
        if (equals == std::string::npos || equals == 0) {
            fail("--where needs COLUMN=VALUE");
            return false;
        }
        selection.where.emplace_back(given.substr(0, equals), given.substr(equals + 1));
    }
    return true;
}

} // namespace goalvane::cli
