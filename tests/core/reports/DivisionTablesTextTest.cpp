#include "reports/DivisionTablesText.h"

#include <gtest/gtest.h>

#include "league/Statistics.h"
#include "support/TestLeague.h"

namespace goalvane {
namespace {

std::string spaces(std::size_t n) {
    return std::string(n, ' ');
}

class DivisionTablesTextTest : public ::testing::Test {
protected:
    // The two table pages differ in their number of columns, so the choice of page shows in the
    // text. The config is read, changed and put back, which keeps the settings not named here.
    void SetUp() override {
        MainTableConfig config;
        league.data.getTableConfig(config);
        config.currentPage = 0;
        setText(config.legend1[0], "Home");
        setText(config.legend2[0], "");
        setText(config.legend1[1], "Odd");
        setText(config.legend2[1], "Away side");
        // Titles and statistics pair up by index. "GD " brings its own trailing blank to fill
        // three characters like the other titles.
        const char* titles[] = {"Ply", "Pts", "GD "};
        const std::int16_t statistics[] = {1, 2, 13};
        for (int column = 0; column < 3; ++column) {
            setText(config.titles[0][column], titles[column]);
            config.statistics[0][column] = statistics[column];
            config.sides[0][column] = 3;
        }
        setText(config.titles[1][0], "Ply");
        config.statistics[1][0] = 1;
        config.sides[1][0] = 1;
        league.data.putTableConfig(config);

        // With sides 3 home and away are added: Town A has played 2 + 1 = 3, its 60 + 10 = 70 team
        // points show as 7, and its goal difference is (5 - 1) + (1 - 1) = 4.
        setStatistics("Town A", {2, 60, 5, 1}, {1, 10, 1, 1});
        setStatistics("Town B", {}, {1, 30, 2, 1});
        setStatisticsWindow(league.data, packDate(1997, 8, 16), packDate(1997, 8, 17));
    }

    struct Figures {
        std::int16_t played = 0, teamPoints = 0, goalsFor = 0, goalsAgainst = 0;
    };
    static void set(VenueStatistics& venue, const Figures& figures) {
        venue.played = figures.played;
        venue.teamPoints = figures.teamPoints;
        venue.goalsFor = figures.goalsFor;
        venue.goalsAgainst = figures.goalsAgainst;
    }
    void setStatistics(const std::string& name, const Figures& home, const Figures& away) {
        TeamRecord team;
        ASSERT_TRUE(league.data.findTeam(league.id(name), team));
        set(team.current.home, home);
        set(team.current.away, away);
        ASSERT_TRUE(league.data.saveTeam(team));
    }

    test::TestLeague league;
};

TEST_F(DivisionTablesTextTest, LaysOutEveryDivisionOfTheLeague) {
    // Three of the twelve columns are filled. A blank cell still takes eight characters, but an
    // untitled heading takes five, as its three title characters are missing.
    const std::string blankCells = spaces(9 * 8);
    const std::string blankTitles = spaces(9 * 5);
    const std::string header = " ##  Team" + spaces(23) + "     Ply     Pts     GD " + blankTitles + "\n";
    // A legend fills 39 characters: 17 + 4 + 18 for "Home", the odd dash going to the right. The
    // empty second legend leaves blanks instead of dashes.
    const std::string legends =
        spaces(41) + std::string(17, '-') + "Home" + std::string(18, '-') + " " + spaces(39) + "\n";
    // Totals add up the rows: 3 + 1 = 4, 7 + 3 = 10, 4 + 1 = 5. Zero figures print as dashes, in
    // rows and totals alike.
    const std::string expected =
        "Start: Sat 16 Aug 1997\n"
        "End  : Sun 17 Aug 1997\n"
        "\n"
        "Division: North\n" +
        legends + header +                                                               //
        "  1  Town A                            3       7       4" + blankCells + "\n" + //
        "  2  Town B                            1       3       1" + blankCells + "\n" + //
        "  3  City C                            -       -       -" + blankCells + "\n" + //
        "\n"
        "Totals:" +
        spaces(25) + "       4      10       5" + blankCells + "\n" + //
        "\n"
        "Division: South\n" +
        legends + header +                                                               //
        "  1  Rovers D                          -       -       -" + blankCells + "\n" + //
        "  2  United E                          -       -       -" + blankCells + "\n" + //
        "\n"
        "Totals:" +
        spaces(25) + "       -       -       -" + blankCells + "\n";
    EXPECT_EQ(divisionTablesText(league.data, 1, 999), expected);
}

TEST_F(DivisionTablesTextTest, ThePageRangePicksDivisionsAndTheTablePageItsColumns) {
    const std::string expected = "Start: Sat 16 Aug 1997\n"
                                 "End  : Sun 17 Aug 1997\n"
                                 "\n"
                                 "Division: South\n" +
                                 spaces(41) + std::string(18, '-') + "Odd" + std::string(18, '-') + " " +
                                 std::string(15, '-') + "Away side" + std::string(15, '-') + "\n" +
                                 " ##  Team" + spaces(23) + "     Ply" + spaces(11 * 5) + "\n" +
                                 "  1  Rovers D                          -" + spaces(11 * 8) + "\n" +
                                 "  2  United E                          -" + spaces(11 * 8) + "\n" +
                                 "\n"
                                 "Totals:" +
                                 spaces(25) + "       -" + spaces(11 * 8) + "\n";
    EXPECT_EQ(divisionTablesText(league.data, 2, 999, 1), expected);
    const std::uint32_t current = league.data.currentDivision();
    // A range that starts past the last division gives the two date lines without the blank line
    // that precedes a division, and must leave the current division where it was.
    EXPECT_EQ(divisionTablesText(league.data, 3, 999), "Start: Sat 16 Aug 1997\nEnd  : Sun 17 Aug 1997\n");
    EXPECT_EQ(league.data.currentDivision(), current);
}

} // namespace
} // namespace goalvane
