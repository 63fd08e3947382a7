// Window placement on a display with a window manager (openbox on Xvfb, see run-under-openbox.sh):
// the full-size dialogs (options, fixtures, scheduling, predictions) open over the main window at
// its size, or centred over it where their layout needs more room; opening and closing them never
// moves the main window, no window is placed partly off the screen, and a dialog moved on screen
// takes the main window along by as much as it moved.

#include "MainDlgFixture.h"
#include "SettledWindows.h"
#include "support/TempDir.h"

#include "ui/fixtures/FixtureDlg.h"
#include "ui/main/ConfigDlg.h"
#include "ui/main/SysOptDlg.h"
#include "ui/predict/PredDlg.h"
#include "ui/schedule/SchedDlg.h"
#include "ui/widgets/CalendarDlg.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include <cstdlib>
#include <vector>

#ifndef GOALVANE_SCHEDULE_PATTERN_FILE
#error "GOALVANE_SCHEDULE_PATTERN_FILE names the built pattern table"
#endif

using namespace goalvane;
using namespace goalvane::test;

namespace {

// Where the windows were while a dialog was open.
struct Seen {
    QRect mainFrame;
    QRect dialogFrame;
    QSize dialogSize;
    int bottomBorder = 0; // of the dialog's frame
    int sideBorder = 0;
};

// The frame a window manager draws under a window's client area, and at its left.
int bottomBorder(const QWidget& window) {
    return window.frameGeometry().bottom() - window.geometry().bottom();
}
int sideBorder(const QWidget& window) {
    return window.geometry().left() - window.frameGeometry().left();
}

class WindowPlacementWmTest : public MainDlgTest {
protected:
    WindowPlacementWmTest() {
        test::writeFile(path("SCHEDULE.SCH"), test::readFile(GOALVANE_SCHEDULE_PATTERN_FILE));
        writeDataFile([](DataOps& data) { buildDemoLeague(data); });
        open();
        screen = dlg->screen()->availableGeometry();
    }

    // The main window's frame once the window manager has placed it at topLeft.
    QRect placeMain(QPoint topLeft) {
        dlg->move(topLeft);
        settleWindows();
        return dlg->frameGeometry();
    }

    // Runs dialog as the program does; while it is open, what is seen is recorded, then during()
    // runs (a move, say) and the dialog is closed.
    template <class Dialog>
    Seen openAndClose(Dialog& dialog, const std::function<void(Dialog&)>& during = {}) {
        Seen seen;
        QTimer::singleShot(0, &dialog, [&] {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            settleWindows();
            seen = {dlg->frameGeometry(), dialog.frameGeometry(), dialog.size(), bottomBorder(dialog),
                    sideBorder(dialog)};
            saveScreenshot(dialog, QStringLiteral("wm_") + dialog.objectName());
            if (during) during(dialog);
            dialog.done(2);
        });
        dialog.run();
        settleWindows();
        return seen;
    }

    Seen openOptions(const std::function<void(SysOptDlg&)>& during = {}) {
        SysOptDlg options(*db, *settings, dlg.get());
        return openAndClose(options, during);
    }

    Seen openFixtures(const std::function<void(FixtureDlg&)>& during = {}) {
        FixtureDlg fixtures(*db, *settings, dlg.get());
        // The dialog asks for a date as it opens; the first one stays.
        onNextModal<CalendarDlg>([](CalendarDlg* calendar) { calendar->command(CalendarDlg::CancelButton); });
        return openAndClose(fixtures, during);
    }

    Seen openSchedule() {
        SchedDlg schedule(*db, *settings, dlg.get());
        // The first schedule is made once the dialog is on screen; it is left to finish.
        return openAndClose<SchedDlg>(schedule, [](SchedDlg& dialog) {
            EXPECT_TRUE(waitUntil([&dialog] { return controlOf(dialog, SchedDlg::ReturnButton)->isEnabled(); }));
        });
    }

    Seen openPredictions(const std::function<void(PredDlg&)>& during = {}) {
        PredDlg predictions(*db, *settings, 0, {15, 20, 30, 30, 30}, dlg.get());
        // The dialog asks for a date as it opens; none is picked.
        onNextModal<CalendarDlg>([](CalendarDlg* calendar) { calendar->command(CalendarDlg::CancelButton); });
        return openAndClose(predictions, during);
    }

    Seen openConfig() {
        MainTableConfig config{};
        db->getTableConfig(config);
        ConfigDlg dialog(config, *settings, false, dlg.get());
        return openAndClose(dialog);
    }

    QRect screen;
};

} // namespace

