// The fixtures dialog in the running program: a result entered there reaches the main window's
// table, and a start on an exchange file imports it into the data file the file names.

#include "FixtureLeague.h"

#include "ui/app/CommandLine.h"
#include "ui/exchange/ImportRes.h"
#include "ui/fixtures/FixtureDlg.h"
#include "ui/main/DivisionTableList.h"

#include <fstream>

using namespace goalvane;
using namespace goalvane::test;

namespace {

std::uint32_t topTeam(MainDlg& window) {
    return static_cast<std::uint32_t>(window.teamList()->rowData(0));
}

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
        addFixture(data, kMatchDay, league.teams[3], league.teams[0]); // Dunmore United - Ashford Town
    });
    open();
    EXPECT_EQ(topTeam(*dlg), league.teams[0]); // nothing played: by name

    onNextModal<CalendarDlg>([&](CalendarDlg* calendar) {
        pickInCalendar(*calendar, kMatchDay);
        onNextModal<FixtureDlg>([&](FixtureDlg* fixtures) {
            QWidget* viewport = fixtures->fixtureList()->viewport();
            const QRect row = fixtures->fixtureList()->visualItemRect(fixtures->fixtureList()->item(0));
            QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(row.left() + 60, row.top() + 8)); // played
            for (int goal = 0; goal < 2; ++goal)
                QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(row.left() + 234, row.top() + 8));
            saveScreenshot(*fixtures, QStringLiteral("fixtures_result_entered"));
            QTest::mouseClick(controlOf(*fixtures, FixtureDlg::ReturnButton), Qt::LeftButton);
        });
    });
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

TEST_F(MainDlgTest, StartedOnAnExchangeFileTheProgramImportsItIntoTheDataFileItNames) {
    FixtureLeague league;
    writeDataFile(
        [&league](DataOps& data) {
            league = buildFixtureLeague(data);
            addFixture(data, kMatchDay, league.teams[3], league.teams[0]);
            addFixture(data, kMatchDay, league.teams[1], league.teams[2]);
        },
        "CUP.STK");
    std::ofstream(path("cup.lgx"), std::ios::binary)
        << "FILE(CUP.STK)\r\n"
           "1997.08.16.00:Dunmore United:2:0:Ashford Town:1:::::0\r\n"
           "1997.08.16.00:Bramley Athletic:1:1:Castleton Rovers:1:::::0\r\n";
    applyCommandLine(*settings, path("cup.lgx"));
    ASSERT_EQ(settings->readString("Files", "LastDataFile", ""), path("CUP.STK"));

    QString figures;
    bool fixturesShown = false;
    onNextModal<ImportRes>([&](ImportRes* summary) {
        figures = controlOf<QLabel>(*summary, ImportRes::UpdatedRecords)->text();
        summary->command(ImportRes::OkayButton);
        onNextModal<FixtureDlg>([&](FixtureDlg* fixtures) {
            fixturesShown = fixtures->fixtureList()->count() == 0; // today's date, no calendar
            fixtures->command(FixtureDlg::ReturnButton);
        });
    });
    open();
    ASSERT_TRUE(waitUntil([&] { return fixturesShown && QApplication::activeModalWidget() == nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return topTeam(*dlg) == league.teams[3]; }));

    EXPECT_EQ(figures, QStringLiteral("2"));
    EXPECT_EQ(settings->readString("Files", "AutoImportFile", "x"), "");
    EXPECT_EQ(statisticsOf(*db, league.teams[1]).home.drawn11, 1);
    saveScreenshot(*dlg, QStringLiteral("main_after_automatic_import"));

    DataOps saved(nullptr); // the results are in the data file the exchange file named
    ASSERT_TRUE(saved.load(path("CUP.STK")));
    LeagueRecord first;
    ASSERT_TRUE(saved.getFirstLeague(first));
    saved.selectLeague(first.id);
    EXPECT_EQ(fixtureAt(saved, kMatchDay, 0).status, 1);
    EXPECT_EQ(fixtureAt(saved, kMatchDay, 0).homeGoals, 2);
}
