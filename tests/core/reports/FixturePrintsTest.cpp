#include "reports/FixtureListPrint.h"
#include "reports/TeamReviewList.h"
#include "reports/TeamReviewPrint.h"

#include <gtest/gtest.h>

#include "PrintedReportSupport.h"
#include "support/TestLeague.h"

namespace goalvane {
namespace {

using test::hasLine;
using test::printRecorded;
using test::RecordedCall;
using test::RecordingDevice;
using test::textAtOr;

const PackedDate kDate = packDate(1997, 8, 16);

class FixturePrintsTest : public ::testing::Test {
protected:
    // Two fixtures in each of the eight rounds: North's and South's.
    void fillDate() {
        // The three North pairings repeat over the eight rounds through round % 3, so rounds 0, 3
        // and 6 are all Town A against Town B.
        const char* north[][2] = {{"Town A", "Town B"}, {"Town B", "City C"}, {"City C", "Town A"}};
        for (int round = 0; round < 8; ++round) {
            FixtureRecord first =
                league.fixture(north[round % 3][0], north[round % 3][1], round, round, 1, round % 2);
            // Starts at 1 because the first test takes coupon number 0 to mean a fixture without
            // one. The South fixtures get no number, referee or venue here.
            first.couponNumber = static_cast<std::uint16_t>(round + 1);
            first.couponColumns[1] = 0b101; // A and C in perm 2
            first.referee = league.id("Ref One");
            first.venue = league.id("Park 2");
            ASSERT_TRUE(league.add(kDate, first));
            ASSERT_TRUE(league.add(kDate, league.fixture("Rovers D", "United E", round)));
        }
        // A failed assertion above leaves this helper but not the test that called it. The paging
        // test depends on the full sixteen.
        ASSERT_EQ(league.data.fixtureCount(kDate), 16u);
    }
    test::TestLeague league;
};

TEST_F(FixturePrintsTest, FixtureListRowsDetailsAndCouponMarks) {
    fillDate();
    // The setting counts perms from 0, so 1 selects couponColumns[1], the entry fillDate marks.
    league.data.setSetting16(SettingCurrentPerm, 1);
    // The first North fixture of the list, printed alone.
    FixtureRecord fixture;
    // Steps past fixtures without a coupon number. The position moves on only after a mismatch, so
    // it still belongs to the loaded fixture when the loop stops.
    std::uint32_t position = 0;
    while (league.data.getFixture(kDate, position, fixture) && fixture.couponNumber == 0) ++position;
    ASSERT_NE(fixture.couponNumber, 0);
    RecordingDevice device;
    ASSERT_TRUE(printRecorded(fixtureListPrint(league.data, kDate, {position}, PrintDivisions | PrintFields),
                              device));
    ASSERT_EQ(device.count(RecordedCall::BeginPage), 1);
    EXPECT_EQ(textAtOr(device, 1, 500, 0), "August 16, 1997");
    EXPECT_EQ(textAtOr(device, 1, 15, 40), "Cpn");
    // Coupon columns stand 20 apart from A at 820, which puts H, the eighth, at 960.
    EXPECT_EQ(textAtOr(device, 1, 820 + 20 * 7, 40), "H");
    EXPECT_EQ(textAtOr(device, 1, 387, 55), test::teamNameOf(league, fixture.homeTeam));
    EXPECT_TRUE(test::textAt(device, 1, 387, 55)->font.bold);
    EXPECT_EQ(textAtOr(device, 1, 453, 55), test::teamNameOf(league, fixture.awayTeam));
    EXPECT_EQ(textAtOr(device, 1, 420, 56), "-");
    EXPECT_EQ(textAtOr(device, 1, 785, 55), league.data.roundStartText(fixture.round));
    EXPECT_EQ(textAtOr(device, 1, 15, 56), std::to_string(fixture.couponNumber));
    EXPECT_EQ(textAtOr(device, 1, 985, 56), std::to_string(fixture.couponNumber));
    // Bits 0 and 2 of 0b101 mark A at 820 and C at 860; B at 840 stays empty.
    EXPECT_EQ(textAtOr(device, 1, 820, 56), "X");
    EXPECT_EQ(textAtOr(device, 1, 860, 56), "X");
    EXPECT_EQ(textAtOr(device, 1, 840, 56), "<none>");
    EXPECT_EQ(textAtOr(device, 1, 387, 72), "North");
    EXPECT_EQ(textAtOr(device, 1, 453, 72), "North");
    EXPECT_EQ(textAtOr(device, 1, 387, 88), "Venue");
    EXPECT_EQ(textAtOr(device, 1, 453, 88), "Park 2");
    // The row closes 14 below its last line; the list closes with a heavy rule 2 above the next row.
    EXPECT_TRUE(hasLine(device, 1, 0, 102, 1000, 102, 1));
    EXPECT_TRUE(hasLine(device, 1, 0, 54, 0, 102, 3));
    EXPECT_TRUE(hasLine(device, 1, 0, 102, 1000, 102, 3));
}

TEST_F(FixturePrintsTest, AFixtureListLongerThanAPageGoesOnOverAnotherWithItsHeading) {
    fillDate();
    // The printed date differs from the selected match day, so the last check can tell that
    // printing leaves the selection alone.
    const PackedDate other = packDate(1997, 8, 17);
    ASSERT_TRUE(league.add(other, league.fixture("Town A", "City C")));
    league.data.selectMatchDay(other);
    RecordingDevice device;
    ASSERT_TRUE(printRecorded(
        fixtureListPrint(league.data, kDate, allFixturePositions(league.data, kDate), PrintOfficials),
        device));
    // Rows of four lines (64 units): fifteen fit above 980, the sixteenth starts the next page.
    ASSERT_EQ(device.count(RecordedCall::BeginPage), 2);
    EXPECT_EQ(textAtOr(device, 1, 750, -88), "Page: 1");
    EXPECT_EQ(textAtOr(device, 2, 750, -88), "Page: 2");
    EXPECT_EQ(textAtOr(device, 2, 15, 40), "Cpn");
    EXPECT_EQ(textAtOr(device, 1, 387, 56 + 64 * 14 + 16), "Referee");
    EXPECT_EQ(textAtOr(device, 1, 387, 56 + 64 * 15 + 16), "<none>");
    EXPECT_TRUE(hasLine(device, 1, 0, 56 + 64 * 15 - 2, 1000, 56 + 64 * 15 - 2, 3));
    EXPECT_EQ(textAtOr(device, 2, 387, 72), "Referee");
    EXPECT_EQ(textAtOr(device, 2, 387, 56 + 64), "<none>");
    EXPECT_EQ(league.data.currentMatchDay(), other);
}

TEST_F(FixturePrintsTest, TeamReviewRowsWithTheReviewedTeamInBold) {
    // This option is on for the "R" column, which counts rounds from 1: the fixture's round 2
    // prints as 3.
    league.setOption(MultiRound, true);
    ASSERT_TRUE(league.add(kDate, league.fixture("Town A", "Town B", 2, 3, 1, 1)));
    ASSERT_TRUE(league.add(packDate(1997, 8, 23), league.fixture("City C", "Town A", 0, 0, 0, 0)));
    TeamReviewList list;
    // The print takes its rows from list.shown(), so the list has to be built first. With
    // ReviewInvertDateOrder the earlier date comes first: 16 August at y 20, 23 August at y 38.
    list.build(league.data, league.id("Town A"), 0xFF | ReviewHome | ReviewAway | ReviewInvertDateOrder);
    RecordingDevice device;
    ASSERT_TRUE(printRecorded(teamReviewPrint(league.data, league.id("Town A"), list.shown()), device));
    ASSERT_EQ(device.count(RecordedCall::BeginPage), 1);
    EXPECT_EQ(textAtOr(device, 1, 500, -25), "Town A"); // the team reviewed, at the head
    EXPECT_EQ(textAtOr(device, 1, 3, 2), "Fixture Date");
    EXPECT_EQ(textAtOr(device, 1, 210, 2), "R");
    EXPECT_EQ(textAtOr(device, 1, 3, 20), "August 16, 1997");
    EXPECT_EQ(textAtOr(device, 1, 210, 20), "3");
    EXPECT_EQ(textAtOr(device, 1, 607, 20), "Town A");
    EXPECT_TRUE(test::textAt(device, 1, 607, 20)->font.bold);
    EXPECT_EQ(textAtOr(device, 1, 693, 20), "Town B");
    EXPECT_FALSE(test::textAt(device, 1, 693, 20)->font.bold);
    EXPECT_EQ(textAtOr(device, 1, 640, 20), "3");
    EXPECT_EQ(textAtOr(device, 1, 660, 20), "1");
    EXPECT_EQ(textAtOr(device, 1, 650, 20), "-");
    // Bold follows the reviewed team, not a column: Town A is at home in the first row (x 607) and
    // away in the second (x 693).
    EXPECT_EQ(textAtOr(device, 1, 693, 38), "Town A");
    EXPECT_TRUE(test::textAt(device, 1, 693, 38)->font.bold);
    EXPECT_EQ(textAtOr(device, 1, 640, 38), "<none>"); // not played: no score
    // Rows are 18 high. Heavy rules close the heading at 18 and the list at 54, with a thin one
    // between the two rows at 36.
    EXPECT_TRUE(hasLine(device, 1, 0, 18, 1000, 18, 3));
    EXPECT_TRUE(hasLine(device, 1, 0, 36, 1000, 36, 1));
    EXPECT_TRUE(hasLine(device, 1, 0, 54, 1000, 54, 3));
    EXPECT_TRUE(hasLine(device, 1, 200, 0, 200, 54, 1));
    EXPECT_TRUE(hasLine(device, 1, 1000, 0, 1000, 54, 3));
}

} // namespace
} // namespace goalvane
