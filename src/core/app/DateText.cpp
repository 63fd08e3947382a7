/*
 * Formats a date packed into one integer as fixed English text, whatever the locale, with today's
 * local date standing in for 0 and -1.
 */
#include "app/DateText.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace goalvane {
namespace {

std::chrono::year_month_day today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::year(local.tm_year + 1900) / std::chrono::month(unsigned(local.tm_mon + 1)) /
           std::chrono::day(unsigned(local.tm_mday));
}

} // namespace

std::string dateText(int32_t packedDate) {
    using namespace std::chrono;
    // The year sits above bit 16, the month in bits 8 to 15 and the day in the low byte:
    // 0x07CA0305 is 5 March 1994, "Sat 05 Mar 1994".
    const year_month_day date = packedDate == 0 || packedDate == -1
                                    ? today()
                                    : year(packedDate >> 16) / month(unsigned(packedDate >> 8) & 0xFF) /
                                          day(unsigned(packedDate) & 0xFF);
    // Must come before the table lookups: a month of 0 or 13 would index outside kMonths.
    if (!date.ok()) return {};

    static constexpr const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char text[32];
    std::snprintf(text, sizeof text, "%s %02u %s %04d", kWeekdays[weekday(sys_days(date)).c_encoding()],
                  unsigned(date.day()), kMonths[unsigned(date.month()) - 1], int(date.year()));
    return text;
}

} // namespace goalvane
