// Two copies of the program open on two data files share one settings file: each window keeps
// the file it loaded, whatever the other copy writes into the settings, and saves into it.

#include "MainDlgFixture.h"

#include "ui/main/DivisionTableList.h"

namespace goalvane::test {
namespace {

std::string firstTeamName(const std::string& path) {
    DataOps file(nullptr);
    EXPECT_TRUE(file.load(path));
    TeamRecord team;
    EXPECT_TRUE(file.getTeam(0, team));
    return std::string(textOf(team.name));
}

class MainDlgTwoCopiesTest : public MainDlgTest {
protected:
    // A second copy, started on another file, as the program starts: the settings name it first.
    MainDlg& openSecond(const std::string& name) {
        settings->writeString("Files", "LastDataFile", path(name));
        secondDb = std::make_unique<DataOps>(settings.get());
        second = std::make_unique<MainDlg>(*secondDb, *settings, kEdition32);
        second->start();
        second->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(second.get()));
        EXPECT_TRUE(waitUntil([this] { return controlOf<QAbstractButton>(*second, MainDlg::ExitButton)->isEnabled(); }));
        return *second;
    }
    void renameFirstTeam(DataOps& data, const std::string& name) {
        TeamRecord team;
        ASSERT_TRUE(data.getTeam(0, team));
        setText(team.name, name);
        ASSERT_TRUE(data.saveTeam(team));
    }
    std::unique_ptr<DataOps> secondDb;
    std::unique_ptr<MainDlg> second;
};

TEST_F(MainDlgTwoCopiesTest, EachWindowSavesIntoTheFileItLoaded) {
    writeDataFile([](DataOps& data) { buildDemoLeague(data); }, "DEMO.STK");
    writeDataFile([](DataOps& data) { buildDemoLeague(data); }, "B.STK");
    settings->writeString("Files", "LastDataFile", path("DEMO.STK"));
    MainDlg& first = open();
    MainDlg& other = openSecond("B.STK");

    renameFirstTeam(*db, "Renamed In Demo");
    first.refresh();
    renameFirstTeam(*secondDb, "Renamed In B");
    other.refresh();

    EXPECT_EQ(firstTeamName(path("DEMO.STK")), "Renamed In Demo");
    EXPECT_EQ(firstTeamName(path("B.STK")), "Renamed In B");
    EXPECT_TRUE(first.windowTitle().endsWith(QStringLiteral("(DEMO.STK)"))) << first.windowTitle().toStdString();
    EXPECT_TRUE(other.windowTitle().endsWith(QStringLiteral("(B.STK)")));
    // The settings keep the last file started, for the next start.
    EXPECT_EQ(settings->readString("Files", "LastDataFile", ""), path("B.STK"));
}

// The first copy started on a file that is not there yet: its new database belongs to that name,
// not to the one the second copy writes into the settings.
TEST_F(MainDlgTwoCopiesTest, ANewDatabaseKeepsTheNameItWasStartedOn) {
    writeDataFile([](DataOps& data) { buildDemoLeague(data); }, "B.STK");
    settings->writeString("Files", "LastDataFile", path("NEW.STK"));
    MainDlg& first = open();
    MainDlg& other = openSecond("B.STK");
    defineLeague(*db, "New League");
    first.refresh();
    other.refresh();

    EXPECT_TRUE(std::filesystem::exists(path("NEW.STK")));
    DataOps inB(nullptr);
    ASSERT_TRUE(inB.load(path("B.STK")));
    LeagueRecord league;
    ASSERT_TRUE(inB.getFirstLeague(league));
    EXPECT_EQ(textOf(league.name), std::string_view("County League"));
    EXPECT_FALSE(inB.getNextLeague(league));
}

} // namespace
} // namespace goalvane::test
