#include "base/NumberText.h"
#include "base/Factorial.h"

#include <gtest/gtest.h>

namespace goalvane {
namespace {

TEST(NumberText, Digits) {
    EXPECT_EQ(digits(0, true), "0");
    EXPECT_EQ(digits(999, true), "999");
    EXPECT_EQ(digits(1000, true), "1,000");
    EXPECT_EQ(digits(-1234567, true), "-1,234,567");
    EXPECT_EQ(digits(-1234567, false), "-1234567");
    EXPECT_EQ(digits(-2147483648LL, true), "-2,147,483,648");
}

TEST(NumberText, FixedPointTexts) {
    const struct {
        int value, decimals;
        bool grouping;
        const char* expected;
    } cases[] = {
        {15, 1, false, "1.5"},
        {-5, 1, false, "-0.5"},
        {0, 1, false, "0.0"},
        {30, 1, false, "3.0"},
        {1000, 0, true, "1,000"},
        {1234567, 2, true, "12,345.67"},
        {1234567, 2, false, "12345.67"},
        {7, -1, false, "0.07"},        // the default of two decimals
        {123456, 9, false, "12.3456"}, // at most four decimals
        {-123, 0, false, "-123"},
        {-2147483647 - 1, 1, true, "-214,748,364.8"},
    };
    for (const auto& c : cases) EXPECT_EQ(numberText(c.value, c.decimals, c.grouping), c.expected) << c.value;
    EXPECT_EQ(numberOrDash(0, 1, false), "-");
    EXPECT_EQ(numberOrDash(15, 1, false), "1.5");
}

TEST(NumberText, Parse) {
    const struct {
        const char* text;
        int decimals, expected;
    } cases[] = {
        {"1.5", 1, 15},
        {"3", 1, 30},
        {"1,000", 0, 1000},
        {"-0.5", 1, -5},
        {" 2.5", 1, 25},
        {"+4", 0, 4},
        {"1.26", 1, 13},
        {"1.24", 1, 12},
        {"12,345.67", 2, 1234567},
        {"", 1, 0},
        {"abc", 1, 0},
        {"7.5 pts", 1, 75},
        {"0.07", -1, 7},
        {"1e3", 0, 1000},
        {"1e30", 1, 2147483647},
        {"-1e30", 1, -2147483647 - 1},
    };
    for (const auto& c : cases) EXPECT_EQ(parseNumber(c.text, c.decimals), c.expected) << c.text;
}

TEST(NumberText, ParseReadsBackNumberText) {
    for (int value : {0, 1, -1, 15, 999, 1000, -12345, 2000000})
        for (int decimals : {0, 1, 2})
            EXPECT_EQ(parseNumber(numberText(value, decimals, true), decimals), value)
                << value << ' ' << decimals;
}

TEST(Factorial, Values) {
    EXPECT_EQ(factorial(-3), 1.0);
    EXPECT_EQ(factorial(0), 1.0);
    EXPECT_EQ(factorial(1), 1.0);
    EXPECT_EQ(factorial(5), 120.0);
    EXPECT_DOUBLE_EQ(factorial(20), 2432902008176640000.0);
}

} // namespace
} // namespace goalvane
