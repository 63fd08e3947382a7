// The main window's commands, clicked by control id: selectors and their popups, pages, the
// button row, deletes, the statistics window, the copy of the tables, "File" and "Exit".

#include "MainDlgFixture.h"
#include "support/TempDir.h"

#include "ui/define/FileDlg.h"
#include "ui/define/LeagueDlg.h"
#include "ui/exchange/ClipDlg.h"
#include "ui/main/DivisionTableList.h"
#include "ui/main/SelectorPopup.h"
#include "ui/platform/BusyState.h"
#include "ui/widgets/CalendarDlg.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QRadioButton>

#include <fstream>

using namespace goalvane;
using namespace goalvane::test;

namespace {

std::string currentLeagueName(DataOps& db) {
    LeagueRecord league;
    return db.findLeague(db.currentLeague(), &league) >= 0 ? std::string(textOf(league.name)) : std::string();
}

// Leagues "League 01" to "League <count>", the one at index selected current.
void addNumberedLeagues(DataOps& db, int count, std::uint32_t selected) {
    for (int i = 1; i <= count; ++i) defineLeague(db, "League " + std::string(i < 10 ? "0" : "") + std::to_string(i));
    LeagueRecord league;
    db.getLeague(selected, league);
    db.selectLeague(league.id);
}

} // namespace

TEST_F(MainDlgTest, AnEmptyDatabaseShowsNoLeaguesAndAnEmptyTable) {
    MainDlg& window = open();
    EXPECT_EQ(text(MainDlg::LeagueSelector), QStringLiteral("< No Leagues >"));
    EXPECT_EQ(text(MainDlg::DivisionSelector), QStringLiteral("< No Divisions >"));
    EXPECT_EQ(window.teamList()->count(), 0);
    EXPECT_EQ(text(MainDlg::StartDate), QString());
    EXPECT_EQ(text(MainDlg::EndDate), QString());
    for (int c = 0; c < MainDlg::kColumns; ++c) EXPECT_EQ(text(MainDlg::FirstTotal + c), QString()) << c;
    EXPECT_EQ(text(MainDlg::VersionText), QStringLiteral("Version 8.10.06.32"));
    EXPECT_EQ(text(MainDlg::DiagnosticLine), QString());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Goalvane   (SOCCER.STK)"));
    saveScreenshot(window, QStringLiteral("maindlg_empty"));

    // Nothing to delete: each delete says so.
    const struct {
        int id;
        const char* text;
    } deletes[] = {{MainDlg::LeagueDelete, "Error (#3003)|No league is currently selected!"},
                   {MainDlg::DivisionDelete, "Error (#3004)|No division is currently selected!"},
                   {MainDlg::TeamDelete, "Error (#3005)|No team is currently selected!"}};
    for (const auto& d : deletes) {
        QString shown;
        answerNextMessage(QMessageBox::Ok, &shown);
        window.command(d.id);
        EXPECT_EQ(shown, QString::fromLatin1(d.text));
    }
    // No database change, so nothing was written.
    EXPECT_FALSE(std::filesystem::exists(path("soccer.stk")));
}

