#include "store/DateClass.h"

#include "store/Clock.h"

#include <gtest/gtest.h>


namespace goalvane {
namespace {

// The rows cover the leap year rules: 1996 and 2000 have a 29 February, 1997 and 1900 do not. An
// impossible date gives 0 even when no days are added, and so does a result before year 1 or after
// year 32767, including a day count too large to fit.
TEST(DateClass, AddDays) {
    struct Case {
        PackedDate date;
        int days;
        PackedDate expected;
    };
    const Case cases[] = {
        {packDate(1996, 2, 28), 1, packDate(1996, 2, 29)},
        {packDate(1996, 2, 28), 2, packDate(1996, 3, 1)},
        {packDate(1997, 2, 28), 1, packDate(1997, 3, 1)},
        {packDate(1996, 12, 31), 1, packDate(1997, 1, 1)},
        {packDate(1997, 1, 1), -1, packDate(1996, 12, 31)},
        {packDate(1997, 3, 1), 0, packDate(1997, 3, 1)},
        {packDate(2000, 2, 28), 1, packDate(2000, 2, 29)},
        {packDate(1900, 2, 28), 1, packDate(1900, 3, 1)},
        {packDate(1996, 1, 1), 366, packDate(1997, 1, 1)},
        {packDate(1997, 2, 29), 1, 0},
        {packDate(1997, 4, 31), 0, 0},
        {packDate(1997, 13, 1), 0, 0},
        {packDate(1, 1, 1), -1, 0},
        {packDate(32767, 12, 31), 1, 0},
        {packDate(1997, 1, 1), 2000000000, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateClass::addDays(c.date, c.days), c.expected)
            << std::hex << c.date << " + " << std::dec << c.days;
}

TEST(DateClass, Fields) {
    const PackedDate d = packDate(1997, 1, 5);
    EXPECT_EQ(DateClass::day(d), 5);
    EXPECT_EQ(DateClass::month(d), 1);
    EXPECT_EQ(DateClass::year(d), 1997);
    EXPECT_EQ(DateClass::dayOfYear(d), 5);
    EXPECT_EQ(DateClass::dayOfYear(packDate(1996, 12, 31)), 366);
    // In a common year 1 March is day 31 + 28 + 1 = 60.
    EXPECT_EQ(DateClass::dayOfYear(packDate(1997, 3, 1)), 60);
    const PackedDate bad = packDate(1997, 2, 30);
    EXPECT_FALSE(DateClass::isValid(bad));
    EXPECT_EQ(DateClass::day(bad), 0);
    EXPECT_EQ(DateClass::month(bad), 0);
    EXPECT_EQ(DateClass::year(bad), 0);
    EXPECT_EQ(DateClass::weekday(bad), 0);
    EXPECT_EQ(DateClass::weekdayName(bad, false), "");
    EXPECT_EQ(DateClass::longText(bad), "");
    EXPECT_FALSE(DateClass::isValid(packDate(1997, 0, 1)));
    EXPECT_FALSE(DateClass::isValid(packDate(1997, 1, 0)));
    // Of the negative values -1 is taken as today, so -2 is the first one that must be rejected.
    EXPECT_FALSE(DateClass::isValid(-2));
}

// Weekdays count from Monday as 1 to Sunday as 7, which leaves 0 free for an impossible date.
TEST(DateClass, WeekdaysAndNames) {
    EXPECT_EQ(DateClass::weekday(packDate(1996, 1, 1)), 1);
    EXPECT_EQ(DateClass::weekday(packDate(1997, 1, 5)), 7);
    EXPECT_EQ(DateClass::weekdayName(packDate(1996, 1, 3), false), "Wednesday");
    EXPECT_EQ(DateClass::weekdayName(packDate(1996, 1, 3), true), "Wed");
    EXPECT_EQ(DateClass::monthName(packDate(1996, 9, 3), false), "September");
    EXPECT_EQ(DateClass::monthName(packDate(1996, 9, 3), true), "Sep");
    EXPECT_EQ(DateClass::monthName(packDate(1996, 5, 3), true), "May");
    EXPECT_EQ(DateClass::longText(packDate(1997, 1, 5)), "Sun 05 Jan 1997");
    // Years are padded to four digits. The Gregorian calendar is applied backwards and repeats its
    // weekdays after 400 years, so 25 December 812 falls on a Tuesday just as it does in 2012.
    EXPECT_EQ(DateClass::longText(packDate(812, 12, 25)), "Tue 25 Dec 0812");
}

TEST(DateClass, LongText) {
    const struct {
        PackedDate date;
        const char* expected;
    } cases[] = {
        {packDate(1997, 1, 5), "Sun 05 Jan 1997"},
        {packDate(1996, 1, 1), "Mon 01 Jan 1996"},
        {packDate(1996, 2, 29), "Thu 29 Feb 1996"},
        {packDate(2000, 12, 31), "Sun 31 Dec 2000"},
        {packDate(1997, 2, 29), ""},
        {packDate(1997, 4, 31), ""},
        {packDate(1997, 13, 1), ""},
        {packDate(1997, 1, 0), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(DateClass::longText(c.date), c.expected) << std::hex << c.date;
}

TEST(DateClass, LongTextOfZeroAndMinusOneIsTheClocksToday) {
    const FixedClock clock(FixedClock::localNoon(2027, 1, 3));
    EXPECT_EQ(DateClass::longText(0), "Sun 03 Jan 2027");
    EXPECT_EQ(DateClass::longText(-1), "Sun 03 Jan 2027");
}

// The last day follows the leap year, 28 for February 1997 and 29 for 1996, and a date already on
// a bound returns itself. For 31 April both bounds are 0; the date is not moved to the nearest
// real day.
TEST(DateClass, MonthBounds) {
    struct Case {
        PackedDate date, first, last;
    };
    const Case cases[] = {
        {packDate(1997, 2, 15), packDate(1997, 2, 1), packDate(1997, 2, 28)},
        {packDate(1996, 2, 15), packDate(1996, 2, 1), packDate(1996, 2, 29)},
        {packDate(1997, 12, 31), packDate(1997, 12, 1), packDate(1997, 12, 31)},
        {packDate(1997, 4, 1), packDate(1997, 4, 1), packDate(1997, 4, 30)},
        {packDate(1997, 4, 31), 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateClass::firstOfMonth(c.date), c.first) << std::hex << c.date;
        EXPECT_EQ(DateClass::lastOfMonth(c.date), c.last) << std::hex << c.date;
    }
}

// The result is negative when the second date is earlier. From 1900 to 2000 there are 100 * 365 =
// 36500 days plus the 24 leap days of 1904 to 1996, so 36524. An impossible date gives 0, the same
// as two equal dates, so callers that need to tell them apart must check validity first.
TEST(DateClass, DaysBetween) {
    struct Case {
        PackedDate from, to;
        int days;
    };
    const Case cases[] = {
        {packDate(1997, 3, 1), packDate(1997, 2, 28), -1},
        {packDate(1997, 2, 28), packDate(1997, 3, 1), 1},
        {packDate(1996, 2, 28), packDate(1996, 3, 1), 2},
        {packDate(1997, 5, 5), packDate(1997, 5, 5), 0},
        {packDate(1996, 1, 1), packDate(1997, 1, 1), 366},
        {packDate(2000, 1, 1), packDate(1900, 1, 1), -36524},
        {packDate(1997, 2, 30), packDate(1997, 3, 1), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateClass::daysBetween(c.from, c.to), c.days) << std::hex << c.from << " to " << c.to;
}

TEST(DateClass, ZeroAndMinusOneMeanTheClocksToday) {
    const FixedClock clock(FixedClock::localNoon(2024, 2, 28));
    EXPECT_EQ(DateClass::today(), packDate(2024, 2, 28));
    for (PackedDate meansToday : {0, -1}) {
        EXPECT_TRUE(DateClass::isValid(meansToday));
        EXPECT_EQ(DateClass::addDays(meansToday, 2), packDate(2024, 3, 1));
        EXPECT_EQ(DateClass::daysBetween(meansToday, packDate(2024, 3, 9)), 10);
    }
}

TEST(DateClass, TodayFollowsTheRealClockWhenNothingIsFixed) {
    {
        const FixedClock clock(FixedClock::localNoon(1997, 8, 16));
        EXPECT_EQ(DateClass::today(), packDate(1997, 8, 16));
    }
    EXPECT_GT(DateClass::year(DateClass::today()), 2020);
}

} // namespace
} // namespace goalvane
