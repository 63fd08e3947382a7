// What the keyboard does in the dialogs: the name of a record opens selected, so typing replaces
// it, and Enter presses a dialog's "Return" ("OK", "Accept"); and every such dialog keeps the size
// it opens at, the full-size ones the main window's.

#include "MainDlgFixture.h"
#include "support/TempDir.h"

#include "ui/define/DivisionDlg.h"
#include "ui/define/LeagueDlg.h"
#include "ui/define/TeamDlg.h"
#include "ui/exchange/ClipDlg.h"
#include "ui/exchange/ExchangeDlg.h"
#include "ui/exchange/ImportDlg.h"
#include "ui/fixtures/FixtureDlg.h"
#include "ui/fixtures/MatchRvwDlg.h"
#include "ui/fixtures/TeamRvwDlg.h"
#include "ui/main/ConfigDlg.h"
#include "ui/main/SysOptDlg.h"
#include "ui/platform/ControlId.h"
#include "ui/predict/BacktestDlg.h"
#include "ui/predict/GraphDlg.h"
#include "ui/predict/PermCfgDlg.h"
#include "ui/predict/PredCfgDlg.h"
#include "ui/predict/PredDlg.h"
#include "ui/predict/StatsDlg.h"
#include "ui/schedule/SchedDlg.h"
#include "ui/widgets/CalendarDlg.h"
#include "ui/widgets/FocusFrame.h"

#include <QPushButton>

#ifndef GOALVANE_SCHEDULE_PATTERN_FILE
#error "GOALVANE_SCHEDULE_PATTERN_FILE names the built pattern table"
#endif

using namespace goalvane;
using namespace goalvane::test;

namespace {

class DialogKeysTest : public ::testing::Test {
protected:
    DialogKeysTest() : settings(dir.path().toStdString() + "/gvane32.ini") {
        defineLeague(db, "County League");
        division = defineDivision(db, "Premier Division");
    }

    // Opens dialog, types text into the name edit nameId as a user would and presses Enter;
    // the dialog's result.
    static int typeNameAndEnter(QDialog& dialog, int nameId, const QString& text) {
        int result = -1;
        QTimer::singleShot(0, &dialog, [&] {
            auto* name = controlOf<QLineEdit>(dialog, nameId);
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            EXPECT_EQ(name->selectedText(), name->text()); // the whole name is selected
            EXPECT_TRUE(name->hasFocus());
            QTest::keyClicks(name, text);
            saveScreenshot(dialog, dialog.objectName() + QStringLiteral("_name_typed"));
            QTest::keyClick(name, Qt::Key_Return);
            if (dialog.isVisible()) dialog.done(-1); // Enter did nothing
        });
        result = dialog.exec();
        return result;
    }

    QTemporaryDir dir;
    SettingsFile settings;
    DataOps db;
    DivisionRecord division;
};

} // namespace

TEST_F(DialogKeysTest, ANewRecordsNameIsReplacedByTypingAndEnterReturns) {
    LeagueRecord league{};
    setText(league.name, "<< New League >>>");
    LeagueDlg leagueDlg(league, false, nullptr);
    EXPECT_EQ(typeNameAndEnter(leagueDlg, LeagueDlg::NameEdit, QStringLiteral("Valley League")), 1);
    EXPECT_EQ(textOf(league.name), "Valley League");

    DivisionRecord newDivision{};
    setText(newDivision.name, "<< New Division >>>");
    DivisionDlg divisionDlg(db, newDivision, nullptr);
    answerNextMessage(QMessageBox::Yes); // sorted by name only: that is what is meant
    EXPECT_EQ(typeNameAndEnter(divisionDlg, DivisionDlg::NameEdit, QStringLiteral("Second Division")), 1);
    EXPECT_EQ(textOf(newDivision.name), "Second Division");

    TeamRecord team{};
    setText(team.name, "<< New Team >>>");
    team.divisionId = division.id;
    TeamDlg teamDlg(db, team, nullptr);
    EXPECT_EQ(typeNameAndEnter(teamDlg, TeamDlg::NameEdit, QStringLiteral("Kestrel Rovers")), 1);
    EXPECT_EQ(textOf(team.name), "Kestrel Rovers");
}

