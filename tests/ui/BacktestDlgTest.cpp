// The back-test window as the prediction dialog opens it: the table counted by hand for the small
// league, the chart and the bar filled, the database untouched.

#include "MainDlgFixture.h"
#include "UiTestSupport.h"

#include "../core/predict/BacktestLeague.h"

#include "base/SettingsFile.h"
#include "store/DateClass.h"
#include "ui/predict/BacktestDlg.h"
#include "ui/predict/PredDlg.h"

#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace goalvane;
using namespace goalvane::test;

TEST(BacktestDlgTest, OpensFromThePredictionDialogAndShowsTheCountedTable) {
    QTemporaryDir dir;
    SettingsFile settings(dir.path().toStdString() + "/gvane32.ini");
    DataOps db;
    BacktestLeague league(db);
    const SettingsBlock before = db.settings();
    PredDlg predictions(db, settings, kBacktestDays[2], PoolsPoints{10, 20, 30, 40, 50}, nullptr);
    predictions.initialise();
    predictions.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&predictions));

    std::vector<QStringList> rows;
    int barValue = -1, barMaximum = -2;
    onNextModal<BacktestDlg>([&](BacktestDlg* window) {
        auto* table = controlOf<QTableWidget>(*window, BacktestDlg::Table);
        // No odds: the algorithms and always-home, no market row.
        EXPECT_TRUE(waitUntil([&] { return table->rowCount() == kAlwaysHome + 1; }));
        for (int r = 0; r < table->rowCount(); ++r) {
            QStringList& row = rows.emplace_back();
            for (int c = 0; c < table->columnCount(); ++c) row << table->item(r, c)->text();
        }
        auto* bar = controlOf<QProgressBar>(*window, BacktestDlg::ProgressBar);
        barValue = bar->value();
        barMaximum = bar->maximum();
        EXPECT_EQ(window->result().coupons.size(), 3u);
        // At the size it opens at, the table, the chart and their captions stand apart.
        const auto placeOf = [&](int id) {
            QWidget* part = controlOf(*window, id);
            return QRect(part->mapTo(window, QPoint(0, 0)), part->size());
        };
        const int parts[] = {BacktestDlg::Table, BacktestDlg::TableCaption, BacktestDlg::Chart,
                             BacktestDlg::ChartCaption};
        for (std::size_t i = 0; i + 1 < std::size(parts); ++i)
            EXPECT_LE(placeOf(parts[i]).bottom(), placeOf(parts[i + 1]).top()) << parts[i] << " runs into " << parts[i + 1];
        saveScreenshot(*window, QStringLiteral("backtest_window"));
        window->command(BacktestDlg::ReturnButton);
    });
    predictions.command(PredDlg::BacktestButton);

    ASSERT_EQ(rows.size(), std::size_t(kAlwaysHome + 1));
    // Algorithm, matches, right, share, margin, draws called, draws right, 3 nearest, points,
    // log-loss and Brier (none: no coupon before the range to fit the probabilities on).
    EXPECT_EQ(rows[0].join(QLatin1Char('|')), QStringLiteral("1|6|3|50.0%|40.8|5|2|2 of 6|18.0|-|-"));
    EXPECT_EQ(rows[2][5], QStringLiteral("6"));
    EXPECT_EQ(rows[4][0], QStringLiteral("Home"));
    EXPECT_EQ(rows[4][2], QStringLiteral("2"));
    EXPECT_EQ(barValue, barMaximum) << "the bar ran to its end";
    // The prediction dialog repairs and stores the draw window itself; the back-test adds nothing.
    EXPECT_EQ(db.getSetting32(SettingDrawLower), before.drawLower);
}

// A range after the first week: the probabilities are fitted on it, and the window shows their
// scores (worked out in the back-test's own tests) beside a line on each measure.
TEST(BacktestDlgTest, ShowsTheScoresOfTheProbabilitiesAndWhatEachMeasureMeans) {
    DataOps db;
    BacktestLeague league(db);
    BacktestDlg window(db, PoolsPoints{10, 20, 30, 40, 50}, 0);
    window.setDateRange(kBacktestDays[1], kBacktestDays[1]);
    auto* table = controlOf<QTableWidget>(window, BacktestDlg::Table);
    ASSERT_EQ(table->rowCount(), kAlwaysHome + 1);
    const int columns = table->columnCount();
    EXPECT_EQ(table->horizontalHeaderItem(columns - 2)->text(), QStringLiteral("Log-loss"));
    EXPECT_EQ(table->horizontalHeaderItem(columns - 1)->text(), QStringLiteral("Brier"));
    // Home 2/5, draw 2/5, away 1/5 from the first week; D-A 0-3 and B-C 2-2.
    EXPECT_EQ(table->item(2, columns - 2)->text(), QStringLiteral("1.263"));
    EXPECT_EQ(table->item(2, columns - 1)->text(), QStringLiteral("0.760"));
    EXPECT_EQ(table->item(kAlwaysHome, columns - 1)->text(), QStringLiteral("-"));
    const QString caption = controlOf<QLabel>(window, BacktestDlg::TableCaption)->text();
    for (const char* measure : {"+/- 2 SE:", "Draws in 3 nearest:", "Log-loss and Brier:"})
        EXPECT_TRUE(caption.contains(QLatin1String(measure))) << measure;
    EXPECT_TRUE(controlOf<QLabel>(window, BacktestDlg::Summary)->text().contains(QStringLiteral("fitted on 2 matches")));
}

// A start after the end is refused with a message and the counted range stays, its bar at rest;
// the table keeps every column within reach and the figures have their captions.
TEST(BacktestDlgTest, RefusesAStartAfterTheEndAndKeepsTheRange) {
    DataOps db;
    BacktestLeague league(db);
    BacktestDlg window(db, PoolsPoints{10, 20, 30, 40, 50}, 8);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* bar = controlOf<QProgressBar>(window, BacktestDlg::ProgressBar);
    ASSERT_TRUE(waitUntil([&] { return window.result().coupons.size() == 3u && bar->value() == bar->maximum(); }));

    QString refusal;
    onNextModal<QMessageBox>([&](QMessageBox* box) {
        refusal = box->text();
        box->accept();
    });
    window.setDateRange(kBacktestDays[2], kBacktestDays[0]);
    EXPECT_TRUE(refusal.startsWith(QStringLiteral("The start date is after the end date"))) << refusal.toStdString();
    EXPECT_EQ(window.result().coupons.size(), 3u);
    EXPECT_GT(bar->maximum(), bar->minimum()) << "the bar is not left busy";
    // A range without coupons says so, its bar at rest too.
    window.setDateRange(DateClass::addDays(kBacktestDays[2], 1), DateClass::addDays(kBacktestDays[2], 30));
    EXPECT_EQ(window.result().coupons.size(), 0u);
    EXPECT_TRUE(controlOf<QLabel>(window, BacktestDlg::Summary)->text().startsWith(QStringLiteral("0 coupons")));
    EXPECT_GT(bar->maximum(), bar->minimum()) << "the bar is not left busy";

    EXPECT_TRUE(controlOf<QLabel>(window, BacktestDlg::TableCaption)->text().contains(QStringLiteral("+/- 2 SE")));
    EXPECT_TRUE(controlOf<QLabel>(window, BacktestDlg::ChartCaption)->text().contains(QStringLiteral("dashed")));
    auto* table = controlOf<QTableWidget>(window, BacktestDlg::Table);
    window.resize(300, window.height());
    EXPECT_TRUE(waitUntil([&] { return table->horizontalScrollBar()->isVisible(); }))
        << "a narrow window scrolls to the last column";
}