TEST_F(MainDlgTest, ShowsTheCurrentDivisionOfADemoLeague) {
    writeDataFile([this](DataOps& db) {
        ASSERT_TRUE(std::filesystem::copy_file(shippedMasterConfig(), path("MASTER.CFG")));
        MainTableConfig config;
        std::ifstream(path("MASTER.CFG"), std::ios::binary)
            .read(reinterpret_cast<char*>(&config), sizeof config);
        db.putTableConfig(config);
        buildDemoLeague(db);
        db.setSetting32(SettingOptions, EnablePrediction | EnableScheduling | DisplayZeroes);
    });
    MainDlg& window = open();
    EXPECT_EQ(text(MainDlg::LeagueSelector), QStringLiteral("County League"));
    EXPECT_EQ(text(MainDlg::DivisionSelector), QStringLiteral("Premier Division"));
    EXPECT_EQ(window.teamList()->count(), 12);
    EXPECT_EQ(text(MainDlg::PageNumber), QStringLiteral("1"));
    EXPECT_EQ(text(MainDlg::Legend1), QStringLiteral("League Table"));
    EXPECT_EQ(text(MainDlg::FirstTitle), QStringLiteral("Ply"));
    EXPECT_EQ(text(MainDlg::StartDate), QStringLiteral("August 16, 1997"));
    EXPECT_EQ(text(MainDlg::EndDate), QStringLiteral("September 20, 1997"));
    // Twelve teams, six games each: 72 played in all, 36 matches' goals for and against alike.
    EXPECT_EQ(text(MainDlg::FirstTotal), QStringLiteral("72"));
    EXPECT_EQ(text(MainDlg::FirstTotal + 4), text(MainDlg::FirstTotal + 5));
    EXPECT_EQ(window.promotionRows(), 2);
    EXPECT_EQ(window.firstDemotionRow(), 9);
    saveScreenshot(window, QStringLiteral("maindlg_demo_league"));

    for (int page = 2; page <= 8; ++page) {
        window.command(MainDlg::NextPage);
        saveScreenshot(window, QStringLiteral("maindlg_demo_page%1").arg(page));
    }
}

TEST_F(MainDlgTest, LeaguePopupOf45LeaguesHasColumnsOf20) {
    writeDataFile([](DataOps& db) { addNumberedLeagues(db, 45, 22); });
    MainDlg& window = open();
    EXPECT_EQ(text(MainDlg::LeagueSelector), QStringLiteral("League 23"));

    int items = 0, columns = 0, checked = -1;
    std::vector<QPoint> cells;
    onNextPopup([&](QMenu* menu) {
        auto* popup = qobject_cast<SelectorPopup*>(menu);
        ASSERT_NE(popup, nullptr);
        items = popup->itemCount();
        columns = popup->columnCount();
        for (int i = 0; i < items; ++i) {
            cells.push_back(popup->cellOf(i));
            if (popup->item(i)->isChecked()) checked = checked == -1 ? i : -2;
        }
        saveScreenshot(*popup, QStringLiteral("maindlg_league_popup_45"));
        controlOf<SelectorPopupItem>(*popup, 1041)->click();
    });
    window.command(MainDlg::LeagueSelector);

    EXPECT_EQ(items, 45);
    EXPECT_EQ(columns, 3);
    ASSERT_EQ(cells.size(), 45u);
    EXPECT_EQ(cells[0], QPoint(0, 0));
    EXPECT_EQ(cells[19], QPoint(0, 19));
    EXPECT_EQ(cells[20], QPoint(1, 0));
    EXPECT_EQ(cells[39], QPoint(1, 19));
    EXPECT_EQ(cells[40], QPoint(2, 0));
    EXPECT_EQ(cells[44], QPoint(2, 4));
    EXPECT_EQ(checked, 22);
    EXPECT_EQ(currentLeagueName(*db), "League 41");
    EXPECT_EQ(text(MainDlg::LeagueSelector), QStringLiteral("League 41"));
}

