#include "AccessibleTree.h"
#include "UiTestSupport.h"

#include "StatsDlgSeason.h"

#include "base/NumberText.h"
#include "ui/platform/ColourRef.h"
#include "ui/platform/ControlId.h"
#include "ui/predict/StatsDlg.h"
#include "ui/widgets/OwnerDrawList.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

using namespace goalvane;
using goalvane::test::kSeasonLines;
using goalvane::test::kSeasonPoints;
using goalvane::test::kSeasonWeeks;
using goalvane::test::seasonWeek;

namespace {

// Finds a button by the object name made from its control id. The base class covers push buttons,
// radio buttons and check boxes alike; the result is null if no button has that name.
QAbstractButton* control(StatsDlg& dialog, int id) {
    return dialog.findChild<QAbstractButton*>(controlName(id));
}

// The dialog on screen, once its statistics are computed.
void openComputed(StatsDlg& dialog) {
    dialog.resize(1000, 640);
    dialog.show();
    // qWaitFor keeps the event loop running, which the computation needs, and gives up after five
    // seconds. ASSERT_TRUE returns from the function it stands in, so this helper has to return
    // void.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.lineList()->count() == kSeasonLines; }, 5000));
}

// Each test gets its own freshly built season, so changes to settings or coupon columns don't
// carry over. The date is the last of the six Saturdays: August 10 plus 35 days, September 14,
// 2024.
class StatsDlgTest : public testing::Test {
protected:
    test::StatsSeason season;
    const PackedDate date = seasonWeek(kSeasonWeeks - 1);
};

TEST_F(StatsDlgTest, CountsTheCouponsOnceOnScreen) {
    StatsDlg dialog(season.db, date, kSeasonPoints);
    EXPECT_EQ(dialog.lineList()->count(), 0); // nothing is computed before the dialog shows
    EXPECT_EQ(dialog.startDate(), seasonWeek(0));
    EXPECT_EQ(dialog.endDate(), date);
    openComputed(dialog);
    saveScreenshot(dialog, QStringLiteral("StatsDlg-opened"));

    EXPECT_EQ(dialog.statistics().couponsCounted(), kSeasonWeeks);
    EXPECT_EQ(control(dialog, StatsDlg::StartDateButton)->text(), QStringLiteral("August 10, 2024"));
    EXPECT_EQ(control(dialog, StatsDlg::EndDateButton)->text(), QStringLiteral("September 14, 2024"));
    // By points, descending: the first row holds the largest total.
    const StatisticsList& listed = dialog.listed();
    EXPECT_EQ(listed.rows.front().points, listed.maximum);
    EXPECT_TRUE(control(dialog, StatsDlg::PointsRadio)->isChecked());
    EXPECT_TRUE(control(dialog, StatsDlg::DescendRadio)->isChecked());

    // A range without complete coupons lists zeros.
    dialog.setDateRange(seasonWeek(kSeasonWeeks), seasonWeek(kSeasonWeeks + 2));
    EXPECT_EQ(dialog.statistics().couponsCounted(), 0);
    // The maximum is 1 although every row is zero, so a bar length divided by it stays defined.
    EXPECT_EQ(dialog.listed().maximum, 1);
    EXPECT_EQ(control(dialog, StatsDlg::StartDateButton)->text(), QStringLiteral("September 21, 2024"));
}

// The bar graph's text: the points of each included result, in the bar's order, which add up to
// the line's points.
TEST_F(StatsDlgTest, AScreenReaderHearsEachLinesFiguresAndTheBarsOfItsGraph) {
    StatsDlg dialog(season.db, date, kSeasonPoints);
    openComputed(dialog);
    const auto heardBars = [&dialog](int row) {
        const QString heard = test::accessibleRowNames(*dialog.lineList()).value(row);
        const StatisticsRow& line = dialog.listed().rows[std::size_t(row)];
        EXPECT_TRUE(heard.startsWith(QStringLiteral("line %1, frequency ").arg(line.line + 1))) << heard.toStdString();
        QStringList bars;
        double sum = 0;
        const QRegularExpression bar(QStringLiteral("(Away Win|Draw 0-0|Draw 1-1|Draw X-X|Home Win) ([0-9.]+|-)"));
        for (auto m = bar.globalMatch(heard); m.hasNext();) {
            const QRegularExpressionMatch found = m.next();
            bars.append(found.captured(1));
            sum += found.captured(2).toDouble();
        }
        EXPECT_DOUBLE_EQ(sum * 10, line.points) << heard.toStdString();
        return bars;
    };
    const QStringList all = {QStringLiteral("Away Win"), QStringLiteral("Draw 0-0"), QStringLiteral("Draw 1-1"),
                             QStringLiteral("Draw X-X"), QStringLiteral("Home Win")};
    for (int row = 0; row < 3; ++row) EXPECT_EQ(heardBars(row), all);
    test::expectDrawnTextsHeard(dialog);
    QTest::mouseClick(control(dialog, StatsDlg::HomeBox), Qt::LeftButton);
    QTest::mouseClick(control(dialog, StatsDlg::Draw00Box), Qt::LeftButton);
    EXPECT_EQ(heardBars(0), QStringList({QStringLiteral("Away Win"), QStringLiteral("Draw 1-1"), QStringLiteral("Draw X-X")}));
}

TEST_F(StatsDlgTest, ChoicesAreStoredAndReorderTheList) {
    StatsDlg dialog(season.db, date, kSeasonPoints);
    openComputed(dialog);
    // Reads the database on every call, so the checks see what a click stored and not just what
    // the dialog shows.
    const auto options = [&] { return season.db.getSetting16(SettingCouponStatsFlags); };

    QTest::mouseClick(control(dialog, StatsDlg::AscendRadio), Qt::LeftButton);
    QTest::mouseClick(control(dialog, StatsDlg::CountRadio), Qt::LeftButton);
    EXPECT_EQ(options(), 0x1F | ListAscending | SortByFrequency); // Count keeps the ascending order
    for (std::size_t i = 1; i < dialog.listed().rows.size(); ++i)
        EXPECT_LE(dialog.listed().rows[i - 1].frequency, dialog.listed().rows[i].frequency);

    // Only "Draw X-X": the figures and the bars are the X-X draws' alone.
    for (const int id : {StatsDlg::HomeBox, StatsDlg::AwayBox, StatsDlg::Draw00Box, StatsDlg::Draw11Box})
        QTest::mouseClick(control(dialog, id), Qt::LeftButton);
    // The season starts with all five result bits set (0x1F). Each click on a checked box clears
    // its bit, so four clicks leave only the X-X draws.
    EXPECT_EQ(options(), IncludeDrawsXX | ListAscending | SortByFrequency);
    // The order is ascending by frequency, so the last row has the highest count.
    const StatisticsRow& last = dialog.listed().rows.back();
    EXPECT_EQ(last.frequency, dialog.statistics().line(last.line).frequency[GroupDrawXX]);
    ASSERT_GT(last.points, 0);
    saveScreenshot(dialog, QStringLiteral("StatsDlg-xx-only"));

    QImage row = canvas(700, 16);
    {
        // The inner scope ends the painter before the image is read, so the pixels are complete
        // when they are compared.
        QPainter painter(&row);
        dialog.drawRow(painter,
                       ListRow{int(dialog.listed().rows.size()) - 1, QRect(0, 0, 700, 16), false, true});
    }
    const QColor xx = colourOf(season.db, ColourDrawXX);
    // Bars start at x = 282, which leaves 418 pixels in a 700-pixel row. A row whose points equal
    // the maximum gets int(418 * 0.95) = 397 pixels and ends at 679.
    const int barEnd = 282 + int(double(last.points) * (700 - 282) / dialog.listed().maximum * 0.95);
    EXPECT_GT(barEnd, 282 + 100); // the longest bar takes 95 per cent of the room
    for (int x = 282; x < 700; ++x)
        EXPECT_EQ(pixelAt(row, x, 8), x < barEnd ? xx : colourOf(season.db, ColourListBack)) << x;

    // The stored value is the radio's offset from the first of its group, so the ids in a group
    // must stay consecutive.
    QTest::mouseClick(control(dialog, StatsDlg::FirstPermRadio + 2), Qt::LeftButton);
    QTest::mouseClick(control(dialog, StatsDlg::FirstAlgorithmRadio + 3), Qt::LeftButton);
    EXPECT_EQ(season.db.getSetting16(SettingCurrentPerm), 2);
    EXPECT_EQ(season.db.getSetting16(SettingPredictionAlgorithm), 3);
}

TEST_F(StatsDlgTest, AClickOnAColumnTogglesItOnACountedCoupon) {
    // Sorting by line, ascending, makes the row number equal the coupon position, so a click on
    // row 3 can be checked with columns(3). It is set before the dialog is built.
    season.db.setSetting16(SettingCouponStatsFlags, 0x1F | SortByLine | ListAscending);
    StatsDlg dialog(season.db, date, kSeasonPoints);
    openComputed(dialog);
    OwnerDrawList* list = dialog.lineList();
    // Fetches the fixture anew each time. The value is a bit mask with column A in bit 0, B in bit
    // 1 and C in bit 2.
    const auto columns = [&](std::uint32_t position) {
        FixtureRecord f{};
        season.db.getFixture(date, position, f);
        return f.couponColumns[0];
    };
    // The column boxes start at x = 2 and are 15 pixels wide, so x = 37 lies 5 pixels into the
    // third one, column C.
    const QPoint columnC(2 + 15 * 2 + 5, list->visualItemRect(list->item(3)).center().y());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, columnC);
    EXPECT_EQ(list->currentRow(), 3);
    EXPECT_EQ(columns(3), 1u << 2);
    // The right button selects the row under it and toggles as well; right of the boxes nothing.
    const QPoint columnA(3, list->visualItemRect(list->item(5)).center().y());
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, columnA);
    EXPECT_EQ(list->currentRow(), 5);
    EXPECT_EQ(columns(5), 1u);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(124, columnA.y()));
    EXPECT_EQ(columns(5), 1u);
    saveScreenshot(dialog, QStringLiteral("StatsDlg-columns"));

    // Outside the counted range the date's coupon cannot be changed from here.
    dialog.setDateRange(seasonWeek(0), seasonWeek(1));
    // The range now ends at the second week, before the dialog's date. An accepted click would
    // clear bit 2, so the unchanged mask shows that it was ignored.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, columnC);
    EXPECT_EQ(columns(3), 1u << 2);
}

