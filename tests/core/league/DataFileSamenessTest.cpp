// A database built, changed, recalculated and saved in a fixed way holds the stacks, stack ids and
// record bytes it has always held (in whatever order the file lists them).

#include "base/Progress.h"
#include "league/Orderings.h"
#include "league/Statistics.h"
#include "store/DateClass.h"
#include "support/TempDir.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace goalvane {
namespace {

using namespace test;

void addSeason(DataOps& db, const std::string& name, int teams, int weeks) {
    addLeague(db, name);
    const DivisionRecord division = addDivision(db, name + " Division", 900, {std::uint8_t(Criterion::TotalBase + 1)});
    std::vector<std::uint32_t> ids;
    for (int t = 0; t < teams; ++t) ids.push_back(addTeam(db, division.id, name + " Team " + std::to_string(t)));
    for (int w = 0; w < weeks; ++w) {
        const PackedDate date = DateClass::addDays(packDate(2018, 8, 4), 7 * w + w % 3);
        for (int k = 0; k + 1 < teams; k += 2) {
            FixtureRecord f = fixture(ids[(k + w) % teams], ids[(k + 1 + 2 * w) % teams]);
            if (f.homeTeam == f.awayTeam) continue;
            f.homeGoals = static_cast<std::int16_t>((k + w) % 4);
            f.awayGoals = static_cast<std::int16_t>((k * 3 + w) % 3);
            f.status = kStatusPlayed;
            ASSERT_TRUE(db.saveFixture(date, f));
        }
    }
    NoProgress progress;
    recalculate(db, kResetWindowDate, kResetWindowDate, progress);
}

TEST(DataFileSameness, StacksIdsAndBytesOfASavedDatabaseStayAsTheyWere) {
    DataOps db;
    ASSERT_NO_FATAL_FAILURE(addSeason(db, "North", 8, 10));
    const std::uint32_t south = addLeague(db, "South");
    ASSERT_NO_FATAL_FAILURE(addSeason(db, "East", 6, 12));
    ASSERT_TRUE(db.deleteLeague(south)); // its stack ids become free again
    ASSERT_TRUE(db.selectLeague(db.duplicateLeague(db.currentLeague())));
    ASSERT_NO_FATAL_FAILURE(addSeason(db, "West", 10, 8));
    ASSERT_TRUE(db.deleteFixture(0, db.currentMatchDay()));

    const test::TempDir dir;
    const std::string file = dir.file("sameness.stk");
    ASSERT_TRUE(db.save(file, true));
    StackMaster32 store;
    ASSERT_TRUE(store.load(file));

    std::map<StackId, std::vector<std::uint8_t>> stacks; // by id: the order in a file means nothing
    for (const StackId id : store.stackIds()) {
        std::vector<std::uint8_t>& bytes = stacks[id];
        const std::uint32_t size = store.recordSize(id);
        bytes.resize(std::size_t(size) * store.recordCount(id));
        for (std::uint32_t i = 0; i < store.recordCount(id); ++i) store.get(id, i, &bytes[std::size_t(i) * size]);
    }
    std::vector<StackId> ids;
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (const auto& [id, bytes] : stacks) {
        ids.push_back(id);
        for (const std::uint8_t b : bytes) hash = (hash ^ b) * 0x100000001B3ull;
    }
    // The ids freed by the deleted league were handed out again, so no gap is left.
    ASSERT_EQ(ids.size(), 41u);
    EXPECT_EQ(ids[0], -16);
    EXPECT_EQ(ids[1], -10);
    EXPECT_EQ(ids.back(), StackId(ids.size() - 2));
    EXPECT_EQ(hash, 964180715600708854u);
}

} // namespace
} // namespace goalvane
