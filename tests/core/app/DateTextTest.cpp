/*
 * Checks how a date packed into one integer becomes text. A real day reads as weekday, day, month
 * and year, an impossible one as empty text. 0 and -1 stand for today, and their expected text
 * comes from the local clock through the same function, so that test rests on the fixed dates
 * checked first.
 */
#include "app/DateText.h"

#include <gtest/gtest.h>

#include <ctime>

namespace goalvane {
namespace {

// The year sits above bit 16, the month in bits 8 to 15 and the day in the low byte: 5 January
// 1997 is 0x07CD0105.
constexpr int32_t packed(int year, int month, int day) {
    return (year << 16) | (month << 8) | day;
}

TEST(DateText, LongText) {
    const struct {
        int32_t date;
        const char* expected;
    } cases[] = {
        {packed(1997, 1, 5), "Sun 05 Jan 1997"},
        {packed(1996, 1, 1), "Mon 01 Jan 1996"},
        {packed(1996, 2, 29), "Thu 29 Feb 1996"},
        {packed(2000, 12, 31), "Sun 31 Dec 2000"},
        {packed(1997, 2, 29), ""},
        {packed(1997, 4, 31), ""},
        {packed(1997, 13, 1), ""},
        {packed(1997, 1, 0), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(dateText(c.date), c.expected) << std::hex << c.date;
}

std::string todayText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return dateText(packed(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday));
}

TEST(DateText, ZeroAndMinusOneMeanToday) {
    const std::string before = todayText();
    const std::string zero = dateText(0);
    const std::string minusOne = dateText(-1);
    const std::string after = todayText(); // the day may turn between the readings
    EXPECT_FALSE(zero.empty());
    EXPECT_TRUE(zero == before || zero == after) << zero;
    EXPECT_TRUE(minusOne == before || minusOne == after) << minusOne;
}

} // namespace
} // namespace goalvane
