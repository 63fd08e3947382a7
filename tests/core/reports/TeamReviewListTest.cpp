#include <gtest/gtest.h>

#include "reports/TeamReviewList.h"
#include "support/TestLeague.h"

#include <string>
#include <vector>

namespace goalvane {
namespace {

constexpr PackedDate kAug16 = packDate(1997, 8, 16);
constexpr PackedDate kAug23 = packDate(1997, 8, 23);
constexpr PackedDate kAug30 = packDate(1997, 8, 30);
constexpr PackedDate kSep06 = packDate(1997, 9, 6);
// One bit stands for one status, counted from bit 0: the value 1 picks status 0, and 0x06 (2 + 4)
// picks statuses 1 and 2. The Review flags are or-ed in above these eight bits.
constexpr std::uint16_t kAllStatuses = 0xFF;

// Town A's season: at home, away, and twice on Aug 30 (round 1 entered first, so it has the
// lower sequence number), with fixtures of other teams in between.
class TeamReviewListTest : public ::testing::Test {
protected:
    // The order of the adds matters, because it sets the sequence numbers that decide the order
    // within Aug 30. The first number after the names is the round and the last is the status, so
    // the two fixtures without numbers are found under status 0.
    void SetUp() override {
        league.add(kAug16, league.fixture("Town A", "Town B", 0, 2, 1, 1));
        league.add(kAug23, league.fixture("City C", "Town A"));
        league.add(kAug30, league.fixture("Town A", "City C", 1));
        league.add(kAug30, league.fixture("Town B", "Town A", 0, 0, 0, 2));
        league.add(kAug30, league.fixture("Rovers D", "United E"));
        league.add(kSep06, league.fixture("Town B", "City C"));
        townA = league.id("Town A");
    }

    // The rows as shown: "day home-away".
    std::vector<std::string> rows(std::uint16_t selection) {
        // The same list object is rebuilt for successive cases, so a build has to replace the rows
        // of the one before.
        list.build(league.data, townA, selection);
        std::vector<std::string> out;
        // The low byte of a packed date is the day of the month, which is enough here because the
        // listed fixtures all fall in August.
        for (const DatedFixture& row : list.shown())
            out.push_back(std::to_string(row.date & 0xFF) + ' ' + name(row.fixture.homeTeam) + '-' +
                          name(row.fixture.awayTeam));
        return out;
    }

    // Searches the name-to-id table backwards by value. An id that is not there becomes "?", so a
    // wrong team shows up as a readable mismatch.
    std::string name(std::uint32_t id) const {
        for (const auto& [text, known] : league.ids)
            if (known == id) return text;
        return "?";
    }

    test::TestLeague league;
    TeamReviewList list;
    std::uint32_t townA = 0;
};

TEST_F(TeamReviewListTest, SelectionBitsChooseAndOrderTheTeamsFixtures) {
    using Rows = std::vector<std::string>;
    const struct {
        const char* what;
        std::uint16_t selection;
        Rows expected;
    } cases[] = {
        {"home and away, newest first",
         kAllStatuses | ReviewHome | ReviewAway,
         {"30 Town B-Town A", "30 Town A-City C", "23 City C-Town A", "16 Town A-Town B"}},
        {"inverted: oldest first, one day's fixtures in sequence order",
         kAllStatuses | ReviewHome | ReviewAway | ReviewInvertDateOrder,
         {"16 Town A-Town B", "23 City C-Town A", "30 Town A-City C", "30 Town B-Town A"}},
        {"home only", kAllStatuses | ReviewHome, {"30 Town A-City C", "16 Town A-Town B"}},
        {"away only", kAllStatuses | ReviewAway, {"30 Town B-Town A", "23 City C-Town A"}},
        {"neither home nor away", kAllStatuses | ReviewInvertDateOrder, {}},
        {"coming fixtures (status 0), newest first",
         1 | ReviewHome | ReviewAway,
         {"30 Town A-City C", "23 City C-Town A"}},
        {"coming fixtures, inverted",
         1 | ReviewHome | ReviewAway | ReviewInvertDateOrder,
         {"23 City C-Town A", "30 Town A-City C"}},
        {"statuses 1 and 2", 0x06 | ReviewHome | ReviewAway, {"30 Town B-Town A", "16 Town A-Town B"}},
    };
    for (const auto& c : cases) EXPECT_EQ(rows(c.selection), c.expected) << c.what;
}

// Only away fixtures are listed, so entry 0 is Town B-Town A on Aug 30. Its index is 1, not 0,
// because the unlisted home fixture against City C was entered earlier that day and still takes
// position 0.
TEST_F(TeamReviewListTest, AnEntryHoldsTheDateThePositionInItsDayAndTheFixture) {
    list.build(league.data, townA, kAllStatuses | ReviewAway);
    ASSERT_EQ(list.count(), 2u);
    TeamReviewEntry entry;
    ASSERT_TRUE(list.entry(0, entry));
    const PackedDate date = entry.date;
    const std::uint16_t index = entry.index;
    EXPECT_EQ(date, kAug30);
    EXPECT_EQ(index, 1);
    const std::uint16_t sequence = entry.fixture.sequence;
    const std::uint16_t status = entry.fixture.status;
    EXPECT_EQ(sequence, 4);
    EXPECT_EQ(status, 2);
    // Two rows have the positions 0 and 1, so 2 is the first one past the end.
    EXPECT_FALSE(list.entry(2, entry));
}

TEST_F(TeamReviewListTest, BuildingKeepsTheCurrentMatchDay) {
    // Town A's fixtures lie before, on and after this day, so a build that moved the match day
    // while collecting them would be noticed unless it put the day back.
    ASSERT_TRUE(league.data.selectMatchDay(kAug23));
    list.build(league.data, townA, kAllStatuses | ReviewHome | ReviewAway);
    EXPECT_EQ(league.data.currentMatchDay(), kAug23);
}

// Status 9 would otherwise read the "Away" bit as its own.
TEST_F(TeamReviewListTest, AStatusBeyondTheEightIsNeverListed) {
    // The selection takes all eight statuses and both sides, so nothing but the status can keep
    // this fixture out. The four rows expected are those from SetUp.
    league.add(kSep06, league.fixture("Town A", "Rovers D", 1, 0, 0, 9));
    EXPECT_EQ(rows(kAllStatuses | ReviewHome | ReviewAway).size(), 4u);
}

} // namespace
} // namespace goalvane
