#include "league/StatisticCellText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>

#include "league/StatisticIds.h"
#include "store/Clock.h"
#include "store/PackedDate.h"

namespace goalvane {
namespace {

constexpr ResultIndicators kIndicators = {"H", "0", "1", "X", "A"};

TeamStatistics noStatistics() {
    TeamStatistics s{};
    std::memset(s.home.form, 0xFF, sizeof s.home.form);
    std::memset(s.away.form, 0xFF, sizeof s.away.form);
    std::memset(s.positions, 0xFF, sizeof s.positions);
    return s;
}

TeamStatistics sampleTeam() {
    TeamStatistics s = noStatistics();
    s.home = {3, 75, 15, 2, 0, 1, 0, 0, 5, 2, 0, {}};
    s.away = {3, 35, 5, 1, 1, 0, 0, 1, 2, 6, 1, {}};
    std::memset(s.home.form, 0xFF, sizeof s.home.form);
    std::memset(s.away.form, 0xFF, sizeof s.away.form);
    return s;
}

// A configuration whose page 2 column 5 shows the given statistic with the given side flags.
MainTableConfig oneColumn(int statistic, std::uint8_t sides) {
    MainTableConfig config{};
    config.currentPage = 2;
    config.statistics[2][5] = static_cast<std::int16_t>(statistic);
    config.sides[2][5] = sides;
    return config;
}

std::string teamCell(const TeamStatistics& s, int statistic, std::uint8_t sides, std::uint32_t options = 0) {
    return StatisticCellText(5, s, oneColumn(statistic, sides), -1, options, kIndicators);
}

struct CountCase {
    int statistic;
    std::uint8_t sides;
    std::uint32_t options;
    const char* expected;
};
void PrintTo(const CountCase& c, std::ostream* os) {
    *os << "statistic " << c.statistic << " sides " << int(c.sides) << " options " << c.options;
}

class CountCells : public testing::TestWithParam<CountCase> {};

TEST_P(CountCells, ShowTheChosenSideOfTheTeam) {
    const CountCase& c = GetParam();
    EXPECT_EQ(teamCell(sampleTeam(), c.statistic, c.sides, c.options), c.expected);
}

INSTANTIATE_TEST_SUITE_P(SidesAndZeroes, CountCells,
                         testing::Values(CountCase{Statistic::Played, SideHome, 0, "3"},
                                         CountCase{Statistic::Played, SideBoth, 0, "6"},
                                         // points are whole points; both sides add the tenths before dividing
                                         CountCase{Statistic::TeamPoints, SideHome, 0, "7"},
                                         CountCase{Statistic::TeamPoints, SideAway, 0, "3"},
                                         CountCase{Statistic::TeamPoints, SideBoth, 0, "11"},
                                         CountCase{Statistic::PoolsPoints, SideBoth, 0, "2"},
                                         // neither side flag, or flags beyond H and A: empty, not 0
                                         CountCase{Statistic::Won, 0, DisplayZeroes, ""},
                                         CountCase{Statistic::Won, 4, 0, ""},
                                         CountCase{Statistic::Won, SideBoth, 0, "3"},
                                         CountCase{Statistic::Drawn, SideBoth, 0, "2"},
                                         CountCase{Statistic::Drawn00, SideHome, 0, "-"},
                                         CountCase{Statistic::Drawn00, SideHome, DisplayZeroes, "0"},
                                         CountCase{Statistic::Drawn11, SideHome, 0, "1"},
                                         CountCase{Statistic::Lost, SideAway, 0, "1"},
                                         CountCase{Statistic::ShootOut, SideAway, 0, "1"},
                                         CountCase{Statistic::GoalsFor, SideBoth, 0, "7"},
                                         CountCase{Statistic::GoalsAgainst, SideAway, 0, "6"},
                                         CountCase{Statistic::GoalDifference, SideAway, 0, "-4"},
                                         CountCase{Statistic::GoalDifference, SideHome, 0, "3"},
                                         CountCase{Statistic::Blank, SideBoth, DisplayZeroes, ""},
                                         CountCase{Statistic::Last + 1, SideBoth, DisplayZeroes, ""},
                                         CountCase{-1, SideBoth, DisplayZeroes, ""}));

TEST(CountCells, PointsTruncateTowardZero) {
    TeamStatistics s = noStatistics();
    s.home.teamPoints = -25;
    EXPECT_EQ(teamCell(s, Statistic::TeamPoints, SideHome), "-2");
    s.home.teamPoints = -5;
    EXPECT_EQ(teamCell(s, Statistic::TeamPoints, SideHome, DisplayZeroes), "0");
}

TEST(CountCells, ATeamWithoutGamesShowsDashesUnlessZeroesAreDisplayed) {
    const TeamStatistics s = noStatistics();
    for (int statistic = Statistic::Played; statistic <= Statistic::GoalDifference; ++statistic) {
        EXPECT_EQ(teamCell(s, statistic, SideBoth), "-") << statistic;
        EXPECT_EQ(teamCell(s, statistic, SideBoth, DisplayZeroes), "0") << statistic;
    }
}

std::uint16_t score(int home, int away) {
    return static_cast<std::uint16_t>((away << 8) | home);
}

struct FormCase {
    std::uint16_t entry;
    std::uint32_t options;
    const char* expected;
};
void PrintTo(const FormCase& c, std::ostream* os) {
    *os << "entry " << c.entry << " options " << c.options;
}

class FormCells : public testing::TestWithParam<FormCase> {};

TEST_P(FormCells, ShowTheResultOrTheScore) {
    TeamStatistics s = noStatistics();
    s.home.form[3] = GetParam().entry;
    EXPECT_EQ(teamCell(s, Statistic::Form0 + 3, SideHome, GetParam().options), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Entries, FormCells,
                         testing::Values(FormCase{kNoFormEntry, 0, "-"},
                                         FormCase{kNoFormEntry, ShowFormScores, "-"},
                                         FormCase{score(2, 2), 0, "X"}, FormCase{score(1, 1), 0, "1"},
                                         FormCase{score(0, 0), 0, "0"}, FormCase{score(3, 1), 0, "H"},
                                         FormCase{score(1, 3), 0, "A"},
                                         FormCase{score(3, 1), ShowFormScores, "3-1"},
                                         FormCase{score(0, 12), ShowFormScores, "0-12"}));

TEST(FormCells, OnlyHomeAloneReadsTheHomeHistory) {
    TeamStatistics s = noStatistics();
    s.home.form[0] = score(2, 0);
    s.away.form[0] = score(0, 1);
    EXPECT_EQ(teamCell(s, Statistic::Form0, SideHome), "H");
    EXPECT_EQ(teamCell(s, Statistic::Form0, SideAway), "A");
    EXPECT_EQ(teamCell(s, Statistic::Form0, SideBoth), "A");
    EXPECT_EQ(teamCell(s, Statistic::Form0, 0), "A");
}

TEST(FormCells, UseTheGivenIndicators) {
    TeamStatistics s = noStatistics();
    s.home.form[0] = score(4, 4);
    const ResultIndicators custom = {"1", "n", "o", "d", "2"};
    EXPECT_EQ(StatisticCellText(5, s, oneColumn(Statistic::Form0, SideHome), -1, 0, custom), "d");
}

struct ChangeCase {
    std::uint8_t newer;
    std::uint8_t older;
    std::uint32_t options;
    const char* expected;
};
void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << "from " << int(c.older) << " to " << int(c.newer) << " options " << c.options;
}

class ChangeCells : public testing::TestWithParam<ChangeCase> {};

TEST_P(ChangeCells, ArePlacesClimbed) {
    TeamStatistics s = noStatistics();
    s.positions[9] = GetParam().newer;
    s.positions[10] = GetParam().older;
    EXPECT_EQ(teamCell(s, Statistic::Change0 + 9, 0, GetParam().options), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Moves, ChangeCells,
                         testing::Values(ChangeCase{2, 5, 0, "+3"}, ChangeCase{5, 2, 0, "-3"},
                                         ChangeCase{5, 2, DisplayZeroes, "-3"}, ChangeCase{4, 4, 0, "-"},
                                         ChangeCase{4, 4, DisplayZeroes, "0"},
                                         ChangeCase{3, kNoPositionEntry, DisplayZeroes, "-"},
                                         ChangeCase{kNoPositionEntry, 3, DisplayZeroes, "-"}));

TEST(PositionCells, ShowThePositionOrADash) {
    TeamStatistics s = noStatistics();
    s.positions[0] = 5;
    EXPECT_EQ(teamCell(s, Statistic::Position0, SideBoth), "5");
    EXPECT_EQ(teamCell(s, Statistic::Position0 + 1, SideBoth, DisplayZeroes), "-");
}

TEST(CellColumns, PageAndColumnChooseTheDefinition) {
    MainTableConfig config = oneColumn(Statistic::Played, SideHome);
    config.statistics[0][0] = Statistic::Won;
    config.sides[0][0] = SideHome;
    const TeamStatistics s = sampleTeam();
    EXPECT_EQ(StatisticCellText(5, s, config, 2, 0, kIndicators), "3");
    EXPECT_EQ(StatisticCellText(0, s, config, 0, 0, kIndicators), "2");
    EXPECT_EQ(StatisticCellText(0, s, config, -1, 0, kIndicators), "");
    for (auto [column, page] : {std::pair{12, 2}, std::pair{-1, 2}, std::pair{5, 8}, std::pair{5, -2}})
        EXPECT_EQ(StatisticCellText(column, s, config, page, DisplayZeroes, kIndicators), "")
            << column << page;
    config.currentPage = 9; // damaged
    EXPECT_EQ(StatisticCellText(5, s, config, -1, DisplayZeroes, kIndicators), "");
}

TEST(TotalsRow, SumsTheCountsButNotPoolsPointsOrShootOuts) {
    TableTotals totals;
    addToTotals(totals, sampleTeam());
    addToTotals(totals, sampleTeam());
    const auto cell = [&](int statistic, std::uint8_t sides, std::uint32_t options = 0) {
        return StatisticCellText(5, totals, oneColumn(statistic, sides), -1, options);
    };
    EXPECT_EQ(cell(Statistic::Played, SideBoth), "12");
    EXPECT_EQ(cell(Statistic::TeamPoints, SideBoth), "22");
    EXPECT_EQ(cell(Statistic::TeamPoints, SideHome), "15");
    EXPECT_EQ(cell(Statistic::Drawn, SideBoth), "4");
    EXPECT_EQ(cell(Statistic::GoalDifference, SideBoth), "-2");
    EXPECT_EQ(cell(Statistic::PoolsPoints, SideBoth), "-");
    EXPECT_EQ(cell(Statistic::PoolsPoints, SideBoth, DisplayZeroes), "0");
    EXPECT_EQ(cell(Statistic::ShootOut, SideAway), "-");
    EXPECT_EQ(cell(Statistic::Won, 0), "");
    EXPECT_EQ(cell(Statistic::Form0, SideHome, DisplayZeroes), "");
    EXPECT_EQ(cell(Statistic::Position0, SideHome, DisplayZeroes), "");
    EXPECT_EQ(cell(Statistic::Change0, SideHome, DisplayZeroes), "");
}

TEST(TotalsRow, DoesNotWrapForALargeDivision) {
    TeamStatistics team = noStatistics();
    team.home.teamPoints = 1000;
    TableTotals totals;
    for (int i = 0; i < 40; ++i) addToTotals(totals, team);
    EXPECT_EQ(StatisticCellText(5, totals, oneColumn(Statistic::TeamPoints, SideHome), -1, 0), "4000");
}

TEST(FormatCount, ShowsZeroAsDashUnlessZeroesAreDisplayed) {
    EXPECT_EQ(FormatCount(0, 0), "-");
    EXPECT_EQ(FormatCount(0, DisplayZeroes), "0");
    EXPECT_EQ(FormatCount(-3, 0), "-3");
    EXPECT_EQ(FormatCount(123456, ~DisplayZeroes), "123456");
}

TEST(LongDateText, SpellsTheMonth) {
    EXPECT_EQ(LongDateText(packDate(1997, 8, 16)), "August 16, 1997");
    EXPECT_EQ(LongDateText(packDate(2000, 1, 5)), "January 5, 2000");
    EXPECT_EQ(LongDateText(packDate(1997, 2, 30)), "");
    const FixedClock clock(FixedClock::localNoon(2025, 3, 1));
    EXPECT_EQ(LongDateText(0), "March 1, 2025");
}

} // namespace
} // namespace goalvane