// By the keyboard alone: Tab shows the focus on the League selector, Return opens its popup,
// whose arrows move down the names and across the columns, and Return picks; Return on a focused
// button presses it, and in the dialog it opens Return is that dialog's default again.
TEST_F(MainDlgTest, TheSelectorsAndButtonsWorkByKeys) {
    writeDataFile([](DataOps& db) { addNumberedLeagues(db, 25, 2); });
    MainDlg& window = open();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto key = [](int k) { // to the focused control, or to the window while none has the focus
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        ASSERT_TRUE(target);
        QTest::keyClick(target, Qt::Key(k));
    };
    const auto tabTo = [&](QWidget* target) {
        for (int k = 0; k < 40 && !target->hasFocus(); ++k) key(Qt::Key_Tab);
        return target->hasFocus();
    };
    QWidget* selector = control(MainDlg::LeagueSelector);
    ASSERT_TRUE(tabTo(selector));
    const QImage face = selector->grab().toImage();
    bool black = false, white = false;
    for (int x = 3; x < face.width() - 3; ++x) {
        black = black || pixelAt(face, x, 2) == QColor(Qt::black);
        white = white || pixelAt(face, x, 2) == QColor(Qt::white);
    }
    EXPECT_TRUE(black && white); // the dotted focus frame inside the selector's own frame
    saveScreenshot(window, QStringLiteral("maindlg_league_selector_focus"));

    int first = -1, moved = -1;
    onNextPopup([&](QMenu* menu) {
        auto* popup = qobject_cast<SelectorPopup*>(menu);
        ASSERT_NE(popup, nullptr);
        first = popup->currentItem();
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Right); // a column across: 20 names on
        QTest::keyClick(popup, Qt::Key_Right); // none further: stays
        moved = popup->currentItem();
        saveScreenshot(*popup, QStringLiteral("maindlg_league_popup_by_keys"));
        QTest::keyClick(popup, Qt::Key_Return);
    });
    key(Qt::Key_Return);
    EXPECT_EQ(first, 2); // the current league
    EXPECT_EQ(moved, 23);
    EXPECT_EQ(currentLeagueName(*db), "League 24");

    window.activateWindow(); // the window system's part when the popup closes
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The focus is back on the selector that opened the popup: Space opens it again, and a Tab
    // goes on from it.
    EXPECT_TRUE(waitUntil([selector] { return selector->hasFocus(); }));
    bool again = false;
    onNextPopup([&again](QMenu* menu) {
        again = true;
        menu->close();
    });
    key(Qt::Key_Space);
    EXPECT_TRUE(again);
    EXPECT_EQ(window.focusWidget(), selector);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(waitUntil([selector] { return selector->hasFocus(); }));
    QWidget* next = selector->nextInFocusChain();
    while (next->focusPolicy() == Qt::NoFocus || !next->isVisible()) next = next->nextInFocusChain();
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next);
    ASSERT_TRUE(tabTo(control(MainDlg::LeagueEdit)));
    bool edited = false;
    onNextModal<LeagueDlg>([&](LeagueDlg* league) {
        EXPECT_TRUE(waitUntil([league] {
            return QApplication::focusWidget() && QApplication::focusWidget()->window() == league;
        }));
        key(Qt::Key_Return); // its "OK", wherever the focus is
        edited = !league->isVisible() && league->result() == 1;
        if (league->isVisible()) league->done(2);
    });
    key(Qt::Key_Return);
    EXPECT_TRUE(edited);
}

TEST_F(MainDlgTest, APopupLeftWithoutAChoiceChangesNothing) {
    writeDataFile([](DataOps& db) {
        defineLeague(db, "Alpha");
        defineLeague(db, "Beta");
        defineDivision(db, "North");
        defineDivision(db, "South");
    });
    MainDlg& window = open();
    EXPECT_EQ(text(MainDlg::DivisionSelector), QStringLiteral("South"));
    onNextPopup([](QMenu* menu) { menu->close(); });
    window.command(MainDlg::DivisionSelector);
    EXPECT_EQ(text(MainDlg::DivisionSelector), QStringLiteral("South"));

    onNextPopup([](QMenu* menu) { controlOf<SelectorPopupItem>(*menu, 1001)->click(); });
    window.command(MainDlg::DivisionSelector);
    EXPECT_EQ(text(MainDlg::DivisionSelector), QStringLiteral("North"));
}

TEST_F(MainDlgTest, PagesWrapAroundAndAreSavedWithTheDataFileAtTheEnd) {
    writeDataFile([](DataOps& db) {
        MainTableConfig config;
        db.getTableConfig(config);
        config.currentPage = 7;
        for (int p = 0; p < 8; ++p) setText(config.legend1[p], "Legend of page " + std::to_string(p + 1));
        db.putTableConfig(config);
        defineLeague(db, "League");
    });
    MainDlg& window = open();
    EXPECT_EQ(text(MainDlg::PageNumber), QStringLiteral("8"));
    window.command(MainDlg::NextPage);
    EXPECT_EQ(text(MainDlg::PageNumber), QStringLiteral("1"));
    EXPECT_EQ(text(MainDlg::Legend1), QStringLiteral("Legend of page 1"));
    window.command(MainDlg::PreviousPage);
    EXPECT_EQ(text(MainDlg::PageNumber), QStringLiteral("8"));
    window.command(MainDlg::PreviousPage);
    EXPECT_EQ(text(MainDlg::PageNumber), QStringLiteral("7"));
    EXPECT_EQ(text(MainDlg::Legend1), QStringLiteral("Legend of page 7"));

    // The page is a selection: the file keeps the one it had until the end.
    DataOps before(nullptr);
    ASSERT_TRUE(before.load(path("soccer.stk")));
    EXPECT_EQ(before.settings().table.currentPage, 7);
    window.command(MainDlg::ExitButton);
    DataOps reloaded(nullptr);
    ASSERT_TRUE(reloaded.load(path("soccer.stk")));
    EXPECT_EQ(reloaded.settings().table.currentPage, 6);
}

