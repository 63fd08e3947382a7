#include "AccessibleTree.h"
#include "UiTestSupport.h"

#include "StatsDlgSeason.h"

#include "ui/platform/ColourRef.h"
#include "ui/platform/ControlId.h"
#include "ui/predict/GraphDlg.h"

#include <QAbstractButton>
#include <QLabel>

#include <gtest/gtest.h>

#include <cstring>

using namespace goalvane;
using goalvane::test::kSeasonPoints;
using goalvane::test::seasonWeek;

namespace {

// The label is found by the object name made from its id and used unchecked, so id must belong to
// a QLabel.
QString labelText(GraphDlg& dialog, int id) {
    return dialog.findChild<QLabel*>(controlName(id))->text();
}

QAbstractButton* button(GraphDlg& dialog, int id) {
    return dialog.findChild<QAbstractButton*>(controlName(id));
}

class GraphDlgTest : public testing::Test {
protected:
    GraphDlgTest() {
        season.setWindow(399, 599);
        // Range 1000 runs from -1000 to 1000, and 50 buckets make each one 40 wide, the scale
        // behind the figures in the tests below.
        season.db.setSetting32(SettingGraphRange, 1000);
        season.db.setSetting16(SettingGraphCurves, 0x1F);
    }
    test::StatsSeason season;
};

TEST_F(GraphDlgTest, OpensOnItsDateWithTheLabelsOfTheRangeAndWindow) {
    GraphDlg dialog(season.db, seasonWeek(2), kSeasonPoints);
    EXPECT_EQ(dialog.startDate(), seasonWeek(2));
    EXPECT_EQ(dialog.endDate(), seasonWeek(2));
    EXPECT_EQ(dialog.graph().matches(), test::kSeasonLines);
    EXPECT_EQ(labelText(dialog, GraphDlg::LowRangeLabel), QStringLiteral("-1,000"));
    EXPECT_EQ(labelText(dialog, GraphDlg::HighRangeLabel), QStringLiteral("1,000"));
    EXPECT_EQ(labelText(dialog, GraphDlg::LowBoundLabel), QStringLiteral("(399)"));
    EXPECT_EQ(labelText(dialog, GraphDlg::HighBoundLabel), QStringLiteral("(599)"));
    EXPECT_EQ(button(dialog, GraphDlg::StartDateButton)->text(), QStringLiteral("August 24, 2024"));
    dialog.show();
    test::expectDrawnTextsHeard(dialog); // the graph says what it is and its key

    // Unticking every result leaves the shading alone and nothing to count.
    for (int g = 0; g < kResultGroups; ++g)
        QTest::mouseClick(button(dialog, GraphDlg::FirstGroupBox + g), Qt::LeftButton);
    EXPECT_EQ(season.db.getSetting16(SettingGraphCurves), 0);
    for (const int id : {GraphDlg::GraphPointsLabel, GraphDlg::WindowPointsLabel, GraphDlg::PercentageLabel})
        EXPECT_EQ(labelText(dialog, id), QStringLiteral("-"));
}

TEST_F(GraphDlgTest, ShadesTheWindowAboveTheStacks) {
    // With no group selected there are no stacks that could cover the shading at the height
    // sampled below.
    season.db.setSetting16(SettingGraphCurves, 0);
    GraphDlg dialog(season.db, seasonWeek(2), kSeasonPoints);
    QImage graph = canvas(500, 300);
    {
        QPainter painter(&graph);
        dialog.drawGraph(painter, graph.rect());
    }
    // Bucket s spans x 10s .. 10s + 9: 35..39 (values 400..560) dark, 34 (360) light.
    const QColor dark = colourFromRef(0x808080), light = colourFromRef(0xC0C0C0);
    // An image 500 wide gives 10 pixels to a bucket, and 10s + 5 samples its middle. Bucket 35
    // starts at -1000 + 35 * 40 = 400, inside the window 399 to 599; bucket 40 starts at 600,
    // outside it.
    for (int s = 30; s < 45; ++s)
        EXPECT_EQ(pixelAt(graph, 10 * s + 5, 100), s >= 35 && s <= 39 ? dark : light) << s;
    EXPECT_EQ(pixelAt(graph, 0, 100), QColor(Qt::black));                            // the frame
    EXPECT_EQ(pixelAt(graph, 5, 300 - 10), colourFromRef(0xA4A0A0));                 // the legend strip
    EXPECT_EQ(pixelAt(graph, 45 + 5, 300 - 10), colourOf(season.db, ColourHomeWin)); // its first box
}

TEST_F(GraphDlgTest, AClickMovesTheNearerBoundAndStoresItAtOnce) {
    GraphDlg dialog(season.db, seasonWeek(2), kSeasonPoints);
    dialog.setDateRange(seasonWeek(0), seasonWeek(5));
    dialog.resize(900, 600);
    dialog.show();
    QWidget* graph = dialog.graphWidget();
    const auto clickBucket = [&](int bucket) {
        // Integer division may land just left of the bucket; the 1 added moves the click inside
        // it.
        QTest::mouseClick(graph, Qt::LeftButton, {},
                          QPoint(bucket * graph->width() / 50 + 1, graph->height() / 2));
    };
    const auto stored = [&] {
        return DrawWindow{season.db.getSetting32(SettingDrawLower), season.db.getSetting32(SettingDrawUpper)};
    };
    clickBucket(47); // far right: the high bound
    // The high bound takes the right edge of the bucket: -1000 + 48 * 40 = 920.
    EXPECT_EQ(stored(), (DrawWindow{399, 920}));
    EXPECT_EQ(labelText(dialog, GraphDlg::HighBoundLabel), QStringLiteral("(920)"));
    clickBucket(20); // nearer the low bound
    // The low bound takes the left edge: -1000 + 20 * 40 = -200.
    EXPECT_EQ(stored(), (DrawWindow{-200, 920}));
    // Between the bounds' buckets 20 and 48 exactly: the high bound.
    clickBucket(34);
    // Bucket 34 is 14 away from both, and its right edge is -1000 + 35 * 40 = 400.
    EXPECT_EQ(stored(), (DrawWindow{-200, 400}));
    EXPECT_EQ(dialog.drawWindow(), stored());
    saveScreenshot(dialog, QStringLiteral("GraphDlg-window-moved"));
}

TEST_F(GraphDlgTest, RangeButtonsStepOneTwoFiveAndStoreTheRange) {
    // 0 is replaced by 10 as the dialog opens. 30 is no step of the series, and both buttons leave
    // it alone. 10 and 100000 are the ends, where one of the buttons has no effect.
    const struct {
        std::int32_t stored, opens, wider, narrower;
    } cases[] = {{0, 10, 20, 10}, {30, 30, 30, 30}, {1000, 1000, 2000, 500}, {100000, 100000, 100000, 50000}};
    for (const auto& c : cases) {
        season.db.setSetting32(SettingGraphRange, c.stored);
        GraphDlg dialog(season.db, seasonWeek(2), kSeasonPoints);
        EXPECT_EQ(season.db.getSetting32(SettingGraphRange), c.opens) << c.stored;
        EXPECT_EQ(dialog.graph().range(), c.opens);
        QTest::mouseClick(button(dialog, GraphDlg::WiderButton), Qt::LeftButton);
        EXPECT_EQ(season.db.getSetting32(SettingGraphRange), c.wider) << c.stored;
        // The first dialog has stored the wider range, so the opening value is put back before a
        // second dialog reads it.
        season.db.setSetting32(SettingGraphRange, c.opens);
        GraphDlg again(season.db, seasonWeek(2), kSeasonPoints);
        QTest::mouseClick(button(again, GraphDlg::NarrowerButton), Qt::LeftButton);
        EXPECT_EQ(season.db.getSetting32(SettingGraphRange), c.narrower) << c.stored;
        EXPECT_EQ(labelText(again, GraphDlg::HighRangeLabel), QString::fromStdString(rangeText(c.narrower)));
    }
}

TEST_F(GraphDlgTest, AlgorithmRadiosStoreAndRecompute) {
    // Algorithm 2 has no CALC values of its own: every match sits in bucket 24 (CALC 0).
    for (int w = 0; w < test::kSeasonWeeks; ++w)
        for (std::uint32_t i = 0; i < std::uint32_t(test::kSeasonLines); ++i) {
            FixtureRecord f{};
            season.db.getFixture(seasonWeek(w), i, f);
            // Slot 1 belongs to the second radio, whose setting counts from 0 and is stored as 1.
            f.prediction[1] = 0;
            season.db.putFixture(seasonWeek(w), i, f);
        }
    GraphDlg dialog(season.db, seasonWeek(2), kSeasonPoints);
    dialog.show();
    QTest::mouseClick(button(dialog, GraphDlg::FirstAlgorithmRadio + 1), Qt::LeftButton);
    EXPECT_EQ(season.db.getSetting16(SettingPredictionAlgorithm), 1);
    std::int64_t bucket24 = 0;
    for (int g = 0; g < kResultGroups; ++g) bucket24 += dialog.graph().points(24, g);
    EXPECT_EQ(bucket24, dialog.graph().largestTotal());
    // Being the largest stack would not rule out matches elsewhere; a graph total equal to bucket
    // 24 does.
    EXPECT_EQ(dialog.graph().totals(0x1F, dialog.drawWindow()).inGraph, bucket24);
}

// The demo database in a readable graph, and gvane-cli graph printing what the labels show.
TEST(GraphDlgDemo, TheCommandLinePrintsTheLabelsFigures) {
    QTemporaryDir dir;
    DataOps db;
    const PoolsPoints points = test::loadDemoDatabase(dir, db);
    ASSERT_GT(db.leagueCount(), 0u);

    // The played coupons of the demo, August 10 to November 16, 2024, on the range and result
    // groups the demo stores.
    GraphDlg dialog(db, packDate(2024, 11, 16), points);
    dialog.setDateRange(packDate(2024, 8, 10), packDate(2024, 11, 16));
    EXPECT_EQ(dialog.graph().range(), 1000);
    // August 10 to November 16 holds 15 Saturdays. The integer arithmetic gives 337, so at least
    // 338 matches are needed.
    EXPECT_GT(dialog.graph().matches(), 15 * 30 * 3 / 4) << "most played pools matches within the range";
    dialog.resize(1000, 600);
    dialog.show();
    saveScreenshot(dialog, QStringLiteral("GraphDlg-demo"));

    const std::string printed =
        test::runCli({QStringLiteral("graph"), dir.filePath(QStringLiteral("demo.stk")),
                      QStringLiteral("20240810"), QStringLiteral("20241116")});
    const auto shown = [&](const char* caption, int id) {
        // The newline closes the figure, so 12 in the label cannot match 123 in the output.
        return std::string(caption) + ": " + labelText(dialog, id).toStdString() + "\n";
    };
    EXPECT_NE(printed.find(shown("Points in graph", GraphDlg::GraphPointsLabel)), std::string::npos)
        << printed;
    EXPECT_NE(printed.find(shown("Points in window", GraphDlg::WindowPointsLabel)), std::string::npos);
    EXPECT_NE(printed.find(shown("Percentage", GraphDlg::PercentageLabel)), std::string::npos);
    const std::string window = "Draw window " + labelText(dialog, GraphDlg::LowBoundLabel).toStdString() +
                               " to " + labelText(dialog, GraphDlg::HighBoundLabel).toStdString() + "\n";
    EXPECT_NE(printed.find(window), std::string::npos);
    // Two dashes would also agree, so this makes sure that there were figures to compare.
    EXPECT_NE(labelText(dialog, GraphDlg::GraphPointsLabel), QStringLiteral("-"));
}

} // namespace
