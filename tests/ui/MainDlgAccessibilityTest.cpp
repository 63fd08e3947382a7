// The division table, the selectors and the logo as a screen reader reads them.

#include "AccessibleTree.h"
#include "MainDlgFixture.h"
#include "StatsDlgSeason.h"

#include "ui/platform/AnsiText.h"
#include "ui/widgets/OwnerDrawList.h"

#include <algorithm>

using namespace goalvane;
using namespace goalvane::test;

TEST_F(MainDlgTest, AScreenReaderHearsEveryTeamWithItsPointsAndEachSelectorByWhatItSelects) {
    runCli({QStringLiteral("demo"), QString::fromStdString(path("soccer.stk"))});
    MainDlg& window = open();
    DivisionRecord division{};
    ASSERT_GE(db->findDivision(db->currentDivision(), &division), 0);
    ASSERT_EQ(textOf(division.name), "Premier Division");

    const QStringList rows = accessibleRowNames(*controlOf<OwnerDrawList>(window, MainDlg::TeamList));
    ASSERT_EQ(rows.size(), 16);
    TeamRecord team;
    for (bool more = db->getFirstTeam(team); more; more = db->getNextTeam(team)) {
        const QString name = fromAnsi(textOf(team.name));
        const int points = (team.current.home.teamPoints + team.current.away.teamPoints) / 10;
        const QString heard = QStringLiteral(", %1, Games Played %2, ").arg(name).arg(
            team.current.home.played + team.current.away.played);
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const QString& row) {
            return row.contains(heard) && (row + QStringLiteral(", ")).contains(QStringLiteral(", Team Points %1, ").arg(points));
        })) << name.toStdString();
    }
    // The demo's first page has the home and away team points too, each under its side.
    EXPECT_TRUE(rows[0].contains(QStringLiteral(", Home Team Points "))) << rows[0].toStdString();
    EXPECT_TRUE(rows[0].contains(QStringLiteral(", Away Team Points "))) << rows[0].toStdString();
    // In table order, with the band a row is in (one promotion place, two demotion places).
    for (int row = 0; row < rows.size(); ++row)
        EXPECT_TRUE(rows[row].startsWith(QStringLiteral("%1, ").arg(row + 1))) << rows[row].toStdString();
    EXPECT_TRUE(rows[0].endsWith(QStringLiteral(", promotion place")));
    EXPECT_FALSE(rows[1].contains(QStringLiteral(" place")));
    EXPECT_TRUE(rows[14].endsWith(QStringLiteral(", demotion place")));
    EXPECT_TRUE(rows[15].endsWith(QStringLiteral(", demotion place")));

    const QStringList names = accessibleNames(window);
    expectDrawnTextsHeard(window);
    for (const char* name : {"League: Demo County League", "Division: Premier Division", "Application Options",
                             "Division table"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
}

TEST_F(MainDlgTest, AScreenReaderIsToldTheRowTheSelectionMovesToByKeysAndClicks) {
    writeDataFile(buildDemoLeague);
    MainDlg& window = open();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* list = controlOf<OwnerDrawList>(window, MainDlg::TeamList);
    list->setFocus();
    list->setCurrentRow(0);
    const QStringList rows = accessibleRowNames(*list);
    ASSERT_GE(rows.size(), 4);

    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_TRUE(waitUntil([&] { return accessibleFocusedRow(*list) == rows[1]; }));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(3)).center());
    EXPECT_TRUE(waitUntil([&] { return accessibleFocusedRow(*list) == rows[3]; }));
    EXPECT_TRUE(rows[3].startsWith(QStringLiteral("4, ")));
}