TEST_F(MainDlgTest, ButtonsBetweenExitAndHelpSpreadOverTheSameWidth) {
    writeDataFile([](DataOps& db) { db.setSetting32(SettingOptions, EnablePrediction | EnableScheduling); });
    MainDlg& window = open();
    const int xExit = button(MainDlg::ExitButton)->x();
    const int xHelp = button(MainDlg::HelpButton)->x();
    const int y = button(MainDlg::ExitButton)->y();
    ASSERT_GT(xHelp, xExit);
    for (int k = 1; k <= 6; ++k) {
        QWidget* b = button(MainDlg::ExitButton + k);
        EXPECT_TRUE(b->isVisible()) << k;
        EXPECT_EQ(b->x(), xExit + k * ((xHelp - xExit) / 7)) << k;
        EXPECT_EQ(b->y(), y) << k;
    }
    saveScreenshot(window, QStringLiteral("maindlg_eight_buttons"));

    setOptions(0);
    EXPECT_EQ(button(MainDlg::ExitButton)->x(), xExit);
    EXPECT_EQ(button(MainDlg::HelpButton)->x(), xHelp);
    EXPECT_FALSE(button(MainDlg::ScheduleButton)->isVisible());
    EXPECT_FALSE(button(MainDlg::PredictButton)->isVisible());
    const int spread[] = {MainDlg::FileButton, MainDlg::FixturesButton, MainDlg::SummaryButton,
                          MainDlg::PrintButton};
    for (int k = 1; k <= 4; ++k) {
        QWidget* b = button(spread[k - 1]);
        EXPECT_TRUE(b->isVisible()) << k;
        EXPECT_EQ(b->x(), xExit + k * ((xHelp - xExit) / 5)) << k;
        EXPECT_EQ(b->y(), y) << k;
    }
    saveScreenshot(window, QStringLiteral("maindlg_six_buttons"));

    setOptions(EnablePrediction);
    EXPECT_FALSE(button(MainDlg::ScheduleButton)->isVisible());
    EXPECT_EQ(button(MainDlg::PredictButton)->x(), xExit + 4 * ((xHelp - xExit) / 6));
}

TEST_F(MainDlgTest, RoundRadiosShowOnlyForSeparateRounds) {
    MainDlg& window = open();
    const auto radiosShown = [this] {
        int shown = 0;
        for (int r = 0; r < MainDlg::kRounds; ++r)
            shown += control(MainDlg::FirstRoundRadio + r)->isVisible();
        return shown;
    };
    EXPECT_EQ(radiosShown(), 0);
    setOptions(MultiRound);
    EXPECT_EQ(radiosShown(), 8);
    setOptions(MultiRound | CombineRounds);
    EXPECT_EQ(radiosShown(), 0);

    setOptions(MultiRound);
    window.command(MainDlg::FirstRoundRadio + 2);
    EXPECT_EQ(db->currentRound(), 2);
    EXPECT_TRUE(controlOf<QRadioButton>(window, MainDlg::FirstRoundRadio + 2)->isChecked());
    saveScreenshot(window, QStringLiteral("maindlg_rounds"));
}

