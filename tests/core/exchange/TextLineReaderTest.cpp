/*
 * Runs TextLineReader over strings held in memory and compares the lines it hands out, in text and
 * in binary mode. The helper reads to the end first and takes the position afterwards.
 */
#include "exchange/TextLineReader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace goalvane {
namespace {

std::vector<std::string> readAll(std::string bytes, std::size_t maxLength, std::int64_t* position = nullptr,
                                 bool binary = false) {
    std::FILE* file = ::fmemopen(bytes.data(), bytes.size(), "rb");
    TextLineReader reader(file, maxLength, binary);
    std::vector<std::string> lines;
    for (std::string line; reader.next(line);) lines.push_back(line);
    if (position) *position = reader.position();
    std::fclose(file);
    return lines;
}

TEST(TextLineReader, ReadsCrLfAndLfLinesAlikeWithOneLineEndCharacter) {
    std::int64_t position = 0;
    EXPECT_EQ(readAll("one\r\ntwo\nthree", 254, &position),
              (std::vector<std::string>{"one\n", "two\n", "three"}));
    // The position counts bytes of the input, the dropped carriage return included: 5 + 4 + 5 =
    // 14, though the three lines hold 13 characters.
    EXPECT_EQ(position, 14);
}

TEST(TextLineReader, InBinaryEveryCarriageReturnIsACharacterOfItsLine) {
    std::int64_t position = 0;
    EXPECT_EQ(readAll("one\r\ntwo\n", 254, &position, true), (std::vector<std::string>{"one\r\n", "two\n"}));
    EXPECT_EQ(position, 9);
}

TEST(TextLineReader, KeepsALoneCarriageReturn) {
    // Just the carriage return directly before the line feed goes; the one ahead of it stays in
    // the line.
    EXPECT_EQ(readAll("a\rb\r\r\n", 254), (std::vector<std::string>{"a\rb\r\n"}));
}

TEST(TextLineReader, SplitsALongLineIntoPiecesOfTheMaximumLength) {
    EXPECT_EQ(readAll("abcdefg\nhi\n", 3), (std::vector<std::string>{"abc", "def", "g\n", "hi\n"}));
    // A line end right after a full piece comes as a piece of its own.
    EXPECT_EQ(readAll("abc\r\nd", 3), (std::vector<std::string>{"abc", "\n", "d"}));
}

} // namespace
} // namespace goalvane
