#include "league/DataFilePolicy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "base/SettingsFile.h"
#include "base/WriterLock.h"
#include "league/DataOps.h"
#include "league/OddsFile.h"
#include "support/TempDir.h"
#include "support/TestLeague.h"

namespace goalvane {
namespace {

using namespace std::chrono_literals;
using Outcome = DataFilePolicy::Outcome;

// The program's database over soccer.stk, and another program that changes the file meanwhile.
class DataFilePolicyTest : public testing::Test {
protected:
    void SetUp() override {
        settings_.writeString("Files", "LastDataFile", file());
        DataOps first(nullptr);
        test::addLeague(first, "League");
        const DivisionRecord division = test::addDivision(first, "North");
        north_ = division.id;
        teamA_ = test::addTeam(first, north_, "Town A");
        teamB_ = test::addTeam(first, north_, "Town B");
        first.selectDivision(north_);
        first.selectTeam(teamA_);
        ASSERT_TRUE(first.save(file(), true));
        ASSERT_TRUE(policy_.load());
        ASSERT_EQ(policy_.saveModified(), Outcome::Done); // the load's own conversion step, saved
    }

    std::string file(const std::string& name = "soccer.stk") const { return dir_.file(name); }
    // What gvane-cli does: the file loaded, a team added, saved, all in its turn.
    void anotherProgramAddsATeam(const std::string& name) {
        WriterLock lock;
        ASSERT_EQ(lock.lock(file(), 0ms), WriterLock::Result::Held);
        DataOps other(nullptr);
        ASSERT_TRUE(other.load(file()));
        other.selectDivision(north_);
        test::addTeam(other, north_, name);
        ASSERT_TRUE(other.save(file()));
    }
    static std::set<std::string> teamsIn(DataOps& db) {
        db.selectDivision(db.currentDivision());
        const std::vector<std::string> names = test::teamNames(db, 0);
        return {names.begin(), names.end()};
    }
    std::set<std::string> teamsOnDisk(const std::string& name = "soccer.stk") {
        DataOps disk(nullptr);
        EXPECT_TRUE(disk.load(file(name)));
        LeagueRecord league;
        disk.getFirstLeague(league);
        disk.selectLeague(league.id);
        disk.selectDivision(north_);
        const std::vector<std::string> names = test::teamNames(disk, 0);
        return {names.begin(), names.end()};
    }
    void userAddsATeam() { test::addTeam(db_, north_, "Mine"); }

