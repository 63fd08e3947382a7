/*
 * Checks the text form of a fixture in both directions: formatExchangeLine builds a line,
 * isExchangeLine decides whether a text counts as one, and parseExchangeLine gives either the
 * fields or a rejection. Most formatting tests start from one sample fixture and change a few
 * fields. The helpers that read separator lines and leading numbers are tested at the end.
 */
#include "exchange/ExchangeLine.h"

#include <gtest/gtest.h>

namespace goalvane {
namespace {

// Round, officials, shoot-out marks and calc values keep their defaults, so a test sees only what
// it sets itself. The three empty officials give the run of colons in "Field 1::::3".
ExchangeLine sampleLine() {
    ExchangeLine line;
    line.date = packDate(1997, 8, 16);
    line.homeTeam = "Town A";
    line.awayTeam = "Town B";
    line.homeGoals = 2;
    line.awayGoals = 1;
    line.status = 1;
    line.venue = "Field 1";
    line.couponNumber = 3;
    return line;
}

TEST(ExchangeLine, WritesTheElevenFieldsWithTheDateAndRoundFirst) {
    EXPECT_EQ(formatExchangeLine(sampleLine(), ':'), "1997.08.16.00:Town A:2:1:Town B:1:Field 1::::3");
}

TEST(ExchangeLine, WritesShootOutMarksOfficialsAndCalcValues) {
    ExchangeLine line = sampleLine();
    line.date = packDate(2001, 1, 5);
    line.round = 7;
    line.homeGoals = 1;
    line.awayGoals = 1;
    line.awayShootOut = true;
    line.referee = "Ref One";
    line.linesman2 = "Line Three";
    line.withCalc = true;
    line.calc[0] = -12;
    line.calc[3] = 2147483647;
    // The four calc values follow the eleven fixed fields, and the two left unset are written as
    // 0. The plus belongs to the away goals, and the empty first linesman still keeps his place
    // between two separators.
    EXPECT_EQ(formatExchangeLine(line, ';'),
              "2001.01.05.07;Town A;1;1+;Town B;1;Field 1;Ref One;;Line Three;3;-12;0;0;2147483647");
}

TEST(ExchangeLine, ReadsBackWhatItWrites) {
    ExchangeLine line = sampleLine();
    line.round = 3;
    line.homeShootOut = true;
    line.referee = "Ref One";
    line.linesman1 = "Line Two";
    line.withCalc = true;
    line.calc[1] = -7;
    // The formatted line has no line end of its own, so one is added to make it look like a line
    // read from a file.
    const std::string text = formatExchangeLine(line, ':') + "\n";
    ASSERT_TRUE(isExchangeLine(text, ':'));
    // The last argument turns the shoot-out marks on; without it homeShootOut would come back
    // false.
    const ParsedExchangeLine parsed = parseExchangeLine(text, ':', true);
    ASSERT_TRUE(parsed.line) << parsed.rejection;
    const ExchangeLine& back = *parsed.line;
    EXPECT_EQ(back.date, line.date);
    EXPECT_EQ(back.round, 3);
    EXPECT_EQ(back.homeTeam, "Town A");
    EXPECT_EQ(back.awayTeam, "Town B");
    EXPECT_EQ(back.homeGoals, 2);
    EXPECT_EQ(back.awayGoals, 1);
    EXPECT_TRUE(back.homeShootOut);
    EXPECT_FALSE(back.awayShootOut);
    EXPECT_EQ(back.status, 1);
    EXPECT_EQ(back.venue, "Field 1");
    EXPECT_EQ(back.referee, "Ref One");
    EXPECT_EQ(back.linesman1, "Line Two");
    EXPECT_EQ(back.linesman2, "");
    EXPECT_EQ(back.couponNumber, 3);
    EXPECT_EQ(back.calc[1], -7);
}

TEST(ExchangeLine, RejectsImpossibleRoundsDatesAndStatuses) {
    struct Case {
        const char* line;
        const char* reason;
    };
    // Each line has one wrong value and is otherwise well formed, so the reason must name that
    // value: round 8, 31 February, month 13, year 0, and status 9 or -1.
    const Case cases[] = {
        {"1997.08.16.08:Town A:2:1:Town B:1:::::3", "round"},
        {"1997.02.31.00:Town A:2:1:Town B:1:::::3", "date"},
        {"1997.13.01.00:Town A:2:1:Town B:1:::::3", "date"},
        {"0000.01.01.00:Town A:2:1:Town B:1:::::3", "date"},
        {"1997.08.16.00:Town A:2:1:Town B:9:::::3", "status"},
        {"1997.08.16.00:Town A:2:1:Town B:-1:::::3", "status"},
    };
    for (const Case& c : cases) {
        const ParsedExchangeLine parsed = parseExchangeLine(c.line, ':', false);
        EXPECT_FALSE(parsed.line) << c.line;
        EXPECT_NE(parsed.rejection.find(c.reason), std::string::npos) << c.line << ": " << parsed.rejection;
    }
    // Round 7 and status 7 are still accepted, and 29 February is a real date in the leap year
    // 1996.
    EXPECT_TRUE(parseExchangeLine("1996.02.29.07:Town A:2:1:Town B:7:::::3", ':', false).line);
}

TEST(ExchangeLine, DropsDoubleQuotesAndLineEndsBeforeReadingFields) {
    const ParsedExchangeLine parsed =
        parseExchangeLine("1997.08.16.00:\"Town A\":2:1:\"Town B\":1:::::3\r\n", ':', false);
    ASSERT_TRUE(parsed.line);
    EXPECT_EQ(parsed.line->homeTeam, "Town A");
    EXPECT_EQ(parsed.line->awayTeam, "Town B");
    EXPECT_EQ(parsed.line->couponNumber, 3);
    // A leading quote moves the separator off character 13.
    EXPECT_FALSE(isExchangeLine("\"1997.08.16.00\":Town A:2:1:Town B:1:::::3\n", ':'));
}

// Both sides carry a plus here. With the option on, only the away mark is kept; with it off,
// neither counts and "1+" still reads as one goal.
TEST(ExchangeLine, ShootOutMarksCountOnlyWithTheOptionAndTheAwayMarkWins) {
    const char* text = "1997.08.16.00:Town A:1+:1+:Town B:1:::::0";
    const ParsedExchangeLine on = parseExchangeLine(text, ':', true);
    ASSERT_TRUE(on.line);
    EXPECT_FALSE(on.line->homeShootOut);
    EXPECT_TRUE(on.line->awayShootOut);
    const ParsedExchangeLine off = parseExchangeLine(text, ':', false);
    ASSERT_TRUE(off.line);
    EXPECT_FALSE(off.line->homeShootOut || off.line->awayShootOut);
    EXPECT_EQ(off.line->homeGoals, 1);
}

TEST(ExchangeLine, TakesLinesOfThirtyCharactersWithTheSeparatorAtThirteen) {
    // The date and round, "1997.08.16.00", fill characters 0 to 12, which puts the separator at
    // 13. The line end counts towards the thirty: 29 characters pass with it and fail without it.
    const std::string shortest = "1997.08.16.00:A:1:0:B:1:::::0"; // eleven fields, 29 characters
    ASSERT_EQ(shortest.size(), 29u);
    EXPECT_TRUE(isExchangeLine(shortest + "\n", ':'));
    EXPECT_FALSE(isExchangeLine(shortest, ':'));
    EXPECT_FALSE(isExchangeLine(shortest + "\n", ';'));
    // A month of one digit moves the separator to character 12, so the line is refused although it
    // is long enough.
    EXPECT_FALSE(isExchangeLine("1997.8.16.00:Town A:2:1:Town B:1:::::3\n", ':'));
}

// The number is a decimal character code: 59 is a semicolon, 58 a colon and 124 a bar. Text may
// stand around the word and a space may replace the equals sign, but lower case is not recognised.
TEST(ExchangeLine, SeparatorLinesNameTheCharacterByItsCode) {
    EXPECT_EQ(separatorSetBy("SEPARATOR=59"), ';');
    EXPECT_EQ(separatorSetBy("# SEPARATOR=58 (colon)\n"), ':');
    EXPECT_EQ(separatorSetBy("SEPARATOR 124"), '|');
    EXPECT_EQ(separatorSetBy("FILE(SOCCER.STK)"), std::nullopt);
    EXPECT_EQ(separatorSetBy("separator=59"), std::nullopt);
}

TEST(ExchangeLine, ReadsNumbersAsTheCLibraryDoes) {
    EXPECT_EQ(leadingNumber("  42abc"), 42);
    EXPECT_EQ(leadingNumber("-7"), -7);
    EXPECT_EQ(leadingNumber("+3"), 3);
    EXPECT_EQ(leadingNumber("x1"), 0);
    EXPECT_EQ(leadingNumber(""), 0);
    // Numbers too large for an int stop at its limits instead of wrapping round.
    EXPECT_EQ(leadingNumber("99999999999"), 2147483647);
    // The lowest int is written as a subtraction because 2147483648 itself does not fit an int.
    EXPECT_EQ(leadingNumber("-99999999999"), -2147483647 - 1);
}

} // namespace
} // namespace goalvane