TEST_F(MainDlgTest, DeletingTheLeagueAsksAndTheFirstRemainingLeagueBecomesCurrent) {
    writeDataFile([](DataOps& db) {
        defineLeague(db, "Alpha");
        defineLeague(db, "Beta");
    });
    MainDlg& window = open();
    EXPECT_EQ(text(MainDlg::LeagueSelector), QStringLiteral("Beta"));

    QString asked;
    answerNextMessage(QMessageBox::No, &asked);
    window.command(MainDlg::LeagueDelete);
    EXPECT_EQ(asked,
              QStringLiteral("Confirm (#1005)|Confirm you wish to DELETE the currently selected league?"));
    EXPECT_EQ(db->leagueCount(), 2u);

    answerNextMessage(QMessageBox::Yes);
    window.command(MainDlg::LeagueDelete);
    EXPECT_EQ(db->leagueCount(), 1u);
    EXPECT_EQ(text(MainDlg::LeagueSelector), QStringLiteral("Alpha"));
    EXPECT_EQ(currentLeagueName(*db), "Alpha");
}

TEST_F(MainDlgTest, DeletingADivisionAsksFirst) {
    writeDataFile([](DataOps& db) {
        defineLeague(db, "League");
        defineDivision(db, "North");
        defineDivision(db, "South");
    });
    MainDlg& window = open();
    QString asked;
    answerNextMessage(QMessageBox::Yes, &asked);
    window.command(MainDlg::DivisionDelete);
    EXPECT_EQ(asked,
              QStringLiteral("Confirm (#1006)|Confirm you wish to DELETE the currently selected division?"));
    EXPECT_EQ(db->divisionCount(), 1u);
    EXPECT_EQ(text(MainDlg::DivisionSelector), QStringLiteral("North"));
}

TEST_F(MainDlgTest, DeletingATeamTakesItsHomeFieldAndKeepsTheRowSelected) {
    std::uint32_t fieldId = 0;
    writeDataFile([&fieldId](DataOps& db) {
        defineLeague(db, "League");
        const DivisionRecord division = defineDivision(db, "Division");
        std::vector<std::uint32_t> ids;
        for (const char* name : {"Albion", "Borough", "City", "Dynamo"}) ids.push_back(defineTeam(db, division, name));
        for (const auto& [day, home, away] : {std::tuple{16, 1, 0}, std::tuple{23, 2, 1}}) {
            FixtureRecord fixture{}; // not played: the table stays in name order
            fixture.sequence = kSequenceLast;
            fixture.homeTeam = ids[home];
            fixture.awayTeam = ids[away];
            ASSERT_TRUE(db.saveFixture(packDate(1997, 8, day), fixture));
        }
        FieldRecord field{};
        field.divisionId = division.id;
        setText(field.name, "Borough Park");
        field.flags = FieldHomeOfTeam;
        ASSERT_TRUE(db.saveField(field));
        fieldId = field.id;
        TeamRecord team;
        const std::int32_t at = 1;
        ASSERT_TRUE(db.getTeam(at, team));
        team.homeField = field.id;
        ASSERT_TRUE(db.saveTeam(team));
    });
    MainDlg& window = open();
    ASSERT_EQ(window.teamList()->count(), 4);
    window.teamList()->setCurrentRow(1);
    window.rowPicked(1);

    QString detail;
    onNextModal<QMessageBox>([&detail](QMessageBox* box) {
        detail = box->informativeText();
        box->button(QMessageBox::No)->click();
    });
    window.command(MainDlg::TeamDelete);
    EXPECT_EQ(db->teamCount(), 4u);
    // It names the team and its fixtures.
    EXPECT_TRUE(detail.startsWith(QStringLiteral("Borough plays in 2 fixture(s)"))) << detail.toStdString();

    QString asked;
    answerNextMessage(QMessageBox::Yes, &asked);
    window.command(MainDlg::TeamDelete);
    EXPECT_EQ(asked,
              QStringLiteral("Confirm (#1007)|Confirm you wish to DELETE the currently selected team?"));
    EXPECT_EQ(db->teamCount(), 3u);
    EXPECT_EQ(db->findField(fieldId), -1);
    EXPECT_EQ(window.teamList()->currentRow(), 1);
    TeamRecord current;
    ASSERT_TRUE(db->findTeam(db->currentTeam(), current));
    EXPECT_EQ(textOf(current.name), "City");
}

