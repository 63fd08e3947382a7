#include "base/MessageText.h"
#include "base/StringTable.h"

#include <gtest/gtest.h>

namespace goalvane {
namespace {

TEST(MessageText, CaptionFollowsTheNumberRange) {
    const struct {
        int number;
        const char* caption;
    } cases[] = {
        {506, "Information (#506)"}, {999, "Information (#999)"}, {1000, "Confirm (#1000)"},
        {1999, "Confirm (#1999)"},   {2000, "Warning (#2000)"},   {2999, "Warning (#2999)"},
        {3000, "Error (#3000)"},     {3013, "Error (#3013)"},
    };
    for (const auto& c : cases) EXPECT_EQ(messageCaption(c.number), c.caption);
}

TEST(MessageText, SubstitutesThePlaceholders) {
    EXPECT_EQ(messageText(1016, "ABC"), "Are you sure you wish to delete 'ABC'?");
    EXPECT_EQ(messageText(2006, "Arsenal", "12"), "Arsenal has multiple matches in week 12!");
    EXPECT_EQ(messageText(1012, "C:\\PERMS\\MASTER.PRM"),
              "This will OVERWRITE existing file! Confirm save perms to file C:\\PERMS\\MASTER.PRM?");
    // A value holding the placeholder is inserted once, not expanded again.
    EXPECT_EQ(messageText(1016, "$1$"), "Are you sure you wish to delete '$1$'?");
    EXPECT_EQ(messageText(3013), "Unable to open file!");
    EXPECT_EQ(messageText(3015), "");
}

TEST(StringTable, HoldsTheTextsByNumber) {
    EXPECT_EQ(stringText(101), "     < blank >");
    EXPECT_EQ(stringText(102), "PlyGames Played");
    EXPECT_EQ(stringText(114), "GD Goal Difference");
    EXPECT_EQ(stringText(124), "G-9Last Game - 9");
    EXPECT_EQ(stringText(135), "C-0Position Change (current)");
    EXPECT_EQ(stringText(144), "C-9Position Change (wk-9)");
    EXPECT_EQ(stringText(8), "Home vs Away Goal Difference");
    EXPECT_EQ(stringText(15), "Home vs Away Team Points");
    EXPECT_EQ(stringText(16), "Rating difference");
    EXPECT_EQ(stringText(17), "Market");
    EXPECT_EQ(stringText(506),
              "Printing did not continue to completion. Either the user cancelled the print job, "
              "or an unforeseen problem prevented this completing.");
    EXPECT_EQ(stringText(3016), "Zero length parameters are not allowed!");
    for (int unknown : {-1, 0, 7, 18, 100, 145, 505, 1001, 3015, 99999})
        EXPECT_EQ(stringText(unknown), "") << unknown;
}

TEST(StringTable, StatisticTextsHaveAThreeCharacterLabelAndAName) {
    for (int number = 101; number <= 144; ++number) {
        const std::string_view text = stringText(number);
        EXPECT_GT(text.size(), 3u) << number;
        EXPECT_LE(text.size(), 29u) << number; // the longest text a configuration list reads
    }
}

} // namespace
} // namespace goalvane
