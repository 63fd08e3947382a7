#include <gtest/gtest.h>

#include "reports/FixtureListText.h"
#include "reports/FixtureReviewText.h"
#include "support/TestLeague.h"

namespace goalvane {
namespace {

std::string spaces(std::size_t n) {
    return std::string(n, ' ');
}

constexpr PackedDate kSat = packDate(1997, 8, 16);
constexpr PackedDate kSun = packDate(1997, 8, 17);

class FixtureTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainTableConfig config;
        league.data.getTableConfig(config);
        // Two of these names are longer than the eight characters the status column keeps: they
        // print as "Not Play" and "Postpone".
        setText(config.statusNames[0], "Not Played");
        setText(config.statusNames[1], "Played");
        setText(config.statusNames[2], "Postponed");
        league.data.putTableConfig(config);
        // Round 0 starts at 15:00, the time printed beside the venue of the Town A fixture. The
        // City C fixture in round 1 has no venue and gets no such line, although its round has a
        // start time too.
        league.data.setRoundStart(0, 15, 0);
        league.data.setRoundStart(1, 19, 45);

        FixtureRecord played = league.fixture("Town A", "Town B", 0, 2, 1, 1);
        played.couponNumber = 3;
        played.venue = league.id("Field 1");
        league.add(kSat, played);
        league.add(kSat, league.fixture("City C", "Rovers D", 1));
        // Built from a real team first, then given an unknown home id. The home name and home
        // division print as blanks while the away side keeps its own.
        FixtureRecord orphan = league.fixture("United E", "United E", 1, 0, 0, 2);
        orphan.homeTeam = 999999; // a team that no longer exists
        orphan.couponNumber = 12;
        league.add(kSat, orphan);
    }

    test::TestLeague league;
};

TEST_F(FixtureTextsTest, TheFixtureListShowsEveryFixtureOfTheDateWithItsDetailLines) {
    // Home names, divisions and venues all end at character 37, which is 13 + 24. The seven
    // characters after that hold the score, or blanks on detail lines. A fixture not played shows
    // a bare dash, a postponed one its 0-0.
    const std::string expected = "Fixture List For Sat 16 Aug 1997\n"
                                 "\n"
                                 "Cpn Status                   Home Team Score Away Team\n"
                                 "  3 Played                     Town A  2-1  Town B                   \n" +
                                 spaces(13) + spaces(19) + "North" + spaces(7) + "North\n" + spaces(13) +
                                 spaces(17) + "Field 1" + spaces(7) + "15:00\n" +
                                 "\n"
                                 "  - Not Play                   City C   -   Rovers D                 \n" +
                                 spaces(13) + spaces(19) + "North" + spaces(7) + "South\n" +
                                 "\n"
                                 " 12 Postpone " +
                                 spaces(24) + "  0-0  United E                 \n" + spaces(13) + spaces(24) +
                                 spaces(7) + "South\n" + "\n";
    EXPECT_EQ(fixtureListText(league.data, kSat, true, true), expected);
}

TEST_F(FixtureTextsTest, WithoutDetailLinesOrFixturesOnlyTheFixtureLinesOrHeadingsRemain) {
    // The blank line after a fixture stays even when no detail lines are asked for.
    EXPECT_EQ(fixtureListText(league.data, kSat, false, false),
              "Fixture List For Sat 16 Aug 1997\n"
              "\n"
              "Cpn Status                   Home Team Score Away Team\n"
              "  3 Played                     Town A  2-1  Town B                   \n"
              "\n"
              "  - Not Play                   City C   -   Rovers D                 \n"
              "\n"
              " 12 Postpone                           0-0  United E                 \n"
              "\n");
    EXPECT_EQ(fixtureListText(league.data, kSun, true, true),
              "Fixture List For Sun 17 Aug 1997\n\nCpn Status                   Home Team Score Away Team\n");
}

TEST_F(FixtureTextsTest, TheFixtureReviewListsTheGivenFixturesInOrder) {
    // These fixtures are not added to the league. The later date stands first to show that the
    // given order is kept rather than sorted.
    const DatedFixture reviewed[] = {
        {kSun, league.fixture("City C", "Town A", 1)},
        {kSat, league.fixture("Town A", "Town B", 0, 10, 1, 1)},
    };
    // Two-digit home goals use up the padding before the score, so "10-1" keeps the away names
    // aligned. No blank lines separate the rows here.
    EXPECT_EQ(fixtureReviewText(league.data, "Town A", reviewed),
              "Fixture Review For Town A\n"
              "\n"
              "Fixture Date     Status                   Home Team Score Away Team\n"
              "Sun 17 Aug 1997  Not Play                    City C   -   Town A                   \n"
              "Sat 16 Aug 1997  Played                      Town A 10-1  Town B                   \n");
}

} // namespace
} // namespace goalvane