TEST_F(MainDlgTest, TheDateLabelsOpenTheCalendarAndMoveTheStatisticsWindow) {
    writeDataFile(buildDemoLeague);
    MainDlg& window = open();
    QWidget* start = control(MainDlg::StartDate);

    PackedDate shownMonth = 0;
    onNextModal<CalendarDlg>([&](CalendarDlg* calendar) {
        shownMonth = calendar->month().dates[10];
        const auto& dates = calendar->month().dates;
        const int cell = int(std::find(dates.begin(), dates.end(), packDate(1997, 8, 30)) - dates.begin());
        saveScreenshot(*calendar, QStringLiteral("maindlg_calendar_from_start_label"));
        controlOf<QAbstractButton>(*calendar, CalendarDlg::FirstDayCell + cell)->click();
    });
    QTest::mouseClick(start, Qt::LeftButton, {}, start->rect().center());
    EXPECT_EQ(shownMonth >> 8, packDate(1997, 8, 1) >> 8); // the month of the first match day
    EXPECT_EQ(text(MainDlg::StartDate), QStringLiteral("August 30, 1997"));
    EXPECT_EQ(windowStart(*db), packDate(1997, 8, 30));
    EXPECT_EQ(text(MainDlg::FirstTotal), QStringLiteral("48")); // four of six weeks counted

    onNextModal<CalendarDlg>([](CalendarDlg* calendar) { calendar->command(CalendarDlg::CancelButton); });
    QWidget* end = control(MainDlg::EndDate);
    QTest::mouseClick(end, Qt::LeftButton, {}, end->rect().center());
    EXPECT_EQ(text(MainDlg::EndDate), QStringLiteral("September 20, 1997"));
    EXPECT_EQ(window.teamList()->count(), 12);
}

TEST_F(MainDlgTest, ClicksOnTheSurfaceAreIgnoredWhileACommandRuns) {
    writeDataFile(buildDemoLeague);
    MainDlg& window = open();
    // A click that opened the calendar or the copy dialog would wait in it until this closes it.
    EXPECT_FALSE(opensModalDialog([&] {
        BusyState busy(&window);
        window.surfaceClick(control(MainDlg::StartDate)->geometry().center());
        window.surfaceClick(control(MainDlg::VersionText)->geometry().center());
    }));
}

TEST_F(MainDlgTest, AClickOnTheSurfaceCopiesTheDivisionTables) {
    writeDataFile(buildDemoLeague);
    MainDlg& window = open();
    QGuiApplication::clipboard()->clear();
    onNextModal<ClipDlg>([](ClipDlg* clip) {
        controlOf<QCheckBox>(*clip, ClipDlg::ClipboardBox)->setChecked(true);
        controlOf<QCheckBox>(*clip, ClipDlg::FileBox)->setChecked(false);
        saveScreenshot(*clip, QStringLiteral("maindlg_copy_dialog"));
        clip->command(ClipDlg::ContinueButton);
    });
    const QPoint surface = control(MainDlg::VersionText)->geometry().center();
    QTest::mouseClick(&window, Qt::LeftButton, {}, surface);
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.contains(QStringLiteral("Division: Premier Division"))) << copied.toStdString();
    EXPECT_TRUE(copied.contains(QStringLiteral("Division: First Division")));
    EXPECT_TRUE(copied.contains(QStringLiteral("Ashford Town")));
}

TEST_F(MainDlgTest, APressAControlPassesOnIsNoSurfaceClick) {
    writeDataFile(buildDemoLeague);
    open();
    // Buttons leave a right click alone; the window gets it, but not from its surface.
    for (const int id : {int(MainDlg::FixturesButton), int(MainDlg::PreviousPage), int(MainDlg::Logo)}) {
        ASSERT_TRUE(control(id)->isVisible()) << id;
        EXPECT_FALSE(opensModalDialog([&] { QTest::mouseClick(control(id), Qt::RightButton); })) << id;
    }
    // Static text lets a click through to the surface.
    EXPECT_TRUE(opensModalDialog([&] { QTest::mouseClick(control(MainDlg::VersionText), Qt::RightButton); }));
}

