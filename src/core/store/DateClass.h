#pragma once

// DateClass: calendar arithmetic on packed dates, all static functions; no date object is made.

#include "store/PackedDate.h"

#include <string>

namespace goalvane {

// Calendar arithmetic on packed Gregorian dates. Every date argument of 0 or -1 means today
// (the local date). Results for an invalid date are 0 (or an empty text).
class DateClass {
public:
    static PackedDate today();
    static bool isValid(PackedDate date);
    static PackedDate addDays(PackedDate date, int days);
    static int day(PackedDate date);
    static int month(PackedDate date);
    static int year(PackedDate date);
    static int dayOfYear(PackedDate date);                           // 1..366
    static int weekday(PackedDate date);                             // 1 Monday .. 7 Sunday
    static std::string weekdayName(PackedDate date, bool shortName); // "Monday", or "Mon"
    static std::string monthName(PackedDate date, bool shortName);   // "January", or "Jan"
    static PackedDate firstOfMonth(PackedDate date);
    static PackedDate lastOfMonth(PackedDate date);
    static int daysBetween(PackedDate from,
                           PackedDate to);        // days from 'from' to 'to'; 0 if either is invalid
    static std::string longText(PackedDate date); // "Sun 05 Jan 1997"
};

} // namespace goalvane
