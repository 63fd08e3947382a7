#include "league/DataOps.h"

#include "core/league/PackedField.h"
#include "league/FixedText.h"
#include "league/Orderings.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

namespace goalvane {
namespace {

using namespace test;

constexpr PackedDate kDay = packDate(1997, 1, 5);

// A league of two divisions: A, B, C, D in the upper one (rank 2), E and F in the lower one.
class Fixtures : public ::testing::Test {
protected:
    // Runs anew for each test, so tests share no data. The league comes first, since addLeague()
    // selects it and the divisions then go into it.
    Fixtures() {
        addLeague(db, "Premier");
        const DivisionRecord upper = addDivision(db, "Upper", 2, {Criterion::TeamName});
        const DivisionRecord lower = addDivision(db, "Lower", 1, {Criterion::TeamName});
        for (const char* name : {"A", "B", "C", "D"}) ids[name] = addTeam(db, upper.id, name);
        for (const char* name : {"E", "F"}) ids[name] = addTeam(db, lower.id, name);
    }

    // The sequence is kSequenceLast, so a saved match goes behind those already there unless the
    // test sets another number. A name not in ids makes at() throw.
    FixtureRecord match(const char* home, const char* away, std::uint16_t round = 0) {
        return fixture(ids.at(home), ids.at(away), round);
    }

    // The day's fixtures as "home-away/round" texts, in stored order.
    std::vector<std::string> day(PackedDate date = kDay) {
        std::vector<std::string> out;
        FixtureRecord f;
        for (std::uint32_t i = 0; db.getFixture(date, i, f); ++i) {
            std::string text;
            // The home name goes in front and the away name behind, so the order of the map does
            // not matter. For D against B, B comes first and gives "-B", then D makes it "D-B".
            for (const auto& [name, id] : ids) {
                if (id == f.homeTeam) text = name + text;
                if (id == f.awayTeam) text += "-" + name;
            }
            out.push_back(text + "/" + std::to_string(f.round));
            // Stored numbers run 2, 4, 6 and so on, which leaves an odd number free between
            // neighbours for placing a fixture.
            EXPECT_EQ(value(f.sequence), 2 * (i + 1));
        }
        return out;
    }