TEST_F(MainDlgTest, FileLoadOfADamagedFileKeepsTheDatabaseAndTheFile) {
    writeDataFile(buildDemoLeague);
    const std::string damaged = path("damaged.stk");
    std::ofstream(damaged, std::ios::binary) << "not a data file at all";
    const std::string before = test::readFile(damaged);
    MainDlg& window = open();

    QString told;
    onNextModal<FileDlg>([&](FileDlg* files) {
        chooseInNextFileDialog(damaged);
        files->command(FileDlg::LoadButton);
    });
    questions.onNotLoaded = [&told](const QString& text) { told = text; };
    window.command(MainDlg::FileButton);
    EXPECT_TRUE(told.contains(QStringLiteral("could not be read"))) << told.toStdString();
    EXPECT_EQ(test::readFile(damaged), before);
    EXPECT_EQ(text(MainDlg::LeagueSelector), QStringLiteral("County League"));
    EXPECT_EQ(settings->readString("Files", "LastDataFile", ""), path("soccer.stk"));
}

TEST_F(MainDlgTest, FileSavesUnderAnotherNameAndLoadsItBack) {
    writeDataFile(buildDemoLeague);
    MainDlg& window = open();
    onNextModal<FileDlg>([&](FileDlg* files) {
        chooseInNextFileDialog(path("copy"));
        files->command(FileDlg::SaveButton);
    });
    window.command(MainDlg::FileButton);
    EXPECT_EQ(settings->readString("Files", "LastDataFile", ""), path("copy.stk"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Goalvane   (COPY.STK)"));

    DataOps copy(nullptr);
    ASSERT_TRUE(copy.load(path("copy.stk")));
    EXPECT_EQ(copy.leagueCount(), 1u);

    // Loading the first file again makes it the data file.
    onNextModal<FileDlg>([&](FileDlg* files) {
        chooseInNextFileDialog(path("soccer.stk"));
        files->command(FileDlg::LoadButton);
    });
    window.command(MainDlg::FileButton);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Goalvane   (SOCCER.STK)"));
}

TEST_F(MainDlgTest, ExitSavesAModifiedDatabaseAndCloses) {
    writeDataFile([](DataOps& db) { defineLeague(db, "League"); });
    MainDlg& window = open();
    db->setColour(ColourPromote, 0x123456);
    window.command(MainDlg::ExitButton);
    EXPECT_FALSE(window.isVisible());
    DataOps reloaded(nullptr);
    ASSERT_TRUE(reloaded.load(path("soccer.stk")));
    EXPECT_EQ(reloaded.getColour(ColourPromote), 0x123456u);
}

TEST_F(MainDlgTest, ClosingTheWindowAlsoSavesAModifiedDatabase) {
    writeDataFile([](DataOps& db) { defineLeague(db, "League"); });
    MainDlg& window = open();
    db->setColour(ColourDemote, 0x654321);
    window.close();
    EXPECT_FALSE(window.isVisible());
    DataOps reloaded(nullptr);
    ASSERT_TRUE(reloaded.load(path("soccer.stk")));
    EXPECT_EQ(reloaded.getColour(ColourDemote), 0x654321u);
}

// The main window's place and size are kept as the program ends and taken back at the next
// start; a size below the layout's first one is not.
TEST_F(MainDlgTest, ThePlaceAndSizeAreTakenBackAtTheNextStart) {
    writeDataFile([](DataOps&) {});
    MainDlg& first = open();
    const QSize opened = first.size();
    const QSize grown = opened + QSize(40, 30); // the test screen is 800 pixels wide
    first.resize(grown);
    first.move(10, 20);
    const QPoint at = first.pos();
    first.command(MainDlg::ExitButton);
    EXPECT_EQ(settings->readInt("Window", "Width", 0), grown.width());

    MainDlg& again = open();
    EXPECT_EQ(again.size(), grown);
    EXPECT_EQ(again.pos(), at);
    EXPECT_EQ(again.minimumSize(), opened); // grows from the layout's size, never below it
    again.command(MainDlg::ExitButton);

    settings->writeInt("Window", "Width", 10);
    settings->writeInt("Window", "Height", 10);
    EXPECT_EQ(open().size(), opened);
}