namespace {

// How large a dialog opens.
enum class Size {
    Own,      // its own template size
    Main,     // the main window's size
    MainOrMore // the main window's size, or more where its layout needs more room
};

// What a dialog showed while it was open.
struct Opened {
    QStringList defaults; // the object names of its default buttons
    bool fixedSize = false;
    bool grows = false; // from the size it opened at, never smaller
    QSize size;
};

// The demo league in the main window, with the schedule pattern file beside the program.
class DialogsOpenedTest : public MainDlgTest {
protected:
    DialogsOpenedTest() {
        test::writeFile(path("SCHEDULE.SCH"), test::readFile(GOALVANE_SCHEDULE_PATTERN_FILE));
        writeDataFile([](DataOps& data) { buildDemoLeague(data); });
        open();
    }

    // Runs dialog as the program does and, once it is on screen and ready() holds, records what
    // it shows; then closes it.
    template <class Dialog> Opened openAndClose(Dialog& dialog, const std::function<bool()>& ready = {}) {
        Opened seen;
        QTimer::singleShot(0, &dialog, [&] {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            if (ready) { EXPECT_TRUE(waitUntil(ready)) << dialog.objectName().toStdString(); }
            for (QPushButton* button : dialog.template findChildren<QPushButton*>())
                if (button->isDefault()) seen.defaults.append(button->objectName());
            seen.fixedSize = dialog.minimumSize() == dialog.maximumSize();
            seen.grows = dialog.minimumSize() == dialog.size() && dialog.maximumSize().width() > dialog.width() &&
                         dialog.maximumSize().height() > dialog.height();
            seen.size = dialog.size();
            saveScreenshot(dialog, QStringLiteral("opened_") + dialog.objectName());
            dialog.done(2);
        });
        dialog.run();
        return seen;
    }

    // For a dialog that asks for a date as it opens: the calendar is cancelled; whether it was.
    static std::function<bool()> cancelTheCalendar() {
        auto cancelled = std::make_shared<bool>(false);
        onNextModal<CalendarDlg>([cancelled](CalendarDlg* calendar) {
            calendar->command(CalendarDlg::CancelButton);
            *cancelled = true;
        });
        return [cancelled] { return *cancelled; };
    }
};

const PoolsPoints kPoolsPoints{15, 20, 30, 30, 30};
constexpr PackedDate kPlayed = packDate(1997, 8, 16);

} // namespace