    test::TempDir dir_;
    SettingsFile settings_{dir_.file("gvane32.ini")};
    DataOps db_{&settings_};
    DataFilePolicy policy_{db_, 50ms};
    std::uint32_t north_ = 0, teamA_ = 0, teamB_ = 0;
};

using Teams = std::set<std::string>;

TEST_F(DataFilePolicyTest, ASelectionAloneIsWrittenOnlyAtTheEndAndNeverOverAChangedFile) {
    const std::string before = test::readFile(file());
    db_.selectTeam(teamB_);
    EXPECT_EQ(policy_.saveModified(), Outcome::Done);
    EXPECT_TRUE(test::readFile(file()) == before);
    EXPECT_EQ(policy_.saveAtEnd(), Outcome::Done);
    DataOps reloaded(nullptr);
    ASSERT_TRUE(reloaded.load(file()));
    EXPECT_EQ(reloaded.currentTeam(), teamB_);

    db_.selectTeam(teamA_);
    anotherProgramAddsATeam("Import");
    const std::string imported = test::readFile(file());
    EXPECT_EQ(policy_.saveAtEnd(), Outcome::Done);
    EXPECT_TRUE(test::readFile(file()) == imported); // the selection gives way
}

TEST_F(DataFilePolicyTest, AChangedFileIsTakenWhenTheUserHasChangedNothing) {
    EXPECT_FALSE(policy_.changedOnDisk());
    anotherProgramAddsATeam("Import");
    EXPECT_TRUE(policy_.changedOnDisk());
    db_.selectTeam(teamB_); // a click in the window
    EXPECT_EQ(policy_.takeChangedFile(), Outcome::Reloaded);
    EXPECT_EQ(teamsIn(db_), (Teams{"Town A", "Town B", "Import"}));
    EXPECT_FALSE(policy_.changedOnDisk());

    // The same at a refresh save that a set-up change asked for (no change of the user's).
    anotherProgramAddsATeam("Second");
    // The database is dirty before startedNew() is called, so that state counts as the starting
    // point and not as the user's work. The save then reloads instead of asking, and one reload
    // brings in both "Second" and "Third".
    db_.markDirty();
    policy_.startedNew();
    anotherProgramAddsATeam("Third");
    EXPECT_EQ(policy_.saveModified(), Outcome::Reloaded);
    EXPECT_EQ(teamsIn(db_), (Teams{"Town A", "Town B", "Import", "Second", "Third"}));
}

TEST_F(DataFilePolicyTest, TheUsersChangesOverAChangedFileWaitForTheirAnswer) {
    userAddsATeam();
    anotherProgramAddsATeam("Import");
    const std::string imported = test::readFile(file());
    EXPECT_EQ(policy_.saveModified(), Outcome::ChangedOnDisk);
    EXPECT_EQ(policy_.saveAtEnd(), Outcome::ChangedOnDisk);
    EXPECT_EQ(policy_.takeChangedFile(), Outcome::ChangedOnDisk);
    EXPECT_TRUE(test::readFile(file()) == imported);
    EXPECT_TRUE(db_.isDirty());

    // Keep both: the window's copy goes under another name, which is the data file from then on.
    EXPECT_EQ(policy_.saveAs(file("copy.stk")), Outcome::Done);
    EXPECT_EQ(teamsOnDisk(), (Teams{"Town A", "Town B", "Import"}));
    EXPECT_EQ(teamsOnDisk("copy.stk"), (Teams{"Town A", "Town B", "Mine"}));
    EXPECT_EQ(db_.dataFilePath(), file("copy.stk"));
}

TEST_F(DataFilePolicyTest, ReloadDropsTheUsersChangesAndReplaceDropsTheOthers) {
    userAddsATeam();
    anotherProgramAddsATeam("Import");
    ASSERT_EQ(policy_.saveModified(), Outcome::ChangedOnDisk);
    EXPECT_TRUE(policy_.reload());
    EXPECT_EQ(teamsIn(db_), (Teams{"Town A", "Town B", "Import"}));
    EXPECT_FALSE(policy_.hasUserChanges());

    userAddsATeam();
    anotherProgramAddsATeam("Again");
    ASSERT_EQ(policy_.saveModified(), Outcome::ChangedOnDisk);
    EXPECT_EQ(policy_.replaceOnDisk(), Outcome::Done);
    // "Import" is there because the reload above took it into db_. "Again" was added to the file
    // after that and is lost with the replaced version.
    EXPECT_EQ(teamsOnDisk(), (Teams{"Town A", "Town B", "Import", "Mine"}));
    EXPECT_FALSE(policy_.changedOnDisk());
    userAddsATeam();
    EXPECT_EQ(policy_.saveModified(), Outcome::Done); // its own save is no change on disk
}

TEST_F(DataFilePolicyTest, ASaveWaitsForTheOtherWriterAndTriesAgainLater) {
    userAddsATeam();
    const std::string before = test::readFile(file());
    {
        WriterLock other;
        ASSERT_EQ(other.lock(file(), 0ms), WriterLock::Result::Held);
        EXPECT_EQ(policy_.saveModified(), Outcome::Busy);
        EXPECT_TRUE(test::readFile(file()) == before);
        EXPECT_TRUE(db_.isDirty());
    }
    EXPECT_EQ(policy_.saveModified(), Outcome::Done);
    EXPECT_EQ(teamsOnDisk(), (Teams{"Town A", "Town B", "Mine"}));
}

// The other writer's save is caught halfway: its data file is in place, its odds file not yet.
// The window's load does not wait for it for ever, and does not take that half as the file.
TEST_F(DataFilePolicyTest, ALoadWhileAnotherWriterKeepsTheLockCountsAsAChangeOnDisk) {
    {
        WriterLock other;
        ASSERT_EQ(other.lock(file(), 0ms), WriterLock::Result::Held);
        DataOps writer(nullptr);
        ASSERT_TRUE(writer.load(file()));
        writer.selectDivision(north_);
        test::addTeam(writer, north_, "Import");
        writer.setOdds(OddsKey{writer.currentLeague(), PackedDate{}, teamA_, teamB_},
                       MarketOdds{0.5, 0.3, 0.2});
        ASSERT_TRUE(writer.save(file()));
        const std::string odds = test::readFile(oddsFileOf(file()));
        ASSERT_FALSE(odds.empty());
        std::filesystem::remove(oddsFileOf(file()));

        ASSERT_TRUE(policy_.load());
        EXPECT_EQ(teamsIn(db_), (Teams{"Town A", "Town B", "Import"}));
        EXPECT_TRUE(db_.odds().empty());
        test::writeFile(oddsFileOf(file()), odds);
    }
    EXPECT_TRUE(policy_.changedOnDisk());
    EXPECT_EQ(policy_.takeChangedFile(), Outcome::Reloaded);
    EXPECT_EQ(db_.odds().size(), 1u);
    EXPECT_FALSE(policy_.changedOnDisk());

    // Loaded in its turn, the file is known again: the user's changes are saved over it.
    userAddsATeam();
    EXPECT_EQ(policy_.saveModified(), Outcome::Done);
    EXPECT_EQ(teamsOnDisk(), (Teams{"Town A", "Town B", "Import", "Mine"}));
    EXPECT_EQ(readOddsFile(file()).size(), 1u);
}

// A start on a data file that is not there (or was set aside as damaged) goes on with a new
// database, after a warning the user may read for minutes. Another program's save meanwhile puts a
// file under the name: the new database's set-up, saved at the first refresh, must not replace it.
TEST_F(DataFilePolicyTest, ANewDatabaseTakesAFileSavedUnderItsNameAfterTheLoadFailed) {
    std::filesystem::rename(file(), file("elsewhere.stk"));
    DataOps fresh(&settings_);
    DataFilePolicy policy(fresh, 50ms);
    ASSERT_FALSE(policy.load());
    std::filesystem::rename(file("elsewhere.stk"), file()); // the other program's save, a rename
    fresh.markDirty(); // the new database's set-up
    policy.startedNew();
    EXPECT_FALSE(policy.hasUserChanges());
    EXPECT_TRUE(policy.changedOnDisk());

    const std::string theirs = test::readFile(file());
    EXPECT_EQ(policy.saveModified(), Outcome::Reloaded);
    EXPECT_TRUE(test::readFile(file()) == theirs);
    EXPECT_EQ(teamsIn(fresh), (Teams{"Town A", "Town B"}));

    // With nothing under the name, the new database is saved there and is the file's from then on.
    std::filesystem::remove(file());
    fresh.markDirty();
    policy.startedNew();
    EXPECT_FALSE(policy.changedOnDisk());
    EXPECT_EQ(policy.saveModified(), Outcome::Done);
    EXPECT_TRUE(std::filesystem::exists(file()));
    EXPECT_FALSE(policy.changedOnDisk());
}

// A damaged data file that could not be set aside stays under the name: it is the file the new
// database knows, not another program's save to take at each look or to warn of.
TEST_F(DataFilePolicyTest, ADamagedFileLeftInPlaceIsNotTakenForAnotherProgramsSave) {
    test::writeFile(file(), "not a data file");
    const std::string damaged = test::readFile(file());
    DataOps fresh(&settings_);
    DataFilePolicy policy(fresh, 50ms);
    ASSERT_FALSE(policy.load());
    policy.blockSaving();
    fresh.markDirty(); // the new database's set-up
    policy.startedNew();
    EXPECT_FALSE(policy.changedOnDisk());
    EXPECT_EQ(policy.takeChangedFile(), Outcome::Done);
    fresh.markDirty(); // a change of the user's
    EXPECT_EQ(policy.saveModified(), Outcome::Blocked);
    EXPECT_TRUE(test::readFile(file()) == damaged);
}

TEST_F(DataFilePolicyTest, ABlockedNameKeepsItsFileUntilAnotherNameIsGiven) {
    policy_.blockSaving();
    userAddsATeam();
    const std::string before = test::readFile(file());
    EXPECT_EQ(policy_.saveModified(), Outcome::Blocked);
    EXPECT_EQ(policy_.saveAtEnd(), Outcome::Blocked);
    EXPECT_TRUE(test::readFile(file()) == before);
    EXPECT_EQ(policy_.saveAs(file("elsewhere.stk")), Outcome::Done);
    EXPECT_FALSE(policy_.savingBlocked());
}

} // namespace
} // namespace goalvane
