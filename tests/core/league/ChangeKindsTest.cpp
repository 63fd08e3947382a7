#include "league/DataOps.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <unistd.h>


namespace goalvane {
namespace {

using test::addDivision;
using test::addLeague;
using test::addTeam;

constexpr PackedDate kSat = packDate(1997, 8, 16);
constexpr PackedDate kSun = packDate(1997, 8, 17);

// Two leagues; the first current, with two divisions of two teams and a pools fixture on each of
// two days. Saved, so that it starts with no change of either kind.
struct Leagues {
    Leagues() {
        first = addLeague(db, "First");
        north = addDivision(db, "North").id;
        south = addDivision(db, "South").id;
        a = addTeam(db, north, "Town A");
        b = addTeam(db, north, "Town B");
        addTeam(db, south, "Rovers C");
        FixtureRecord match = test::fixture(a, b);
        match.flags = FixtureOnCoupon;
        match.couponNumber = 1;
        db.saveFixture(kSat, match);
        db.saveFixture(kSun, match);
        second = addLeague(db, "Second");
        // The cases compare against these values: selecting "again" means first, north and a, and
        // the draw window "as it is" means a lower bound of 399. Change one here and the expected
        // flags no longer fit.
        db.selectLeague(first);
        db.selectDivision(north);
        db.selectTeam(a);
        db.selectMatchDay(kSat);
        db.setSetting32(SettingDrawLower, 399);
        db.setSetting32(SettingDrawUpper, 599);
        // A fatal gtest assertion returns from its function and so cannot stand in a constructor.
        // A failed save is recorded as a failure and the test goes on.
        EXPECT_TRUE(db.save(path, true));
    }
    ~Leagues() { std::remove(path.c_str()); }

    // The process id keeps test programs that run at the same time apart. Within one program every
    // Leagues has the same path and removes the file when it ends, so two of them must not live at
    // once.
    std::string path = testing::TempDir() + "change-kinds-" + std::to_string(::getpid()) + ".stk";
    DataOps db;
    std::uint32_t first = 0, second = 0, north = 0, south = 0, a = 0, b = 0;
};

TEST(ChangeKinds, ReadingAndSelectingAreNoChangeOfData) {
    const struct {
        const char* what;
        std::function<void(Leagues&)> step;
        // Expected isDirty() after the step, and also whether changeCount() has moved.
        bool data;
        bool selection;
    } cases[] = {
        {"the current league again", [](Leagues& l) { l.db.selectLeague(l.first); }, false, false},
        {"the current division again", [](Leagues& l) { l.db.selectDivision(l.north); }, false, false},
        {"the current team again", [](Leagues& l) { l.db.selectTeam(l.a); }, false, false},
        {"another league", [](Leagues& l) { l.db.selectLeague(l.second); }, false, true},
        {"another division", [](Leagues& l) { l.db.selectDivision(l.south); }, false, true},
        {"another team", [](Leagues& l) { l.db.selectTeam(l.b); }, false, true},
        {"another match day", [](Leagues& l) { l.db.selectMatchDay(kSun); }, false, true},
        {"a match day that is not there", [](Leagues& l) { l.db.selectMatchDay(packDate(1997, 1, 1)); }, false, false},
        {"reading another day's fixture",
         [](Leagues& l) {
             // Reading by date can move the selection: kSat is the selected day and kSun is asked
             // for. The case "a result" reads kSat and therefore expects no move.
             FixtureRecord f;
             l.db.getFixture(kSun, 0, f);
         },
         false, true},
        {"reading teams by id",
         [](Leagues& l) {
             // Team a stays selected although b is looked up, so a search by id has no side effect
             // on the selection.
             TeamRecord t;
             l.db.findTeam(l.b, t);
         },
         false, false},
        {"another page",
         [](Leagues& l) {
             // The whole configuration is read, altered in one field and put back. The same call
             // counts as a selection for currentPage and as data for a legend, so the kind depends
             // on the field that differs.
             MainTableConfig config;
             l.db.getTableConfig(config);
             config.currentPage = 3;
             l.db.putTableConfig(config);
         },
         false, true},
        {"another algorithm", [](Leagues& l) { l.db.setSetting16(SettingPredictionAlgorithm, 2); }, false, true},
        {"the team review's choices", [](Leagues& l) { l.db.setSetting16(SettingTeamReview, 5); }, false, true},
        {"the draw window as it is", [](Leagues& l) { l.db.setSetting32(SettingDrawLower, 399); }, false, false},
        // Changes of data, for contrast.
        {"another draw window", [](Leagues& l) { l.db.setSetting32(SettingDrawLower, 300); }, true, false},
        {"a legend",
         [](Leagues& l) {
             MainTableConfig config;
             l.db.getTableConfig(config);
             config.legend1[0][0] = 'X';
             l.db.putTableConfig(config);
         },
         true, false},
        {"a result",
         [](Leagues& l) {
             FixtureRecord f;
             l.db.getFixture(kSat, 0, f);
             f.homeGoals = 3;
             l.db.putFixture(kSat, 0, f);
         },
         true, false},
        {"a deleted fixture", [](Leagues& l) { l.db.deleteFixture(0, kSun); }, true, true},
    };
    for (const auto& c : cases) {
        // Each case gets a database of its own, as a flag set by one step would otherwise still be
        // up for the next.
        Leagues leagues;
        ASSERT_FALSE(leagues.db.isDirty());
        ASSERT_FALSE(leagues.db.selectionMoved());
        // The count need not start at zero, so it is compared with its value before the step.
        const std::uint64_t changes = leagues.db.changeCount();
        c.step(leagues);
        EXPECT_EQ(leagues.db.isDirty(), c.data) << c.what;
        EXPECT_EQ(leagues.db.changeCount() != changes, c.data) << c.what;
        EXPECT_EQ(leagues.db.selectionMoved(), c.selection) << c.what;
    }
}

// A moved selection waits for the next save of data and goes with it; a forced save writes it.
TEST(ChangeKinds, ASelectionIsWrittenWithTheNextSaveOfData) {
    Leagues leagues;
    DataOps& db = leagues.db;
    db.selectTeam(leagues.b);
    // This save succeeds without writing the new team, because no data has changed; the file
    // loaded next still names a.
    EXPECT_TRUE(db.save(leagues.path));
    DataOps before(nullptr);
    ASSERT_TRUE(before.load(leagues.path));
    EXPECT_EQ(before.currentTeam(), leagues.a);

    // Any change of data would do here. It makes the next plain save write the file, and the team
    // selected earlier goes along.
    db.setSetting16(SettingRecalcWeekday, 3);
    EXPECT_TRUE(db.save(leagues.path));
    EXPECT_FALSE(db.isDirty());
    EXPECT_FALSE(db.selectionMoved());
    DataOps after(nullptr);
    ASSERT_TRUE(after.load(leagues.path));
    EXPECT_EQ(after.currentTeam(), leagues.b);
    // Taking the selection from a file is not a move, or each load would leave something to save.
    EXPECT_FALSE(after.selectionMoved());
}

} // namespace
} // namespace goalvane
