/*
 * Turns the --as-of date into the last day whose results may count, by stepping back one day.
 */
#include "AsOfOption.h"

#include "CliSupport.h"
#include "league/Statistics.h"
#include "store/DateClass.h"

namespace goalvane::cli {

std::optional<PackedDate> asOfWindowEnd(const Arguments& arguments) {
    if (!arguments.has(kAsOfOption.name)) return kResetWindowDate;
    const std::optional<PackedDate> date = parseDate(arguments.value(kAsOfOption.name));
    if (!date) {
        fail("--as-of takes a date YYYYMMDD");
        return std::nullopt;
    }
    // For example, --as-of 20240810 ends the window on 20240809.
    return DateClass::addDays(*date, -1);
}

} // namespace goalvane::cli
