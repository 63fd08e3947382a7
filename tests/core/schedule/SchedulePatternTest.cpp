#include "schedule/SchedulePattern.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/TempDir.h"

namespace goalvane {
namespace {

// A pattern file whose every cell reads 000.
std::string blankPattern() {
    return std::string(37800, '0');
}

std::string withCell(std::size_t offset, const std::string& cell) {
    std::string bytes = blankPattern();
    bytes.replace(offset, 3, cell);
    return bytes;
}

struct CellPlace {
    int teams, home, away;
    std::size_t offset;
};

TEST(SchedulePattern, ReadsEachCellFromItsBlockRowAndColumn) {
    const CellPlace places[] = {
        {4, 1, 2, 96},                              // the first block
        {4, 3, 0, 270},                             // its last used row
        {6, 5, 4, 2700 + 5 * 90 + 4 * 3},           // the second block
        {30, 0, 1, 13 * 2700 + 3},                  // the last block
        {30, 29, 28, 13 * 2700 + 29 * 90 + 28 * 3}, // the file's last used cell
    };
    for (const CellPlace& place : places) {
        SCOPED_TRACE(place.offset);
        const auto pattern = parseSchedulePattern(withCell(place.offset, "003"));
        ASSERT_TRUE(pattern);
        EXPECT_EQ(pattern->homeWeek(place.teams, place.home, place.away), 3);
        EXPECT_EQ(pattern->homeWeek(place.teams, place.away, place.home), 0);
    }
}

TEST(SchedulePattern, CellsAreDecimalWithLeadingSpacesOrZeros) {
    const std::pair<std::string, int> cells[] = {
        {"005", 5}, {"  5", 5}, {" 05", 5}, {"058", 58}, {" 12", 12}, {"000", 0}, {"  0", 0},
    };
    for (const auto& [cell, week] : cells) {
        SCOPED_TRACE(cell);
        const auto pattern = parseSchedulePattern(withCell(13 * 2700 + 3, cell));
        ASSERT_TRUE(pattern);
        EXPECT_EQ(pattern->homeWeek(30, 0, 1), week);
    }
}

TEST(SchedulePattern, RefusesADamagedCellThatATeamCountReads) {
    const std::pair<std::size_t, std::string> damage[] = {
        {96, "007"},            // four teams play six weeks
        {2700 + 3, "011"},      // six teams play ten weeks
        {13 * 2700 + 3, "059"}, // thirty teams play 58 weeks
        {96, "-01"},
        {96, "x05"},
        {96, "5  "},
        {96, "   "},
        {96, "0\n5"},
    };
    for (const auto& [offset, cell] : damage) {
        SCOPED_TRACE(cell);
        EXPECT_FALSE(parseSchedulePattern(withCell(offset, cell)));
    }
}

TEST(SchedulePattern, IgnoresCellsNoTeamCountReads) {
    std::string bytes = blankPattern();
    bytes.replace(93, 3, "xyz");       // four teams: home 1 against itself
    bytes.replace(15, 3, "999");       // four teams: away index 5
    bytes.replace(4 * 90, 3, "001");   // four teams: home index 4
    bytes.replace(2700 - 3, 3, "abc"); // four teams: the block's last cell
    const auto pattern = parseSchedulePattern(bytes);
    ASSERT_TRUE(pattern);
    EXPECT_EQ(pattern->homeWeek(4, 4, 0), 0);
}

TEST(SchedulePattern, AnswersZeroOutsideTheTable) {
    std::string bytes = blankPattern();
    for (std::size_t offset = 0; offset < bytes.size(); offset += 3) bytes.replace(offset, 3, "001");
    const auto pattern = parseSchedulePattern(bytes);
    ASSERT_TRUE(pattern);
    ASSERT_EQ(pattern->homeWeek(4, 0, 1), 1);
    const CellPlace outside[] = {
        {2, 0, 1, 0},  {5, 0, 1, 0},  {32, 0, 1, 0}, {0, 0, 1, 0}, {-4, 0, 1, 0},  {4, 1, 1, 0},
        {4, -1, 0, 0}, {4, 0, -1, 0}, {4, 4, 0, 0},  {4, 0, 4, 0}, {30, 30, 0, 0},
    };
    for (const CellPlace& request : outside)
        EXPECT_EQ(pattern->homeWeek(request.teams, request.home, request.away), 0)
            << request.teams << " " << request.home << " " << request.away;
}

TEST(SchedulePattern, RefusesAnyOtherSize) {
    EXPECT_TRUE(parseSchedulePattern(blankPattern()));
    for (std::size_t size : {0u, 2700u, 37799u, 37801u, 37800u * 2}) {
        EXPECT_FALSE(parseSchedulePattern(std::string(size, '0'))) << size;
    }
}

TEST(SchedulePattern, ReadsTheFileAndRefusesAMissingOrLongerOne) {
    const test::TempDir dir;
    const std::string path = dir.file("SCHEDULE.SCH");
    auto write = [&](const std::string& bytes) { test::writeFile(path, bytes); };

    write(withCell(96, "005"));
    const auto pattern = readSchedulePattern(path);
    ASSERT_TRUE(pattern);
    EXPECT_EQ(pattern->homeWeek(4, 1, 2), 5);

    write(blankPattern() + "0");
    EXPECT_FALSE(readSchedulePattern(path));

    std::remove(path.c_str());
    EXPECT_FALSE(readSchedulePattern(path));
    EXPECT_FALSE(readSchedulePattern(testing::TempDir()));
}

TEST(SchedulePattern, ReturnsFallNMinusOneWeeksLaterWrappingRound) {
    struct Case {
        int teams, week, back;
    };
    const Case cases[] = {
        {4, 1, 4}, {4, 3, 6},    {4, 5, 2},   {6, 1, 6},    {6, 5, 10},
        {6, 7, 2}, {30, 29, 58}, {30, 31, 2}, {30, 57, 28},
    };
    for (const Case& c : cases) EXPECT_EQ(returnWeek(c.teams, c.week), c.back) << c.teams << " " << c.week;
}

} // namespace
} // namespace goalvane
