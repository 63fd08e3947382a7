// The fixtures dialog in the running program: a result entered there reaches the main window's
// table, and a start on an exchange file imports it into the data file the file names.

#include "FixtureLeague.h"

#include "ui/app/CommandLine.h"
#include "ui/app/ImportDataFileQuestion.h"
#include "ui/exchange/ImportRes.h"
#include "ui/fixtures/FixtureDlg.h"
#include "ui/main/DivisionTableList.h"

#include <fstream>

using namespace goalvane;
using namespace goalvane::test;

namespace {

// Drives the main window and its dialogs from end to end. A data file is written first, open()
// starts the window on it, and handlers set with onNextModal act inside the dialogs as they
// appear. A handler has to be set before the step that opens its dialog, because a modal dialog
// takes over until it is closed. The outcome is read from the team id in the first table row, the
// team statistics, the settings and, in one test, the saved file.
std::uint32_t topTeam(MainDlg& window) {
    return static_cast<std::uint32_t>(window.teamList()->rowData(0));
}

// Looks the team up anew on each call, so figures read after a dialog closes include its changes.
// A missing team fails the test without stopping it.
TeamStatistics statisticsOf(DataOps& db, std::uint32_t teamId) {
    TeamRecord team{};
    EXPECT_TRUE(db.findTeam(teamId, team));
    return team.current;
}

} // namespace

TEST_F(MainDlgTest, AResultEnteredInTheFixturesDialogReachesTheTableOnReturn) {
    FixtureLeague league;
    writeDataFile([&league](DataOps& data) {
        league = buildFixtureLeague(data);
        // The home side is fourth by name, so it can only reach the first row through the result
        // entered below.
        addFixture(data, kMatchDay, league.teams[3], league.teams[0]); // Dunmore United - Ashford Town
    });
    open();
    EXPECT_EQ(topTeam(*dlg), league.teams[0]); // nothing played: by name

    // The dialogs open one after the other, so the handler for the fixtures dialog is set from
    // inside the calendar's.
    onNextModal<CalendarDlg>([&](CalendarDlg* calendar) {
        pickInCalendar(*calendar, kMatchDay);
        onNextModal<FixtureDlg>([&](FixtureDlg* fixtures) {
            QWidget* viewport = fixtures->fixtureList()->viewport();
            const QRect row = fixtures->fixtureList()->visualItemRect(fixtures->fixtureList()->item(0));
            // Has to come before the goals, which are refused while the status is 0. The offset of
            // 60 is in the status range, 38 to 94, and 8 is halfway down a 16-pixel row.
            QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(row.left() + 60, row.top() + 8)); // played
            // An offset of 234 is in the home score range, 226 to 242, so two clicks take the
            // score from 0-0 to 2-0.
            for (int goal = 0; goal < 2; ++goal)
                QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(row.left() + 234, row.top() + 8));
            saveScreenshot(*fixtures, QStringLiteral("fixtures_result_entered"));
            QTest::mouseClick(controlOf(*fixtures, FixtureDlg::ReturnButton), Qt::LeftButton);
        });
    });
    // Comes after the handlers above are set. The dialogs run inside this click, so the checks can
    // follow directly.
    button(MainDlg::FixturesButton)->click();

    EXPECT_EQ(topTeam(*dlg), league.teams[3]);
    const TeamStatistics dunmore = statisticsOf(*db, league.teams[3]);
    EXPECT_EQ(dunmore.home.played, 1);
    EXPECT_EQ(dunmore.home.won, 1);
    EXPECT_EQ(dunmore.home.goalsFor, 2);
    EXPECT_EQ(statisticsOf(*db, league.teams[0]).away.lost, 1);
    EXPECT_FALSE(db->isDirty()); // the refresh saved the result
    saveScreenshot(*dlg, QStringLiteral("main_after_fixtures_return"));
}

