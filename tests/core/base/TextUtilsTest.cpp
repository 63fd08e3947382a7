#include "base/TextUtils.h"

#include <gtest/gtest.h>

namespace goalvane {
namespace {

TEST(TextUtils, ReplaceAll) {
    const struct {
        const char *text, *placeholder, *value;
        int limit;
        const char* expected;
    } cases[] = {
        {"$1$ v $1$", "$1$", "Spurs", 9999, "Spurs v Spurs"},
        {"$1$ v $1$", "$1$", "x$1$x", 9999, "x$1$x v x$1$x"},
        {"$1$ v $1$", "$1$", "A", 1, "A v $1$"},
        {"$1$$1$", "$1$", "", 9999, ""},
        {"abc", "", "x", 9999, "abc"},
        {"aaa", "aa", "b", 9999, "ba"},
        {"no placeholder", "$2$", "x", 9999, "no placeholder"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(replaceAll(c.text, c.placeholder, c.value, c.limit), c.expected) << c.text;
}

TEST(TextUtils, Trims) {
    const struct {
        const char *text, *right, *left, *both;
    } cases[] = {
        {"  ab c  ", "  ab c", "ab c  ", "ab c"},
        {"   ", " ", "", ""}, // trimming right keeps the first character
        {"", "", "", ""},
        {"x", "x", "x", "x"},
        {"\tx ", "\tx", "\tx ", "\tx"}, // only blanks are trimmed
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trimRight(c.text), c.right) << '"' << c.text << '"';
        EXPECT_EQ(trimLeft(c.text), c.left) << '"' << c.text << '"';
        EXPECT_EQ(trimBoth(c.text), c.both) << '"' << c.text << '"';
    }
}

TEST(TextUtils, Pads) {
    const struct {
        const char* text;
        int length;
        char fill;
        const char *right, *left, *centre;
    } cases[] = {
        {"ab", 7, ' ', "ab     ", "     ab", "  ab   "},
        {"abc", 6, '*', "abc***", "***abc", "*abc**"},
        {"abcdef", 4, ' ', "abcd", "abcd", "abcd"},
        {"ab", 2, ' ', "ab", "ab", "ab"},
        {"ab", 0, ' ', "", "", ""},
        {"ab", -3, ' ', "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(padRight(c.text, c.length, c.fill), c.right) << c.text << ' ' << c.length;
        EXPECT_EQ(padLeft(c.text, c.length, c.fill), c.left) << c.text << ' ' << c.length;
        EXPECT_EQ(padCentre(c.text, c.length, c.fill), c.centre) << c.text << ' ' << c.length;
    }
}

TEST(TextUtils, DeleteAndInsertAt) {
    EXPECT_EQ(deleteAt("Goalvane", 4, 0), "vane");
    EXPECT_EQ(deleteAt("Goalvane", 2, 3), "Goaane");
    EXPECT_EQ(deleteAt("Goalvane", 99, 4), "Goal");
    EXPECT_EQ(deleteAt("Goalvane", 2, 99), "Goalvane");
    EXPECT_EQ(deleteAt("Goalvane", -1, 2), "Goalvane");
    EXPECT_EQ(insertAt("Goalvane", "-", 4), "Goal-vane");
    EXPECT_EQ(insertAt("vane", "Goal", 0), "Goalvane");
    EXPECT_EQ(insertAt("Goal", "vane", 99), "Goalvane");
    EXPECT_EQ(insertAt("Goal", "x", -5), "xGoal");
}

TEST(TextUtils, Field) {
    const struct {
        const char* text;
        char separator;
        int n;
        const char* expected;
    } cases[] = {
        {"a:b:c", ':', 3, "c"}, {"a:b:c", ':', 4, ""}, {"a:b:c", ':', 1, "a"}, {"a:b:c", ':', 0, "a"},
        {"a::c", ':', 2, ""},   {"a::c", ':', 3, "c"}, {"", ':', 1, ""},       {"a;b", ':', 1, "a;b"},
        {"a:b:", ':', 3, ""},   {"a:b:", ':', 4, ""},  {"x,y", ',', 2, "y"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(field(c.text, c.separator, c.n), c.expected) << c.text << ' ' << c.n;
}

} // namespace
} // namespace goalvane
