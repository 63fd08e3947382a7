#include <gtest/gtest.h>

#include "league/NameRules.h"

namespace goalvane {
namespace {

TEST(NameRules, ANameHoldsNothingAnExchangeLineCannotCarry) {
    const struct {
        std::string name;
        std::string fault; // "" when the name is fit
    } cases[] = {
        {"Town A", ""},
        {"Bayern M\xFCnchen", ""},
        {"=cmd|' /C calc'!A0", ""}, // a published CSV neutralises it; the exchange file carries it
        {"St. Mirren; Reserves", ""},
        {"Evil\r\nX", "holds a control character (CR, LF, TAB, ESC, ...)"},
        {"Tab\tTown", "holds a control character (CR, LF, TAB, ESC, ...)"},
        {"\x1b[31mRED", "holds a control character (CR, LF, TAB, ESC, ...)"},
        {"Del\x7f", "holds a control character (CR, LF, TAB, ESC, ...)"},
        {"Alpha:Beta", "holds \":\", the separator of exchange files"},
        {"Say \"Hi\" FC", "holds a double quote, which exchange files leave out"},
        {"SEPARATORS FC", "holds the word SEPARATOR, which in an exchange file sets the separator"},
        {"Separators FC", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(nameFault(c.name).value_or(""), c.fault) << c.name;
}

TEST(NameRules, AFieldMustNotHoldTheSeparatorItIsWrittenWith) {
    EXPECT_FALSE(fieldFault("Alpha:Beta", ';'));
    EXPECT_EQ(fieldFault("St. Mirren; Reserves", ';').value_or(""), "holds \";\", the separator of exchange files");
}

} // namespace
} // namespace goalvane
