#include "store/DateClass.h"

#include "store/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace goalvane {

namespace {

using namespace std::chrono;

constexpr const char* kWeekdayNames[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                         "Friday", "Saturday", "Sunday"};
constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};

PackedDate resolve(PackedDate date) {
    return date == 0 || date == -1 ? DateClass::today() : date;
}

year_month_day split(PackedDate date) {
    // The shift keeps the sign, so a negative number gives a negative year, which valid() turns
    // away. 0x07CD0105 gives 0x07CD = 1997, month 1, day 5.
    return year_month_day{year{date >> 16}, month{unsigned(date >> 8) & 0xFF}, day{unsigned(date) & 0xFF}};
}

PackedDate pack(const year_month_day& ymd) {
    return packDate(int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())));
}

bool valid(const year_month_day& ymd) {
    // ok() refuses days such as 30 February; the year has its own test because chrono also accepts
    // year 0 and negative years.
    return ymd.ok() && int(ymd.year()) >= 1;
}

// The resolved date split into its fields, or nothing when it is not a real date.
bool parts(PackedDate date, year_month_day& ymd) {
    ymd = split(resolve(date));
    return valid(ymd);
}

std::string name(const char* full, bool shortName) {
    return shortName ? std::string(full, 3) : std::string(full);
}

} // namespace

PackedDate DateClass::today() {
    const std::time_t now = wallClockNow();
    std::tm local{};
    localtime_r(&now, &local);
    return packDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

bool DateClass::isValid(PackedDate date) {
    year_month_day ymd;
    return parts(date, ymd);
}

PackedDate DateClass::addDays(PackedDate date, int days) {
    year_month_day ymd;
    if (!parts(date, ymd)) return 0;
    const sys_days moved = sys_days{ymd} + std::chrono::days{days};
    // Checked before converting back, since a day outside chrono's year range, which ends at
    // 32767, has no usable year_month_day.
    if (moved < sys_days{std::chrono::year{1} / January / 1} ||
        moved > sys_days{std::chrono::year::max() / December / 31})
        return 0;
    return pack(year_month_day{moved});
}

int DateClass::day(PackedDate date) {
    year_month_day ymd;
    return parts(date, ymd) ? int(unsigned(ymd.day())) : 0;
}

int DateClass::month(PackedDate date) {
    year_month_day ymd;
    return parts(date, ymd) ? int(unsigned(ymd.month())) : 0;
}

int DateClass::year(PackedDate date) {
    year_month_day ymd;
    return parts(date, ymd) ? int(ymd.year()) : 0;
}

int DateClass::dayOfYear(PackedDate date) {
    year_month_day ymd;
    if (!parts(date, ymd)) return 0;
    // The difference is 0 on 1 January, hence the 1: 1 February gives 31 + 1 = 32.
    return int((sys_days{ymd} - sys_days{ymd.year() / January / 1}).count()) + 1;
}

int DateClass::weekday(PackedDate date) {
    year_month_day ymd;
    // ISO numbering gives Sunday 7 rather than 0, which leaves 0 free for an invalid date.
    return parts(date, ymd) ? int(std::chrono::weekday{sys_days{ymd}}.iso_encoding()) : 0;
}

std::string DateClass::weekdayName(PackedDate date, bool shortName) {
    const int w = weekday(date);
    return w ? name(kWeekdayNames[w - 1], shortName) : std::string();
}

std::string DateClass::monthName(PackedDate date, bool shortName) {
    const int m = month(date);
    return m ? name(kMonthNames[m - 1], shortName) : std::string();
}

PackedDate DateClass::firstOfMonth(PackedDate date) {
    year_month_day ymd;
    return parts(date, ymd) ? pack(ymd.year() / ymd.month() / 1) : 0;
}

PackedDate DateClass::lastOfMonth(PackedDate date) {
    year_month_day ymd;
    return parts(date, ymd) ? pack(year_month_day{ymd.year() / ymd.month() / last}) : 0;
}

int DateClass::daysBetween(PackedDate from, PackedDate to) {
    year_month_day a, b;
    if (!parts(from, a) || !parts(to, b)) return 0;
    return int((sys_days{b} - sys_days{a}).count());
}

std::string DateClass::longText(PackedDate date) {
    year_month_day ymd;
    if (!parts(date, ymd)) return {};
    // Packing turns 0 or -1 into one actual day; otherwise each call below would ask for today
    // again, and midnight could fall between them.
    const PackedDate d = pack(ymd);
    char text[32];
    std::snprintf(text, sizeof text, "%s %02d %s %04d", weekdayName(d, true).c_str(), day(d),
                  monthName(d, true).c_str(), year(d));
    return text;
}

} // namespace goalvane