TEST_F(MainDlgTest, StartedOnAnExchangeFileTheProgramImportsItIntoTheDataFileBesideIt) {
    FixtureLeague league;
    // The folder must exist before the data file and the exchange file can be written into it.
    std::filesystem::create_directories(path("results"));
    writeDataFile(
        [&league](DataOps& data) {
            league = buildFixtureLeague(data);
            addFixture(data, kMatchDay, league.teams[3], league.teams[0]);
            addFixture(data, kMatchDay, league.teams[1], league.teams[2]);
        },
        "results/CUP.STK");
    writeDataFile([](DataOps& data) { buildFixtureLeague(data); }); // the last data file, not named
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the command line is applied. Binary mode keeps the line ends exactly as written.
    std::ofstream(path("results/cup.lgx"), std::ios::binary)
        << "FILE(CUP.STK)\r\n"
           "1997.08.16.00:Dunmore United:2:0:Ashford Town:1:::::0\r\n"
           "1997.08.16.00:Bramley Athletic:1:1:Castleton Rovers:1:::::0\r\n";
    // Must run before open(), which starts from the settings it leaves: the last data file is now
    // the one named in the exchange file.
    applyCommandLine(*settings, path("results/cup.lgx"), askImportDataFile);
    ASSERT_EQ(settings->readString("Files", "LastDataFile", ""), path("results/CUP.STK"));

    QString figures;
    PackedDate shownDate = 0;
    // No real count is negative, so -1 would show that the fixtures dialog never appeared. The
    // zero date above does the same, and the wait below relies on it.
    int shownFixtures = -1;
    onNextModal<ImportRes>([&](ImportRes* summary) {
        figures = controlOf<QLabel>(*summary, ImportRes::UpdatedRecords)->text();
        summary->command(ImportRes::OkayButton);
        onNextModal<FixtureDlg>([&](FixtureDlg* fixtures) {
            shownDate = fixtures->fixtureDate(); // the first imported date, no calendar
            shownFixtures = fixtures->fixtureList()->count();
            saveScreenshot(*fixtures, QStringLiteral("fixtures_after_automatic_import"));
            fixtures->command(FixtureDlg::ReturnButton);
        });
    });
    open();
    // The date is noted while the fixtures dialog is still open, so the wait also needs the last
    // modal dialog to be gone.
    ASSERT_TRUE(waitUntil([&] { return shownDate != 0 && QApplication::activeModalWidget() == nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return topTeam(*dlg) == league.teams[3]; }));

    EXPECT_EQ(shownDate, kMatchDay);
    EXPECT_EQ(shownFixtures, 2);
    EXPECT_EQ(figures, QStringLiteral("2"));
    // The default "x" would come back if the setting were absent, so this asks for a setting that
    // is there but cleared once the import is done.
    EXPECT_EQ(settings->readString("Files", "AutoImportFile", "x"), "");
    EXPECT_EQ(statisticsOf(*db, league.teams[1]).home.drawn11, 1);
    saveScreenshot(*dlg, QStringLiteral("main_after_automatic_import"));

    // A second database, separate from the window's, so these checks see only what has reached the
    // disk.
    DataOps saved(nullptr); // the results are in the data file the exchange file named
    ASSERT_TRUE(saved.load(path("results/CUP.STK")));
    LeagueRecord first;
    ASSERT_TRUE(saved.getFirstLeague(first));
    // The fixtures are read from the selected league, so it is chosen before they are looked up.
    saved.selectLeague(first.id);
    EXPECT_EQ(fixtureAt(saved, kMatchDay, 0).status, 1);
    EXPECT_EQ(fixtureAt(saved, kMatchDay, 0).homeGoals, 2);
}

// The Windows program names its data file in capitals: the file of that name in small letters
// beside the exchange file is the one, and nothing is asked.
TEST_F(MainDlgTest, AnExchangeFileNamingItsDataFileInCapitalsFindsItInSmallLetters) {
    std::filesystem::create_directories(path("results"));
    writeDataFile([](DataOps& data) { buildFixtureLeague(data); }, "results/league.stk");
    std::ofstream(path("results/cup.lgx"), std::ios::binary)
        << "FILE(LEAGUE.STK)\r\n1997.08.16.00:Dunmore United:2:0:Ashford Town:1:::::0\r\n";
    EXPECT_FALSE(opensModalDialog([&] { applyCommandLine(*settings, path("results/cup.lgx"), askImportDataFile); }));
    EXPECT_EQ(settings->readString("Files", "LastDataFile", ""), path("results/league.stk"));
    EXPECT_EQ(settings->readString("Files", "AutoImportFile", ""), path("results/cup.lgx"));
}

