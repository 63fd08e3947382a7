// Names of 24 characters in the full-size windows on a display with a window manager (openbox on
// Xvfb): the fixtures, scheduling and prediction windows show them whole or end them in an
// ellipsis, never running into the next column. Each window is saved as a screenshot.

#include "DrawnText.h"
#include "FixtureLeague.h"
#include "MainDlgFixture.h"
#include "SettledWindows.h"
#include "support/TempDir.h"

#include "ui/fixtures/FixtureDlg.h"
#include "ui/predict/PredDlg.h"
#include "ui/schedule/SchedDlg.h"
#include "ui/widgets/CalendarDlg.h"
#include "ui/widgets/OwnerDrawList.h"

#include <QRadioButton>

#ifndef GOALVANE_SCHEDULE_PATTERN_FILE
#error "GOALVANE_SCHEDULE_PATTERN_FILE names the built pattern table"
#endif

using namespace goalvane;
using namespace goalvane::test;

namespace {

constexpr PackedDate kFirstDay = packDate(1997, 8, 16);

class LongNamesWmTest : public MainDlgTest {
protected:
    LongNamesWmTest() {
        test::writeFile(path("SCHEDULE.SCH"), test::readFile(GOALVANE_SCHEDULE_PATTERN_FILE));
        writeDataFile([](DataOps& data) {
            buildDemoLeague(data);
            // The first match of the season, between two teams of long names, on the coupon.
            FixtureRecord first{};
            ASSERT_TRUE(data.getFixture(kFirstDay, 0, first));
            first.flags |= FixtureOnCoupon;
            first.couponNumber = 1;
            ASSERT_TRUE(data.putFixture(kFirstDay, 0, first));
            renameTeam(data, first.homeTeam, kLongName);
            renameTeam(data, first.awayTeam, kWideName);
        });
        open();
        dlg->move(dlg->screen()->availableGeometry().topLeft() + QPoint(40, 30));
        settleWindows();
    }

    // Runs dialog as the program does, its calendar answered with the first day; check runs while
    // it is on screen, then it is saved as a screenshot and closed.
    template <class Dialog>
    void show(Dialog& dialog, const QString& name, const std::function<void(Dialog&)>& check) {
        onNextModal<CalendarDlg>([](CalendarDlg* calendar) { pickInCalendar(*calendar, kFirstDay); });
        QTimer::singleShot(0, &dialog, [&] {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            settleWindows();
            check(dialog);
            saveScreenshot(dialog, name);
            dialog.done(2);
        });
        dialog.run();
        settleWindows();
    }
};

void expectNamesApart(QWidget& rows) {
    const std::vector<DrawnText> drawn = textDrawnBy(rows);
    for (const QString& name : {kLongName, kWideName})
        EXPECT_TRUE(expectNameApart(drawn, name, rows.width())) << name.toStdString();
}

} // namespace

TEST_F(LongNamesWmTest, TheFullSizeWindowsShowLongNamesWholeOrClipped) {
    FixtureDlg fixtures(*db, *settings, dlg.get());
    show<FixtureDlg>(fixtures, QStringLiteral("wm_long_names_fixtures"),
                     [](FixtureDlg& dialog) { expectNamesApart(*dialog.fixtureList()->viewport()); });

    PredDlg predictions(*db, *settings, 0, {15, 20, 30, 30, 30}, dlg.get());
    show<PredDlg>(predictions, QStringLiteral("wm_long_names_predictions"), [](PredDlg& dialog) {
        EXPECT_GE(dialog.couponList()->count(), 1);
        expectNamesApart(*dialog.couponList()->viewport());
    });

    SchedDlg schedule(*db, *settings, dlg.get());
    QTimer::singleShot(0, &schedule, [&] {
        EXPECT_TRUE(waitUntil([&] { return controlOf(schedule, SchedDlg::ReturnButton)->isEnabled(); }));
        QTest::mouseClick(controlOf(schedule, SchedDlg::TeamsRadio), Qt::LeftButton);
        const auto& teams = schedule.session().scheduler().teams();
        for (std::size_t i = 0; i < teams.size(); ++i)
            if (teams[i].name == kLongName.toStdString()) schedule.scheduleList()->setCurrentRow(int(i));
        // Whole in the match lines; beside the weeks, ended before the weeks start.
        for (const DrawnText& item : textDrawnBy(*schedule.matchList()->viewport())) {
            if (item.text.startsWith(QStringLiteral("Heat"))) {
                EXPECT_EQ(item.text, kLongName);
            }
        }
        expectNamesApart(*schedule.matchList()->viewport());
        expectNamesApart(*schedule.scheduleList()->viewport());
        saveScreenshot(schedule, QStringLiteral("wm_long_names_schedule"));
        schedule.done(2);
    });
    schedule.run();
}