TEST_F(WindowPlacementWmTest, FullSizeDialogsOpenAtTheMainWindowsSizeAndLeaveItWhereItIs) {
    // Far enough from the screen's edge for the prediction window, wider by its thirteen buttons,
    // to be centred over the main window without meeting the edge.
    const QRect mainAt = placeMain(screen.topLeft() + QPoint(100, 40));
    ASSERT_TRUE(screen.contains(mainAt));
    for (int round = 0; round < 3; ++round) {
        const struct {
            Seen seen;
            bool grows;
        } opened[] = {{openOptions(), false}, {openFixtures(), true}, {openSchedule(), true}};
        for (const auto& [seen, grows] : opened) {
            EXPECT_EQ(seen.dialogSize, dlg->size());
            // A resize handle runs along the bottom edge of the windows that grow, and only theirs.
            EXPECT_EQ(seen.bottomBorder > seen.sideBorder, grows);
            // Over the main window, exactly (a fixed dialog's frame lacks the handle's height).
            EXPECT_EQ(seen.dialogFrame.topLeft(), mainAt.topLeft());
            EXPECT_EQ(seen.dialogFrame.width(), mainAt.width());
            if (grows) { EXPECT_EQ(seen.dialogFrame, mainAt); }
            EXPECT_EQ(seen.mainFrame, mainAt);
        }
        // The prediction list and its side panel need more than the main window's width: the
        // dialog opens at the main window's height, centred over it.
        const Seen predictions = openPredictions();
        EXPECT_EQ(predictions.dialogSize.height(), dlg->height());
        EXPECT_GT(predictions.dialogSize.width(), dlg->width());
        EXPECT_EQ(predictions.dialogFrame.top(), mainAt.top());
        EXPECT_LE(std::abs(predictions.dialogFrame.center().x() - mainAt.center().x()), 1);
        EXPECT_GT(predictions.bottomBorder, predictions.sideBorder);
        EXPECT_EQ(predictions.mainFrame, mainAt);
        // The table configuration is taller than the main window: it opens centred over it.
        const Seen config = openConfig();
        EXPECT_EQ(config.mainFrame, mainAt);
        EXPECT_TRUE(screen.contains(config.dialogFrame));
        EXPECT_EQ(dlg->frameGeometry(), mainAt) << "round " << round;
    }
    EXPECT_GT(bottomBorder(*dlg), sideBorder(*dlg)); // the main window grows too
    saveScreenshot(*dlg, QStringLiteral("wm_main_after_dialogs"));
}

TEST_F(WindowPlacementWmTest, AtTheScreensEdgesEveryWindowStaysWhollyOnScreen) {
    // The main window is made narrower than its dialogs, so that centring them over it would put
    // them past the edge.
    dlg->setMinimumSize(0, 0);
    dlg->resize(dlg->width() - 200, dlg->height());
    settleWindows();
    const QSize frame = dlg->frameGeometry().size();
    for (const QPoint corner : {screen.topLeft(), screen.bottomRight() - QPoint(frame.width(), frame.height())}) {
        const QRect mainAt = placeMain(corner + QPoint(1, 1));
        ASSERT_TRUE(screen.contains(mainAt));
        for (const Seen& seen : {openOptions(), openFixtures(), openSchedule(), openPredictions()}) {
            EXPECT_TRUE(screen.contains(seen.dialogFrame)) << seen.dialogFrame.x() << "," << seen.dialogFrame.y();
            EXPECT_EQ(seen.mainFrame, mainAt);
        }
        EXPECT_EQ(dlg->frameGeometry(), mainAt);
    }
}

TEST_F(WindowPlacementWmTest, ADialogMovedOnScreenTakesTheMainWindowAlongByAsMuch) {
    const QRect mainAt = placeMain(screen.topLeft() + QPoint(60, 40));
    const QPoint step(90, 50);
    QRect mainWhileMoved, dialogWhileMoved;
    const auto moveIt = [&](QWidget& dialog, QPoint by) {
        dialog.move(dialog.frameGeometry().topLeft() + by);
        settleWindows();
        mainWhileMoved = dlg->frameGeometry();
        dialogWhileMoved = dialog.frameGeometry();
    };
    openFixtures([&](FixtureDlg& dialog) { moveIt(dialog, step); });
    EXPECT_EQ(dialogWhileMoved, mainAt.translated(step));
    EXPECT_EQ(mainWhileMoved, mainAt.translated(step));
    EXPECT_EQ(dlg->frameGeometry(), mainAt.translated(step)); // closing leaves it there

    openOptions([&](SysOptDlg& dialog) { moveIt(dialog, step); });
    EXPECT_EQ(mainWhileMoved, mainAt.translated(step * 2));

    // A dialog wider than the main window takes it along just the same.
    openPredictions([&](PredDlg& dialog) { moveIt(dialog, -step); });
    EXPECT_EQ(mainWhileMoved, mainAt.translated(step));
}

// A full-size dialog made larger on screen makes the main window as much larger, so the next one
// opens at that size; neither can be made smaller than it first was.
TEST_F(WindowPlacementWmTest, ADialogMadeLargerMakesTheMainWindowAsMuchLarger) {
    placeMain(screen.topLeft() + QPoint(60, 40));
    const QSize first = dlg->size();
    const QSize growth(120, 80);
    QSize mainWhileGrown, dialogShrunk;
    openFixtures([&](FixtureDlg& dialog) {
        dialog.resize(dialog.size() + growth);
        settleWindows();
        mainWhileGrown = dlg->size();
        dialog.resize(first - growth); // below its first size: it stops there
        settleWindows();
        dialogShrunk = dialog.size();
    });
    EXPECT_EQ(mainWhileGrown, first + growth);
    EXPECT_EQ(dialogShrunk, first);
    EXPECT_EQ(dlg->size(), first);
    openFixtures([&](FixtureDlg& dialog) {
        dialog.resize(dialog.size() + growth);
        settleWindows();
    });
    const Seen next = openSchedule();
    EXPECT_EQ(next.dialogSize, first + growth);
}
