/*
 * Checks text escaping and line folding on fixed strings; the folding test undoes the folds itself
 * and compares the result with the input.
 */
#include <gtest/gtest.h>

#include "publish/ICalendar.h"

namespace goalvane {
namespace {

TEST(ICalendarTest, TextValuesEscapeTheirSeparators) {
    EXPECT_EQ(icalText("A, B; C\\D\nE\r\nF"), "A\\, B\\; C\\\\D\\nE\\nF");
}

TEST(ICalendarTest, LongLinesFoldAt75OctetsNeverInsideACharacter) {
    for (std::size_t length : {74u, 75u, 76u, 150u, 151u, 400u}) {
        // Two-octet characters after an odd number of ASCII ones, so cuts fall inside them.
        std::string line = "S";
        while (line.size() < length) line += "\xc3\xa9";
        const std::string folded = foldedLine(line);
        // This must stop the test: with no CRLF at the end, the find below would give npos, end +
        // 2 would wrap round to 1 and the loop would not end.
        ASSERT_EQ(folded.substr(folded.size() - 2), "\r\n");
        std::string unfolded;
        std::size_t at = 0;
        for (bool first = true; at < folded.size(); first = false) {
            const std::size_t end = folded.find("\r\n", at);
            const std::string physical = folded.substr(at, end - at);
            EXPECT_LE(physical.size(), 75u) << length;
            if (!first) {
                ASSERT_EQ(physical[0], ' ');
                // Octet 0 is the fold's space, so octet 1 starts the content; a UTF-8 continuation
                // octet has the form 10xxxxxx.
                EXPECT_NE(static_cast<unsigned char>(physical[1]) & 0xC0, 0x80) << "a character split";
            }
            unfolded += first ? physical : physical.substr(1);
            at = end + 2;
        }
        EXPECT_EQ(unfolded, line);
    }
}

} // namespace
} // namespace goalvane
