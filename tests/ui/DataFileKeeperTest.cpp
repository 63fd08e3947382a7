// The keeper of the data file on its own, for what the window tests do not reach: the question
// before a save over another file, a reload that finds the file unreadable, and a load of another
// file over changes that may not be saved.

#include "MainDlgFixture.h"
#include "support/TempDir.h"

#include <filesystem>

#include "ui/main/DataFileKeeper.h"

using namespace goalvane;
using namespace goalvane::test;

namespace {

std::uint32_t leaguesIn(const std::string& file) {
    DataOps disk(nullptr);
    EXPECT_TRUE(disk.load(file));
    return disk.leagueCount();
}

class DataFileKeeperTest : public MainDlgTest {
protected:
    DataFileKeeperTest() {
        writeDataFile([](DataOps& data) { defineLeague(data, "League"); });
        db = std::make_unique<DataOps>(settings.get());
        keeper = std::make_unique<DataFileKeeper>(*db, questions);
        EXPECT_TRUE(keeper->loadAtStart());
    }
    std::unique_ptr<DataFileKeeper> keeper;
};

// Saving under the name of another file that is there asks first; "No" leaves that file and the
// data file's name as they were. The data file's own name, or a new one, is not asked about.
TEST_F(DataFileKeeperTest, SavingOverAnotherFileAsksFirst) {
    writeDataFile([](DataOps&) {}, "other.stk");
    const struct {
        const char* name;
        bool answer;
        bool asked;
        const char* dataFile; // afterwards
        std::uint32_t leaguesInOther;
    } cases[] = {
        {"other.stk", false, true, "soccer.stk", 0},
        {"other", false, true, "soccer.stk", 0}, // ".stk" added before the look
        {"soccer.stk", false, false, "soccer.stk", 0},
        {"new", false, false, "new.stk", 0},
        {"other.stk", true, true, "other.stk", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.answer ? " yes" : " no"));
        db->setDataFileName(path("soccer.stk"));
        questions.asked.clear();
        QString asked;
        questions.onOverwrite = [&](const QString& text) {
            asked = text;
            return c.answer;
        };
        keeper->saveUnder(path(c.name));
        EXPECT_EQ(!asked.isEmpty(), c.asked);
        if (c.asked) {
            EXPECT_TRUE(asked.startsWith(QStringLiteral("This will OVERWRITE existing file!"))) << asked.toStdString();
            EXPECT_TRUE(asked.contains(QString::fromStdString(path("other.stk")))) << asked.toStdString();
        }
        EXPECT_EQ(keeper->fileName(), path(c.dataFile));
        EXPECT_EQ(leaguesIn(path("other.stk")), c.leaguesInOther);
        EXPECT_EQ(questions.asked.size(), c.asked ? 1 : 0); // and no failure was reported
    }
}

// "Reload" over a file that another program left unreadable: the database keeps the user's
// changes, nothing is written, and the user is told.
TEST_F(DataFileKeeperTest, AReloadOfAnUnreadableFileKeepsTheDatabase) {
    QString status;
    QObject::connect(keeper.get(), &DataFileKeeper::status, [&status](const QString& line) { status = line; });
    defineLeague(*db, "Mine");
    test::writeFile(path("soccer.stk"), "not a data file any more");
    questions.onChangedFile = [](const QString&, bool) { return DataFileQuestions::ChangedFileAnswer::Reload; };
    QString told;
    questions.onNotLoaded = [&told](const QString& text) { told = text; };

    keeper->saveModified();
    ASSERT_TRUE(waitUntil([&told] { return !told.isEmpty(); }));
    EXPECT_TRUE(told.contains(QStringLiteral("could not be read again; the database in this window is unchanged")))
        << told.toStdString();
    EXPECT_EQ(db->leagueCount(), 2u);
    EXPECT_TRUE(db->isDirty());
    EXPECT_EQ(test::readFile(path("soccer.stk")), "not a data file any more");
    EXPECT_TRUE(status.contains(QStringLiteral("you will be asked what to keep"))) << status.toStdString();
}

// Under a name whose file could not be set aside nothing is saved, so a load of another file
// would drop the user's changes: it waits until they are saved under another name.
TEST_F(DataFileKeeperTest, ChangesThatMayNotBeSavedStopTheLoadOfAnotherFile) {
    // A folder in the data file's place: it cannot be read as a data file, nor renamed as one.
    std::filesystem::create_directory(path("blocked.stk"));
    DataOps blocked(settings.get());
    blocked.setDataFileName(path("blocked.stk"));
    DataFileKeeper keeper(blocked, questions);
    questions.onNotLoaded = [](const QString&) {};
    ASSERT_FALSE(keeper.loadAtStart());
    ASSERT_TRUE(keeper.savingBlocked());
    keeper.startedNew();
    defineLeague(blocked, "Mine");

    QString told;
    questions.onSaveFailed = [&told](const QString& text) { told = text; };
    keeper.loadOther(path("soccer.stk"));
    EXPECT_TRUE(told.contains(QStringLiteral("use \"File\" to save them under another name"))) << told.toStdString();
    EXPECT_EQ(keeper.fileName(), path("blocked.stk"));
    EXPECT_EQ(blocked.leagueCount(), 1u);
    EXPECT_TRUE(blocked.isDirty());
}

} // namespace