// Each dialog with a "Return" ("OK", "Accept", "Continue", "Import"), opened as the program
// opens it: Enter presses that button, and the window keeps the size it opened at, or, for the
// full-size windows of lists and tables, may grow from it.
TEST_F(DialogsOpenedTest, EachDialogsReturnIsItsDefaultAndItsSizeIsFixedOrGrows) {
    QWidget* owner = dlg.get();
    MainTableConfig config{};
    db->getTableConfig(config);
    DivisionRecord division{};
    db->findDivision(db->currentDivision(), &division);
    FixtureRecord fixture{};
    ASSERT_TRUE(db->getFixture(kPlayed, 0, fixture));
    PermRecord perm{};
    CopySettingsRecord copy{};
    copy.firstPage = 1;
    copy.lastPage = 999;
    const struct {
        const char* dialog;
        std::function<Opened()> open;
        int button;
        Size size;
        bool grows = false;
    } cases[] = {
        {"SysOptDlg", [&] { SysOptDlg d(*db, *settings, owner); return openAndClose(d); }, SysOptDlg::OkButton,
         Size::Main},
        {"ConfigDlg", [&] { ConfigDlg d(config, *settings, false, owner); return openAndClose(d); },
         ConfigDlg::AcceptButton, Size::MainOrMore},
        {"FixtureDlg",
         [&] {
             FixtureDlg d(*db, *settings, owner);
             return openAndClose(d, cancelTheCalendar());
         },
         FixtureDlg::ReturnButton, Size::Main, true},
        {"DivisionDlg", [&] { DivisionDlg d(*db, division, owner); return openAndClose(d); },
         DivisionDlg::ReturnButton, Size::Own},
        {"SchedDlg",
         [&] {
             SchedDlg d(*db, *settings, owner);
             return openAndClose(d, [&d] { return controlOf(d, SchedDlg::ReturnButton)->isEnabled(); });
         },
         SchedDlg::ReturnButton, Size::Main, true},
        {"PredDlg",
         [&] {
             PredDlg d(*db, *settings, kPlayed, kPoolsPoints, owner);
             return openAndClose(d, cancelTheCalendar());
         },
         PredDlg::ReturnButton, Size::MainOrMore, true},
        {"PermCfgDlg", [&] { PermCfgDlg d(*db, *settings, perm, owner); return openAndClose(d); },
         PermCfgDlg::ReturnButton, Size::Own},
        {"PredCfgDlg", [&] { PredCfgDlg d(*db, owner); return openAndClose(d); }, PredCfgDlg::ReturnButton,
         Size::Own},
        {"StatsDlg", [&] { StatsDlg d(*db, kPlayed, kPoolsPoints, owner); return openAndClose(d); },
         StatsDlg::ReturnButton, Size::MainOrMore, true},
        {"GraphDlg", [&] { GraphDlg d(*db, kPlayed, kPoolsPoints, owner); return openAndClose(d); },
         GraphDlg::ReturnButton, Size::MainOrMore, true},
        {"MatchRvwDlg", [&] { MatchRvwDlg d(*db, fixture, true, owner); return openAndClose(d); },
         MatchRvwDlg::ReturnButton, Size::Own},
        {"TeamRvwDlg", [&] { TeamRvwDlg d(*db, fixture.homeTeam, owner); return openAndClose(d); },
         TeamRvwDlg::ReturnButton, Size::Main, true},
        {"ClipDlg", [&] { ClipDlg d(owner, copy, false); return openAndClose(d); }, ClipDlg::ContinueButton,
         Size::Own},
        {"ExchangeDlg", [&] { ExchangeDlg d(*db, TeamAliasRecord{}, owner); return openAndClose(d); },
         ExchangeDlg::AcceptButton, Size::Own},
        {"ImportDlg", [&] { ImportDlg d(*db, ImportParameters{}, owner); return openAndClose(d); },
         ImportDlg::ImportButton, Size::Own},
    };
    const QPoint mainAt = dlg->pos();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        const Opened seen = c.open();
        EXPECT_EQ(seen.defaults, QStringList{controlName(c.button)});
        EXPECT_EQ(seen.fixedSize, !c.grows);
        EXPECT_EQ(seen.grows, c.grows);
        if (c.size == Size::Main) { EXPECT_EQ(seen.size, dlg->size()); }
        if (c.size == Size::MainOrMore) { EXPECT_EQ(seen.size.expandedTo(dlg->size()), seen.size); }
        EXPECT_EQ(dlg->pos(), mainAt); // opening or closing a dialog never moves the main window
    }
}

