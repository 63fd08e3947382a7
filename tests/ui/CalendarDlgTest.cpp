#include "AccessibleTree.h"
#include "UiTestSupport.h"
#include "support/TestLeague.h"

#include "league/DataOps.h"
#include "store/Clock.h"
#include "store/DateClass.h"
#include "ui/platform/ColourRef.h"
#include "ui/widgets/CalendarDlg.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace goalvane;
using namespace goalvane::test;

namespace {

// The dialog's controls carry the object name "c" plus their number, as in "c701". An unknown
// number gives null, and callers use the result unchecked, so the number must exist and any cast
// must fit the control.
QWidget* control(QWidget& dialog, int id) {
    return dialog.findChild<QWidget*>(QStringLiteral("c%1").arg(id));
}

// The cell counts from 0, and pixel positions in the picture are relative to that cell. The
// picture shows the moment of the call, so it has to be taken after the change under test.
QImage cellImage(CalendarDlg& dialog, int cell) {
    return control(dialog, CalendarDlg::FirstDayCell + cell)->grab().toImage();
}

} // namespace

TEST(CalendarMonth, August1997StartsOnMonday28July) {
    // Any day of the month yields the whole grid of six Monday-first weeks. 1 August 1997 is a
    // Friday, so it lands in cell 4, its 31 days end in cell 34, and the last seven cells hold 1
    // to 7 September.
    const CalendarMonth month = calendarMonth(packDate(1997, 8, 16));
    EXPECT_EQ(month.dates[0], packDate(1997, 7, 28));
    EXPECT_EQ(month.dates[4], packDate(1997, 8, 1));
    EXPECT_EQ(month.dates[34], packDate(1997, 8, 31));
    EXPECT_EQ(month.dates[41], packDate(1997, 9, 7));
    for (int cell = 0; cell < CalendarDlg::kCells; ++cell)
        EXPECT_EQ(month.inMonth[cell], cell >= 4 && cell <= 34) << cell;
}

TEST(CalendarMonth, MonthStartingOnMondayFillsTheFirstRow) {
    // No row of August days comes first here. The 30 days fill cells 0 to 29, and cell 30 is
    // already 1 October.
    const CalendarMonth month = calendarMonth(packDate(1997, 9, 30));
    EXPECT_EQ(month.dates[0], packDate(1997, 9, 1));
    EXPECT_TRUE(month.inMonth[0]);
    EXPECT_TRUE(month.inMonth[29]);
    EXPECT_FALSE(month.inMonth[30]);
}

TEST(CalendarStep, StepsLandOnTheFirstOfAMonth) {
    // Going to the first avoids days the target month lacks: 31 January steps to 1 February. A
    // refused step returns its date untouched, so the 15th stays the 15th.
    const struct {
        PackedDate from;
        CalendarStep step;
        PackedDate to;
    } cases[] = {
        {packDate(1997, 1, 31), CalendarStep::NextMonth, packDate(1997, 2, 1)},
        {packDate(1997, 3, 15), CalendarStep::PreviousMonth, packDate(1997, 2, 1)},
        {packDate(1996, 3, 1), CalendarStep::PreviousYear, packDate(1995, 3, 1)},
        {packDate(1996, 3, 1), CalendarStep::NextYear, packDate(1997, 3, 1)},
        {packDate(1999, 12, 31), CalendarStep::NextMonth, packDate(2000, 1, 1)},
        {packDate(2000, 1, 10), CalendarStep::PreviousMonth, packDate(1999, 12, 1)},
        {packDate(1, 1, 15), CalendarStep::PreviousMonth, packDate(1, 1, 15)}, // nothing before year 1
        {packDate(1, 6, 15), CalendarStep::PreviousYear, packDate(1, 6, 15)},
    };
    for (const auto& c : cases) EXPECT_EQ(calendarStep(c.from, c.step), c.to) << std::hex << c.from;
}

// The database is declared first because the dialog is built on it, and is destroyed after it.
// Both are new for each test, so colours and options set in one do not reach another.
struct CalendarDlgTest : ::testing::Test {
    DataOps db;
    CalendarDlg dialog{db, nullptr};
};