// The data file named is nowhere: the user is told where it was looked for and may take the last
// data file, choose one, or cancel; no database is made for the import.
TEST_F(MainDlgTest, StartedOnAnExchangeFileWhoseDataFileIsNowhereTheUserIsAsked) {
    FixtureLeague league;
    writeDataFile([&league](DataOps& data) {
        league = buildFixtureLeague(data);
        addFixture(data, kMatchDay, league.teams[3], league.teams[0]);
    });
    std::filesystem::create_directories(path("results"));
    std::ofstream(path("results/20241130.LGX"), std::ios::binary)
        << "FILE(auto.stk)\r\n1997.08.16.00:Dunmore United:2:0:Ashford Town:1:::::0\r\n";

    QString question;
    QStringList answers;
    // Prepares the reply to one message box, so it is called again before each command line. The
    // button text is captured by value because the handler runs after this call has returned.
    const auto answer = [&](const QString& button) {
        onNextModal<QMessageBox>([&, button](QMessageBox* box) {
            question = box->text();
            answers.clear();
            for (QAbstractButton* b : box->buttons()) answers << b->text();
            saveScreenshot(*box, QStringLiteral("import_data_file_question"));
            // The click closes the box, so the text, buttons and screenshot are taken first.
            for (QAbstractButton* b : box->buttons())
                if (b->text() == button) b->click();
        });
    };
    answer(QStringLiteral("Cancel"));
    applyCommandLine(*settings, path("results/20241130.LGX"), askImportDataFile);
    // The places searched are the folder of the exchange file, the folder of the last data file
    // and, checked next, the current directory.
    for (const char* place : {"results/auto.stk", "auto.stk"})
        EXPECT_TRUE(question.contains(QString::fromStdString(path(place)))) << place << question.toStdString();
    EXPECT_TRUE(question.contains(QString::fromStdString(std::filesystem::current_path() / "auto.stk")));
    // Sorting keeps the check independent of the order in which the box returns its buttons.
    answers.sort();
    EXPECT_EQ(answers, (QStringList{QStringLiteral("Cancel"), QStringLiteral("Choose..."),
                                    QStringLiteral("Import into soccer.stk")}));
    // Cancelling leaves the last data file as it was and queues no import.
    EXPECT_EQ(settings->readString("Files", "LastDataFile", ""), path("soccer.stk"));
    EXPECT_EQ(settings->readString("Files", "AutoImportFile", ""), "");

    // Into the last data file, then: the program opens it and imports there.
    answer(QStringLiteral("Import into soccer.stk"));
    applyCommandLine(*settings, path("results/20241130.LGX"), askImportDataFile);
    EXPECT_EQ(settings->readString("Files", "LastDataFile", ""), path("soccer.stk"));
    // Nothing is imported yet: the path is only stored, and the import runs when the window opens.
    EXPECT_EQ(settings->readString("Files", "AutoImportFile", ""), path("results/20241130.LGX"));
    bool imported = false;
    onNextModal<ImportRes>([&](ImportRes* summary) {
        summary->command(ImportRes::OkayButton);
        onNextModal<FixtureDlg>([&](FixtureDlg* fixtures) {
            imported = fixtures->fixtureDate() == kMatchDay;
            fixtures->command(FixtureDlg::ReturnButton);
        });
    });
    open();
    // The flag is set while the fixtures dialog is still open, hence the second condition.
    ASSERT_TRUE(waitUntil([&] { return imported && QApplication::activeModalWidget() == nullptr; }));
    EXPECT_EQ(fixtureAt(*db, kMatchDay, 0).homeGoals, 2);
    // Neither the cancelled start nor the import may create the missing file in a place where it
    // was looked for.
    for (const char* place : {"results/auto.stk", "auto.stk"})
        EXPECT_FALSE(std::filesystem::exists(path(place))) << place;
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "auto.stk"));
}
