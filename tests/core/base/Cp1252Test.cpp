#include "base/Cp1252.h"

#include <gtest/gtest.h>

namespace goalvane {
namespace {

TEST(Cp1252, EveryByteRoundTripsThroughUtf8) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += char(b);
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

TEST(Cp1252, MapsAsWindowsDoes) {
    const struct {
        const char* cp1252;
        const char* utf8;
    } cases[] = {
        {"Unix\xAE Mode", "Unix\u00AE Mode"},
        {"\x80 5", "\u20AC 5"},
        {"\x8A\x9A\x8E\x9E\x9F", "\u0160\u0161\u017D\u017E\u0178"},
        {"\x93quoted\x94 \x96 \x85", "\u201Cquoted\u201D \u2013 \u2026"},
        {"M\xFCnchen", "M\u00FCnchen"},
        // The five bytes without a character map to the C1 controls of the same value.
        {"\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp1252ToUtf8(c.cp1252), c.utf8) << c.cp1252;
        EXPECT_EQ(utf8ToCp1252(c.utf8), c.cp1252) << c.cp1252;
    }
    EXPECT_EQ(cp1252ToUtf16("\x80\xE9\x81"), u"\u20AC\u00E9\u0081");
}

TEST(Cp1252, UnmappableAndMalformedBecomeQuestionMarks) {
    const struct {
        const char* utf8;
        const char* cp1252;
    } cases[] = {
        {"\u0141\u00F3d\u017A", "?\363d?"}, // Polish letters outside the code page
        {"\u0080\u009F", "??"},             // C1 controls that cp1252 uses for other characters
        {"\U0001F600!", "?!"},              // beyond the basic plane
        {"a\xC3", "a?"},                    // cut off at the end
        {"\342\202b", "?b"},                // cut off before the next character
        {"\xC0\xAF", "??"},                 // overlong form
        {"\xED\xA0\x80", "?"},              // encoded surrogate
        {"\277c", "?c"},                    // lone continuation byte
    };
    for (const auto& c : cases) EXPECT_EQ(utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
    EXPECT_EQ(utf8ToCp1252(std::string("n\0l", 3)), std::string("n\0l", 3));
}

} // namespace
} // namespace goalvane