    DataOps db;
    std::map<std::string, std::uint32_t> ids;
};

using Day = std::vector<std::string>;

TEST_F(Fixtures, ATeamPlaysOncePerRoundAndDay) {
    ASSERT_TRUE(db.saveFixture(kDay, match("A", "C", 1)));
    ASSERT_TRUE(db.saveFixture(kDay, match("D", "B", 1)));
    ASSERT_TRUE(db.saveFixture(kDay, match("A", "B", 2)));
    EXPECT_EQ(day(), (Day{"A-C/1", "D-B/1", "A-B/2"}));
    // A-B in round 1 displaces both A-C and D-B; round 2 keeps its own A-B.
    ASSERT_TRUE(db.saveFixture(kDay, match("A", "B", 1)));
    // Both clashing fixtures are gone, so the A-B of round 2 moves to the front and the new match
    // is added behind it.
    EXPECT_EQ(day(), (Day{"A-B/2", "A-B/1"}));
    EXPECT_EQ(db.matchDayCount(), 1u);
}

TEST_F(Fixtures, AResultMergesIntoTheStoredMatch) {
    FixtureRecord stored = match("A", "B");
    stored.couponNumber = 7;
    stored.flags = FixtureOnCoupon;
    stored.venue = 40;
    stored.referee = 41;
    stored.linesman2 = 42;
    ASSERT_TRUE(db.saveFixture(kDay, stored));

    FixtureRecord result = match("A", "B");
    result.status = kStatusPlayed;
    result.homeGoals = 2;
    result.awayGoals = 1;
    // Coupon data and officials belong to the stored match. Neither this 99 nor the zero venue,
    // referee and linesman of the new record may replace 7, 40, 41 and 42.
    result.couponNumber = 99;
    ASSERT_TRUE(db.saveFixture(kDay, result));
    FixtureRecord f;
    ASSERT_TRUE(db.getFixture(kDay, 0, f));
    EXPECT_EQ(db.fixtureCount(kDay), 1u);
    EXPECT_EQ(value(f.status), kStatusPlayed);
    EXPECT_EQ(value(f.homeGoals), 2);
    EXPECT_EQ(value(f.awayGoals), 1);
    EXPECT_EQ(value(f.couponNumber), 7);
    EXPECT_EQ(value(f.flags), FixtureOnCoupon);
    EXPECT_EQ(value(f.venue), 40u);
    EXPECT_EQ(value(f.referee), 41u);
    EXPECT_EQ(value(f.linesman2), 42u);

    // A later status leaves a played status alone but still brings its score; a not-played
    // fixture brings nothing.
    result.status = 3;
    result.homeGoals = 0;
    ASSERT_TRUE(db.saveFixture(kDay, result));
    result.status = kStatusNotPlayed;
    result.homeGoals = 5;
    ASSERT_TRUE(db.saveFixture(kDay, result));
    ASSERT_TRUE(db.getFixture(kDay, 0, f));
    EXPECT_EQ(value(f.status), kStatusPlayed);
    // The 0 comes from the save with status 3; the 5 sent as not played was ignored.
    EXPECT_EQ(value(f.homeGoals), 0);
}

TEST_F(Fixtures, AMergedResultBringsItsShootOutWinner) {
    FixtureRecord stored = match("A", "B");
    // Stored with the home side as winner, so the merge must clear one winner flag as well as set
    // the other.
    stored.flags = FixtureOnCoupon | FixtureHomeWonShootOut;
    ASSERT_TRUE(db.saveFixture(kDay, stored));

    FixtureRecord result = match("A", "B");
    result.status = kStatusPlayed;
    result.homeGoals = result.awayGoals = 1;
    result.flags = FixtureAwayWonShootOut;
    ASSERT_TRUE(db.saveFixture(kDay, result));
    FixtureRecord f;
    ASSERT_TRUE(db.getFixture(kDay, 0, f));
    // The coupon flag survives while the winner flags are replaced. Simply combining the flags
    // would leave both sides as winners.
    EXPECT_EQ(value(f.flags), FixtureOnCoupon | FixtureAwayWonShootOut);

    // A fixture not played brings no result, so no winner either.
    result.status = kStatusNotPlayed;
    result.flags = FixtureHomeWonShootOut;
    ASSERT_TRUE(db.saveFixture(kDay, result));
    ASSERT_TRUE(db.getFixture(kDay, 0, f));
    EXPECT_EQ(value(f.flags), FixtureOnCoupon | FixtureAwayWonShootOut);
}

TEST_F(Fixtures, SequenceNumbersPlaceAndRenumber) {
    ASSERT_TRUE(db.saveFixture(kDay, match("A", "B")));
    ASSERT_TRUE(db.saveFixture(kDay, match("C", "D")));
    FixtureRecord first = match("E", "F");
    // 0 is below the first stored number, 2, so the match goes to the front. The three are then
    // numbered 2, 4 and 6 again, as day() checks.
    first.sequence = 0;
    ASSERT_TRUE(db.saveFixture(kDay, first));
    EXPECT_EQ(day(), (Day{"E-F/0", "A-B/0", "C-D/0"}));

    FixtureRecord moved;
    ASSERT_TRUE(db.getFixture(kDay, 0, moved));
    moved.sequence = 5; // between A-B (4) and C-D (6)
    ASSERT_TRUE(db.putFixture(kDay, 0, moved));
    // With 5 between 4 and 6 the match lands in the middle, and the numbers become 2, 4 and 6 once
    // more.
    db.renumberFixtures();
    EXPECT_EQ(day(), (Day{"A-B/0", "E-F/0", "C-D/0"}));
}

TEST_F(Fixtures, DeletingTheLastFixtureRemovesTheMatchDay) {
    ASSERT_TRUE(db.saveFixture(kDay, match("A", "B")));
    ASSERT_TRUE(db.saveFixture(kDay, match("C", "D")));
    ASSERT_TRUE(db.saveFixture(packDate(1997, 1, 12), match("A", "C")));
    ASSERT_TRUE(db.deleteFixture(0, kDay));
    EXPECT_EQ(day(), (Day{"C-D/0"}));
    // Index 0 again, because C-D moved up when A-B was deleted.
    ASSERT_TRUE(db.deleteFixture(0, kDay));
    EXPECT_FALSE(db.hasMatchDay(kDay));
    // The day's fixtures stack went with it, so the settings must no longer name that stack.
    EXPECT_EQ(db.settings().fixturesStack, 0);
    EXPECT_EQ(db.matchDayCount(), 1u);
    EXPECT_FALSE(db.deleteFixture(0, kDay));
}

TEST_F(Fixtures, MatchDaysStayInDateOrder) {
    // Saved out of order on purpose, across a change of year.
    for (PackedDate date : {packDate(1997, 2, 1), packDate(1996, 12, 26), packDate(1997, 1, 5)})
        ASSERT_TRUE(db.saveFixture(date, match("A", "B")));
    std::vector<PackedDate> dates;
    MatchDayRecord matchDay;
    // The usual walk: start at the first record and go on until a call returns false.
    for (bool ok = db.getFirstMatchDay(matchDay); ok; ok = db.getNextMatchDay(matchDay))
        dates.push_back(value(matchDay.date));
    EXPECT_EQ(dates,
              (std::vector<PackedDate>{packDate(1996, 12, 26), packDate(1997, 1, 5), packDate(1997, 2, 1)}));
    ASSERT_TRUE(db.getLastMatchDay(matchDay));
    EXPECT_EQ(value(matchDay.date), packDate(1997, 2, 1));
}

TEST_F(Fixtures, SortingGoesByRoundThenDivisionThenHomeName) {
    for (auto [home, away, round] :
         {std::tuple{"E", "F", 0}, {"C", "E", 1}, {"B", "A", 0}, {"D", "C", 0}, {"A", "D", 1}})
        ASSERT_TRUE(db.saveFixture(kDay, match(home, away, static_cast<std::uint16_t>(round))));
    db.sortFixtures(kDay);
    // Round 0 comes first, with the division of rank 2 ahead of that of rank 1. In round 1 both
    // home teams are in the upper division, so the names decide and A goes before C.
    EXPECT_EQ(day(), (Day{"B-A/0", "D-C/0", "E-F/0", "A-D/1", "C-E/1"}));
}

TEST_F(Fixtures, FindingByTeamsLooksInTheCurrentRound) {
    ASSERT_TRUE(db.saveFixture(kDay, match("A", "B", 0)));
    FixtureRecord second = match("A", "B", 1);
    second.couponNumber = 12;
    ASSERT_TRUE(db.saveFixture(kDay, second));
    // This record says round 0 throughout, yet the second search finds the round 1 match: the
    // current round counts, not the record's.
    FixtureRecord wanted = match("A", "B");
    EXPECT_EQ(db.findFixtureByTeams(kDay, wanted), 0);
    db.setCurrentRound(1);
    EXPECT_EQ(db.findFixtureByTeams(kDay, wanted), 1);
    // A successful search also copies the stored fixture into the record passed in.
    EXPECT_EQ(value(wanted.couponNumber), 12);
    FixtureRecord other = match("B", "A");
    // The same teams with home and away swapped are a different match.
    EXPECT_EQ(db.findFixtureByTeams(kDay, other), -1);
    EXPECT_EQ(db.findFixtureByTeams(packDate(1999, 1, 1), other), -1);
}

TEST_F(Fixtures, MatchDayColourFollowsItsCounts) {
    ASSERT_TRUE(db.saveFixture(kDay, match("A", "B")));
    // A date without a match day gives 0.
    EXPECT_EQ(db.matchDayColour(packDate(1999, 1, 1)), 0);
    struct Case {
        std::uint16_t pools, unplayed;
        int colour;
    } cases[] = {{2, 0, ColourPoolsPlayed},
                 {2, 1, ColourPoolsUnplayed},
                 {0, 0, ColourNoPoolsPlayed},
                 {0, 3, ColourNoPoolsUnplayed}};
    for (const Case& c : cases) {
        MatchDayRecord matchDay;
        // Read before it is changed, so that the date and fixtures stack survive the put.
        // matchDayColour() needs the date to find the day.
        ASSERT_TRUE(db.getMatchDay(0, matchDay));
        matchDay.poolsCount = c.pools;
        matchDay.unplayedCount = c.unplayed;
        ASSERT_TRUE(db.putMatchDay(0, matchDay));
        EXPECT_EQ(db.matchDayColour(kDay), c.colour);
    }
}

} // namespace
} // namespace goalvane
