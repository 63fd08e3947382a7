#include "ImportRange.h"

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

} // namespace goalvane::cli