// The main window and the full-size windows of lists and tables grow: the list (the back-test's
// chart) takes the room, and the Return button keeps its place at the bottom edge.
TEST_F(DialogsOpenedTest, WindowsThatGrowGiveTheRoomToTheirLists) {
    const QSize growth(160, 120);
    // Grows window by growth; the list's growth across and down, and whether the button kept its
    // distance to the window's bottom and to one side.
    struct Grown {
        QSize list;
        bool buttonKept = false;
    };
    const auto grow = [&](QWidget& window, int listId, int buttonId) {
        QWidget* list = controlOf(window, listId);
        QWidget* button = controlOf(window, buttonId);
        const QSize before = list->size();
        const QRect at = button->geometry();
        const QSize was = window.size();
        window.resize(was + growth);
        EXPECT_TRUE(waitUntil([&] { return list->size() != before; }));
        const QRect now = button->geometry();
        Grown grown{list->size() - before,
                    was.height() - at.bottom() == window.height() - now.bottom() &&
                        (at.left() == now.left() || was.width() - at.right() == window.width() - now.right())};
        saveScreenshot(window, QStringLiteral("grown_") + window.objectName());
        return grown;
    };
    const struct {
        const char* window;
        std::function<Grown()> grown;
        bool acrossToo; // the list also takes the added width
    } cases[] = {
        {"MainDlg", [&] { return grow(*dlg, MainDlg::TeamList, MainDlg::ExitButton); }, true},
        {"FixtureDlg",
         [&] {
             FixtureDlg d(*db, *settings, dlg.get());
             Grown g;
             openAndClose(d, [&, calendar = cancelTheCalendar()] {
                 if (!calendar()) return false;
                 g = grow(d, FixtureDlg::FixtureList, FixtureDlg::ReturnButton);
                 return true;
             });
             return g;
         },
         true},
        {"PredDlg",
         [&] {
             PredDlg d(*db, *settings, kPlayed, kPoolsPoints, dlg.get());
             Grown g;
             openAndClose(d, [&, calendar = cancelTheCalendar()] {
                 if (!calendar()) return false;
                 g = grow(d, PredDlg::CouponList, PredDlg::ReturnButton);
                 return true;
             });
             return g;
         },
         true},
        {"BacktestDlg",
         [&] {
             BacktestDlg d(*db, kPoolsPoints, 0, dlg.get());
             Grown g;
             openAndClose(d, [&] {
                 if (d.result().coupons.empty()) return false;
                 g = grow(d, BacktestDlg::Chart, BacktestDlg::ReturnButton);
                 return true;
             });
             return g;
         },
         true},
        {"StatsDlg",
         [&] {
             StatsDlg d(*db, kPlayed, kPoolsPoints, dlg.get());
             Grown g;
             openAndClose(d, [&] {
                 g = grow(d, StatsDlg::LineList, StatsDlg::ReturnButton);
                 return true;
             });
             return g;
         },
         false},
        {"TeamRvwDlg",
         [&] {
             FixtureRecord fixture{};
             EXPECT_TRUE(db->getFixture(kPlayed, 0, fixture));
             TeamRvwDlg d(*db, fixture.homeTeam, dlg.get());
             Grown g;
             openAndClose(d, [&] {
                 g = grow(d, TeamRvwDlg::FixtureList, TeamRvwDlg::ReturnButton);
                 return true;
             });
             return g;
         },
         true},
        {"SchedDlg",
         [&] {
             SchedDlg d(*db, *settings, dlg.get());
             Grown g;
             openAndClose(d, [&] {
                 if (!controlOf(d, SchedDlg::ReturnButton)->isEnabled()) return false;
                 g = grow(d, SchedDlg::ScheduleList, SchedDlg::ReturnButton);
                 return true;
             });
             return g;
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        const Grown grown = c.grown();
        EXPECT_GE(grown.list.height(), growth.height() / 2);
        if (c.acrossToo) { EXPECT_GE(grown.list.width(), growth.width() / 2); }
        EXPECT_TRUE(grown.buttonKept);
    }
}

// The windows worked mostly by keys open with the focus showing in a control, not only from the
// first key on.
TEST_F(DialogKeysTest, TheFixturesAndOptionsWindowsShowTheFocusFromTheStart) {
    const auto focusShows = [](QWidget& window) {
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        EXPECT_TRUE(waitUntil([&window] { return window.focusWidget() != nullptr; }));
        saveScreenshot(window, window.objectName() + QStringLiteral("_focus_on_open"));
        return window.focusWidget() && showsFocusFrame(*window.focusWidget());
    };
    FixtureDlg fixtures(db, settings, nullptr);
    fixtures.initialise(); // as the main window opens it, before the calendar
    fixtures.show();
    EXPECT_TRUE(focusShows(fixtures));
    fixtures.done(2);

    SysOptDlg options(db, settings, nullptr);
    bool shown = false;
    QTimer::singleShot(0, &options, [&] {
        shown = focusShows(options);
        options.done(2);
    });
    options.run();
    EXPECT_TRUE(shown);
}
