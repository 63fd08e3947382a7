/*
 * Checks that setText() cuts text to its fixed field, zero-fills the rest and can take its text
 * from that same field.
 */
#include "league/FixedText.h"

#include <gtest/gtest.h>

namespace goalvane {
namespace {

TEST(FixedText, NamesAreCutToTheFieldAndZeroFilled) {
    char name[25];
    // Filled with x first, so bytes that setText() fails to clear would show.
    std::memset(name, 'x', sizeof name);
    setText(name, std::string(30, 'A'));
    EXPECT_EQ(textOf(name), std::string(24, 'A'));
    EXPECT_EQ(name[24], '\0');

    setText(name, "Leeds");
    EXPECT_EQ(textOf(name), "Leeds");
    for (std::size_t i = 5; i < sizeof name; ++i) EXPECT_EQ(name[i], '\0') << i;

    setText(name, std::string_view());
    EXPECT_EQ(textOf(name), "");
}

TEST(FixedText, AFieldCanBeSetFromAPartOfItself) {
    char name[25];
    setText(name, "   Leeds United");
    setText(name, textOf(name).substr(3));
    EXPECT_EQ(textOf(name), "Leeds United");
}

} // namespace
} // namespace goalvane