// gvane-cli stats prints the figures the dialog lists, in the same order.
TEST_F(StatsDlgTest, TheCommandLinePrintsTheListedFigures) {
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("season.stk")).toStdString();
    // gvane-cli is a separate process and can see the season only through a file, so it is saved
    // before the program runs.
    ASSERT_TRUE(season.db.save(path, true));
    StatsDlg dialog(season.db, date, kSeasonPoints);
    openComputed(dialog);

    // Turns a packed date into the YYYYMMDD argument for the command line. The year sits above bit
    // 16, the month in bits 8 to 15 and the day in the low byte, so August 10, 2024 becomes
    // 20240810.
    const auto text = [](const PackedDate d) {
        char s[16];
        std::snprintf(s, sizeof s, "%04d%02d%02d", d >> 16, (d >> 8) & 0xFF, d & 0xFF);
        return QString::fromLatin1(s);
    };
    const std::vector<std::string> lines =
        test::linesOf(test::runCli({QStringLiteral("stats"), QString::fromStdString(path),
                                    text(dialog.startDate()), text(dialog.endDate())}));
    std::size_t at = 0;
    while (at < lines.size() && lines[at].rfind("  Cp  Freq  Points", 0) != 0) ++at;
    // Guards the indexing below, whose last line is at + 30. It also fails if the heading was not
    // found or the program printed nothing, since at then equals the number of lines.
    ASSERT_LT(at + kSeasonLines, lines.size());
    for (int i = 0; i < kSeasonLines; ++i) {
        const StatisticsRow& row = dialog.listed().rows[std::size_t(i)];
        // Extraction skips white space, so the comparison does not depend on column widths.
        std::istringstream printed(lines[at + 1 + std::size_t(i)]);
        std::string line, frequency, points;
        printed >> line >> frequency >> points;
        // Rows count lines from 0, while the printed coupon numbers start at 1.
        EXPECT_EQ(line, std::to_string(row.line + 1));
        EXPECT_EQ(frequency, numberOrDash(row.frequency, 0, false));
        EXPECT_EQ(points, numberOrDash(row.points, 1, false));
    }
}