TEST_F(CalendarDlgTest, August1997GreysTheNeighbouringMonths) {
    dialog.initialise(packDate(1997, 8, 16));
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("August 1997"));
    for (int cell = 0; cell < CalendarDlg::kCells; ++cell)
        EXPECT_EQ(control(dialog, 701 + cell)->isEnabled(), cell >= 4 && cell <= 34) << cell;
    saveScreenshot(dialog, QStringLiteral("calendar_august_1997"));

    // A grey day cannot be picked.
    QTest::mouseClick(control(dialog, 701), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    // A command goes past the disabled cell, so here the dialog itself has to refuse. 742 is the
    // last cell, 701 + 41, which holds 7 September.
    dialog.command(742);
    EXPECT_TRUE(dialog.isVisible());

    // The 16th is the 20th cell; picking it ends the dialog with 1.
    QTest::mouseClick(control(dialog, 720), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(dialog.selectedDate(), packDate(1997, 8, 16));
}

TEST_F(CalendarDlgTest, AScreenReaderHearsEachDayByItsDateAndWhatItsMarkMeans) {
    const struct {
        PackedDate date;
        int colour;
        const char* name;
    } days[] = {
        {packDate(2024, 11, 16), ColourPoolsPlayed, "Saturday 16 November 2024, pools coupon, results complete"},
        {packDate(2024, 11, 23), ColourPoolsUnplayed, "Saturday 23 November 2024, pools coupon, results incomplete"},
        {packDate(2024, 11, 20), ColourNoPoolsPlayed, "Wednesday 20 November 2024, no pools coupon, results complete"},
        {packDate(2024, 11, 30), ColourNoPoolsUnplayed, "Saturday 30 November 2024, no pools coupon, results incomplete"},
        {packDate(2024, 11, 1), 0, "Friday 1 November 2024"},
        {packDate(2024, 10, 28), 0, "Monday 28 October 2024"}, // the first cell, of the month before
    };
    dialog.setDateColours([&days](PackedDate date) {
        for (const auto& day : days)
            if (day.date == date) return day.colour;
        return 0;
    });
    dialog.initialise(packDate(2024, 11, 16));
    const QStringList names = accessibleNames(dialog);
    for (const auto& day : days) EXPECT_TRUE(names.contains(QString::fromLatin1(day.name))) << day.name;
    dialog.show();
    expectDrawnTextsHeard(dialog);
    EXPECT_TRUE(names.contains(QStringLiteral("pools coupon, results complete"))); // the legend's swatch

    // Another month renames the cells.
    dialog.command(CalendarDlg::NextMonth);
    EXPECT_TRUE(accessibleNames(dialog).contains(QStringLiteral("Sunday 1 December 2024")));
    EXPECT_FALSE(accessibleNames(dialog).contains(QString::fromLatin1(days[0].name)));
}

TEST_F(CalendarDlgTest, DayCellsAreDrawnInTheirState) {
    db.setColour(ColourNoPoolsPlayed, colourToRef(QColor(0x11, 0xEE, 0x22)));
    // The function gives a colour number for a date, and 0 leaves the day unmarked.
    dialog.setDateColours(
        [](PackedDate date) { return date == packDate(1997, 8, 16) ? ColourNoPoolsPlayed : 0; });
    // The 1st is selected so that the 16th is not drawn inverted and its mark can be compared as
    // it is.
    dialog.initialise(packDate(1997, 8, 1));
    dialog.show();
    const QColor back = colourOf(db, ColourCalendarBack), mark(0x11, 0xEE, 0x22);

    const QImage marked = cellImage(dialog, 19); // 16 August
    const int w = marked.width(), h = marked.height();
    // The mark is read at both sides of the cell: columns 4 to 7 and w - 8 to w - 5, down to row h
    // - 7. Column 8, column w - 4 and row h - 6 must already be background.
    EXPECT_EQ(pixelAt(marked, 4, 4), mark);
    EXPECT_EQ(pixelAt(marked, 7, h - 7), mark);
    EXPECT_EQ(pixelAt(marked, 8, 4), back);
    EXPECT_EQ(pixelAt(marked, 4, h - 6), back);
    EXPECT_EQ(pixelAt(marked, w - 8, 4), mark);
    EXPECT_EQ(pixelAt(marked, w - 5, h - 7), mark);
    EXPECT_EQ(pixelAt(marked, w - 4, 4), back);
    // The bevel: dark grey left and top, white right and bottom.
    EXPECT_EQ(pixelAt(marked, 0, h / 2), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(pixelAt(marked, w / 2, 0), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(pixelAt(marked, w - 1, h / 2), QColor(Qt::white));
    EXPECT_EQ(pixelAt(marked, w / 2, h - 1), QColor(Qt::white));

    const QImage plain = cellImage(dialog, 20);
    EXPECT_EQ(pixelAt(plain, 5, 5), back);
    // The selected date, the 1st, is inverted.
    const QImage selected = cellImage(dialog, 4);
    // Each channel is taken from 0xFF, so 0x11 would turn into 0xEE.
    EXPECT_EQ(pixelAt(selected, 5, 5), QColor(0xFF - back.red(), 0xFF - back.green(), 0xFF - back.blue()));
    saveScreenshot(dialog, QStringLiteral("calendar_match_day_colours"));
}

// The coupon's days carry an underline besides their colour, so that "Pools/?" and "!Pools/?"
// (two close blues) read apart; the legend shows it too.
TEST_F(CalendarDlgTest, CouponDaysAreUnderlined) {
    const struct {
        int colourId;
        bool underlined;
    } cases[] = {{ColourPoolsPlayed, true}, {ColourPoolsUnplayed, true}, {ColourNoPoolsPlayed, false},
                 {ColourNoPoolsUnplayed, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colourId);
        dialog.setDateColours([&c](PackedDate date) { return date == packDate(1997, 8, 16) ? c.colourId : 0; });
        dialog.initialise(packDate(1997, 8, 1));
        dialog.show();
        const QImage day = cellImage(dialog, 19);
        EXPECT_EQ(pixelAt(day, day.width() / 2, day.height() - 4) == QColor(Qt::black), c.underlined);
        const QImage swatch = control(dialog, CalendarDlg::LegendPoolsComplete + c.colourId - ColourPoolsPlayed)->grab().toImage();
        EXPECT_EQ(pixelAt(swatch, swatch.width() / 2, swatch.height() - 3) == QColor(Qt::black), c.underlined);
    }
    saveScreenshot(dialog, QStringLiteral("calendar_coupon_days_underlined"));
}

TEST_F(CalendarDlgTest, ButtonsStepMonthsAndYears) {
    dialog.initialise(packDate(1997, 8, 16));
    dialog.show();
    // The steps build on each other, each starting from the date the one before left. The last
    // returns to August 1997, but on the 1st and not the 16th.
    const struct {
        int id;
        const char* title;
        PackedDate date;
    } steps[] = {
        {CalendarDlg::NextMonth, "September 1997", packDate(1997, 9, 1)},
        {CalendarDlg::NextYear, "September 1998", packDate(1998, 9, 1)},
        {CalendarDlg::PreviousMonth, "August 1998", packDate(1998, 8, 1)},
        {CalendarDlg::PreviousYear, "August 1997", packDate(1997, 8, 1)},
    };
    for (const auto& s : steps) {
        QTest::mouseClick(static_cast<QAbstractButton*>(control(dialog, s.id)), Qt::LeftButton);
        EXPECT_EQ(dialog.windowTitle(), QString::fromLatin1(s.title));
        EXPECT_EQ(dialog.selectedDate(), s.date);
    }
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(CalendarDlgTest, TodayShowsTodaysMonthAndStaysOpen) {
    const FixedClock clock(FixedClock::localNoon(2025, 3, 1));
    dialog.initialise(packDate(1997, 8, 16));
    dialog.show();
    dialog.command(CalendarDlg::Today);
    const PackedDate today = packDate(2025, 3, 1);
    EXPECT_EQ(dialog.selectedDate(), today);
    EXPECT_TRUE(dialog.isVisible());
    const auto& dates = dialog.month().dates;
    const int cell = int(std::find(dates.begin(), dates.end(), today) - dates.begin());
    ASSERT_LT(cell, CalendarDlg::kCells);
    const QColor back = colourOf(db, ColourCalendarBack);
    EXPECT_EQ(pixelAt(cellImage(dialog, cell), 5, 5),
              QColor(0xFF - back.red(), 0xFF - back.green(), 0xFF - back.blue()));
    saveScreenshot(dialog, QStringLiteral("calendar_today"));
}

TEST_F(CalendarDlgTest, RoundRadiosShowStartTimesAndNeedMultiRound) {
    // Rounds count from 0 in the database, so round 1 belongs to the second radio, 652. Its time
    // is shown even while the radio is disabled.
    db.setRoundStart(1, 19, 30);
    dialog.initialise(packDate(1997, 8, 16));
    dialog.show();
    auto* second = static_cast<QRadioButton*>(control(dialog, 652));
    EXPECT_EQ(second->text(), QStringLiteral("19:30"));
    EXPECT_FALSE(second->isEnabled());
    EXPECT_TRUE(static_cast<QRadioButton*>(control(dialog, 651))->isChecked());
    saveScreenshot(dialog, QStringLiteral("calendar_single_round"));

    db.setSetting32(SettingOptions, MultiRound);
    // Initialising again while the dialog is open brings in the new option. The pointer taken
    // above is still used, so the radios must survive it.
    dialog.initialise(packDate(1997, 8, 16));
    ASSERT_TRUE(second->isEnabled());
    static_cast<QRadioButton*>(control(dialog, 653))->click();
    // The third radio, 653, stores round 2 and, unlike a day, does not end the dialog.
    EXPECT_EQ(db.currentRound(), 2);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(CalendarDlgTest, CancelAndEscapeEndWithTheCancelResult) {
    dialog.initialise(packDate(1997, 8, 16));
    dialog.show();
    QTest::mouseClick(static_cast<QAbstractButton*>(control(dialog, CalendarDlg::CancelButton)),
                      Qt::LeftButton);
    EXPECT_EQ(dialog.result(), 2);

    const FixedClock clock(FixedClock::localNoon(2025, 3, 1));
    dialog.initialise(0);
    EXPECT_EQ(dialog.selectedDate(), packDate(2025, 3, 1));
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 2);
}

// A window without a date of its own opens the calendar on the league's latest match day, years
// away from today as the data may be; a league without match days opens on today.
TEST(CalendarDlgOpening, WithoutADateItOpensOnTheLatestMatchDay) {
    const FixedClock clock(FixedClock::localNoon(2025, 3, 1));
    test::TestLeague league;
    CalendarDlg dialog{league.data, nullptr};
    dialog.initialise(0);
    EXPECT_EQ(dialog.selectedDate(), packDate(2025, 3, 1)); // no match day yet

    for (const PackedDate day : {packDate(1997, 8, 16), packDate(1998, 5, 2), packDate(1997, 9, 6)})
        ASSERT_TRUE(league.add(day, league.fixture("Town A", "Town B")));
    dialog.initialise(0);
    EXPECT_EQ(dialog.selectedDate(), packDate(1998, 5, 2));
    dialog.initialise(packDate(1997, 9, 6)); // a date of the window's own comes first
    EXPECT_EQ(dialog.selectedDate(), packDate(1997, 9, 6));
}

// By the keyboard alone: the focus starts on the selected day, the arrows move the day (a month
// border shows the next month) with the focus and its frame, Tab stops at the selected day only,
// and Return picks it.
TEST_F(CalendarDlgTest, ArrowsMoveTheDayAndTheFocusAndReturnPicksIt) {
    dialog.initialise(packDate(1997, 8, 16));
    dialog.show();
    dialog.activateWindow();
    // Without an active window there may be no focus widget, and the key clicks below would have
    // no target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    const auto focused = [] { return QApplication::focusWidget(); };
    // Looks the date up in the month now shown, so one date can mean different cells: 1 September
    // is cell 35 in August's grid and cell 0 in September's. It has to be called after the key.
    const auto cellOf = [&](PackedDate date) {
        const auto& dates = dialog.month().dates;
        return control(dialog, CalendarDlg::FirstDayCell + int(std::find(dates.begin(), dates.end(), date) - dates.begin()));
    };
    EXPECT_EQ(focused(), cellOf(packDate(1997, 8, 16)));
    const struct {
        Qt::Key key;
        PackedDate date;
        const char* title;
    } steps[] = {
        {Qt::Key_Down, packDate(1997, 8, 23), "August 1997"},   {Qt::Key_Right, packDate(1997, 8, 24), "August 1997"},
        {Qt::Key_Up, packDate(1997, 8, 17), "August 1997"},     {Qt::Key_Left, packDate(1997, 8, 16), "August 1997"},
        {Qt::Key_Down, packDate(1997, 8, 23), "August 1997"},   {Qt::Key_Down, packDate(1997, 8, 30), "August 1997"},
        {Qt::Key_Right, packDate(1997, 8, 31), "August 1997"},  {Qt::Key_Right, packDate(1997, 9, 1), "September 1997"},
        {Qt::Key_Up, packDate(1997, 8, 25), "August 1997"},
    };
    for (const auto& s : steps) {
        // The key goes to whichever widget has the focus, so each step relies on the previous one
        // having moved it.
        QTest::keyClick(focused(), s.key);
        EXPECT_EQ(dialog.selectedDate(), s.date) << s.key;
        EXPECT_EQ(dialog.windowTitle(), QString::fromLatin1(s.title)) << s.key;
        EXPECT_EQ(focused(), cellOf(s.date)) << s.key;
    }
    EXPECT_TRUE(dialog.isVisible());

    // The focused day carries the dotted frame, black and white, two pixels inside its bevel.
    const QImage day = focused()->grab().toImage();
    bool black = false, white = false;
    // Column 2 is scanned without the three rows at either end, and one black and one white pixel
    // are enough to tell dots from a solid line.
    for (int y = 3; y < day.height() - 3; ++y) {
        black = black || pixelAt(day, 2, y) == QColor(Qt::black);
        white = white || pixelAt(day, 2, y) == QColor(Qt::white);
    }
    EXPECT_TRUE(black && white);
    saveScreenshot(dialog, QStringLiteral("calendar_day_focus_by_keys"));

    QTest::keyClick(focused(), Qt::Key_Tab);
    // The day cells are c701 to c742, so a name starting with "c7" would mean that Tab had stopped
    // at another day.
    EXPECT_FALSE(focused()->objectName().startsWith(QStringLiteral("c7"))); // off the days at once
    QTest::keyClick(focused(), Qt::Key_Backtab);
    // Going back must reach the selected day, not the first or last cell of the grid.
    EXPECT_EQ(focused(), cellOf(packDate(1997, 8, 25)));

    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(dialog.selectedDate(), packDate(1997, 8, 25));
}