// The demo database as it is: fifteen played coupons of thirty lines, every result group
// included and the lines in coupon order.
TEST(StatsDlgDemo, ListsThePlayedCouponsOfTheDemo) {
    QTemporaryDir dir;
    DataOps db;
    const PoolsPoints points = test::loadDemoDatabase(dir, db);
    // Stops here if the demo could not be made or loaded; loadDemoDatabase itself reports that
    // only by returning zero points.
    ASSERT_GT(db.leagueCount(), 0u);

    StatsDlg dialog(db, packDate(2024, 11, 16), points); // the last played week
    dialog.resize(1000, 700);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.lineList()->count() == 30; }, 5000));
    saveScreenshot(dialog, QStringLiteral("StatsDlg-demo"));
    EXPECT_EQ(dialog.statistics().couponsCounted(), 15);
    std::int32_t frequency = 0, points10 = 0;
    for (std::size_t i = 0; i < dialog.listed().rows.size(); ++i) {
        const StatisticsRow& row = dialog.listed().rows[i];
        EXPECT_EQ(row.line, int(i));
        EXPECT_EQ(row.frequency, 15) << "every coupon has a result on every line";
        frequency += row.frequency;
        points10 += row.points;
    }
    EXPECT_EQ(frequency, 15 * 30);
    // Points are held in tenths, so the 450 results must add up to at least 4500.
    EXPECT_GE(points10, 10 * frequency) << "every result scores at least a point";
}

} // namespace
