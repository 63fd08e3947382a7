#include "reports/DivisionReportPrint.h"
#include "reports/SummaryPrint.h"

#include <gtest/gtest.h>

#include "PrintedReportSupport.h"
#include "league/Statistics.h"
#include "support/TestLeague.h"

namespace goalvane {
namespace {

using test::hasLine;
using test::printRecorded;
using test::RecordedCall;
using test::RecordingDevice;
using test::textAtOr;

class DivisionPrintTest : public ::testing::Test {
protected:
    // The configuration is read, altered and put back whole, so settings not named here keep their
    // values. The window's two days are the dates that both reports print, and Empty is added last
    // to become page 3.
    void SetUp() override {
        MainTableConfig config;
        league.data.getTableConfig(config);
        config.currentPage = 0;
        setText(config.legend1[0], "Home");
        setText(config.legend2[0], "Away");
        setText(config.titles[0][0], "Ply");
        config.statistics[0][0] = 1;
        config.sides[0][0] = 3;
        league.data.putTableConfig(config);
        setStatisticsWindow(league.data, packDate(1997, 8, 16), packDate(1997, 8, 17));
        empty = league.addDivision("Empty", 0);
    }
    test::TestLeague league;
    std::uint32_t empty = 0;
};

TEST_F(DivisionPrintTest, OpensOnTheCurrentDivisionsPageAndLeavesItCurrent) {
    league.data.selectDivision(league.south);
    const PrintReport report = divisionReportPrint(league.data);
    EXPECT_EQ(report.title, "Division Report");
    EXPECT_EQ(report.firstPage, 2);
    EXPECT_EQ(report.lastPage, 2);
    EXPECT_EQ(report.pageCount, 3);
    EXPECT_EQ(summaryPrint(league.data).firstPage, 2);

    // With no page range given, all three pages are printed, which takes the report through each
    // division; South must be current again afterwards.
    RecordingDevice device;
    ASSERT_TRUE(printRecorded(report, device));
    EXPECT_EQ(device.count(RecordedCall::BeginPage), 3);
    EXPECT_EQ(league.data.currentDivision(), league.south);
}

TEST_F(DivisionPrintTest, LaysOutTheTableWithTotalsFrameAndDates) {
    RecordingDevice device;
    // The range 1 to 1 prints North alone. The recorder counts the pages it received, so its page
    // 1 is whichever page was printed first.
    ASSERT_TRUE(printRecorded(divisionReportPrint(league.data), device, 1, 1));
    ASSERT_EQ(device.count(RecordedCall::BeginPage), 1);
    EXPECT_EQ(textAtOr(device, 1, 500, 0), "North");
    EXPECT_EQ(textAtOr(device, 1, 490, 50), "Home");
    EXPECT_EQ(textAtOr(device, 1, 790, 50), "Away");
    EXPECT_EQ(textAtOr(device, 1, 22, 70), "#");
    EXPECT_EQ(textAtOr(device, 1, 28, 70), "Team");
    EXPECT_EQ(textAtOr(device, 1, 338, 70), "Ply");
    const char* teams[] = {"City C", "Town A", "Town B"}; // table order
    // Rows are 16 units apart, each with a thin rule 2 units above its text: row 2 has its text at
    // 117 and its rule at 115.
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(textAtOr(device, 1, 22, 85 + 16 * row), std::to_string(row + 1));
        EXPECT_EQ(textAtOr(device, 1, 28, 85 + 16 * row), teams[row]);
        EXPECT_TRUE(hasLine(device, 1, 0, 83 + 16 * row, 1000, 83 + 16 * row, 1));
    }
    // The totals take the place of a fourth row: y is 85 + 48 = 133 and the frame closes at 147.
    const int y = 85 + 3 * 16, bottom = y + 14;
    const auto totals = test::textAt(device, 1, 28, y);
    // Stops here when the text is missing, since totals is dereferenced next.
    ASSERT_TRUE(totals);
    EXPECT_EQ(totals->text, "Totals");
    EXPECT_TRUE(totals->font.bold);
    EXPECT_TRUE(hasLine(device, 1, 0, y - 2, 1000, y - 2, 3));
    EXPECT_TRUE(hasLine(device, 1, 0, 68, 0, bottom, 3));
    EXPECT_TRUE(hasLine(device, 1, 1000, 68, 1000, bottom, 3));
    EXPECT_TRUE(hasLine(device, 1, 25, 68, 25, bottom, 3));
    EXPECT_TRUE(hasLine(device, 1, 0, bottom, 1000, bottom, 3));
    // The last column rule, at 280 + 660 = 940, is thin, unlike the frame's lines of width 3.
    EXPECT_TRUE(hasLine(device, 1, 280 + 60 * 11, 68, 280 + 60 * 11, bottom, 1));
    EXPECT_EQ(textAtOr(device, 1, 490, y + 40), "Start Date:");
    EXPECT_EQ(textAtOr(device, 1, 510, y + 40), "Sat 16 Aug 1997");
    EXPECT_EQ(textAtOr(device, 1, 490, y + 60), "End Date:");
    EXPECT_EQ(textAtOr(device, 1, 510, y + 60), "Sun 17 Aug 1997");
}

TEST_F(DivisionPrintTest, AnEmptyDivisionPrintsHeaderFrameAndTotals) {
    RecordingDevice device;
    ASSERT_TRUE(printRecorded(divisionReportPrint(league.data), device, 3, 3));
    ASSERT_EQ(device.count(RecordedCall::BeginPage), 1);
    // The header shows the page's number in the report, though it is the first page the device
    // received.
    EXPECT_EQ(textAtOr(device, 1, 750, -88), "Page: 3");
    EXPECT_EQ(textAtOr(device, 1, 500, 0), "Empty");
    EXPECT_EQ(textAtOr(device, 1, 28, 70), "Team");
    // With no teams the totals move up to where the first row would be, so the frame ends at 85 +
    // 14 = 99.
    EXPECT_EQ(textAtOr(device, 1, 28, 85), "Totals");
    EXPECT_TRUE(hasLine(device, 1, 0, 83, 1000, 83, 3));
    EXPECT_TRUE(hasLine(device, 1, 0, 99, 1000, 99, 3));
    EXPECT_TRUE(hasLine(device, 1, 0, 68, 0, 99, 3));
    EXPECT_TRUE(hasLine(device, 1, 1000, 68, 1000, 99, 3));
}

// A class of its own gives these tests their own suite name while they reuse the set-up.
class SummaryPrintTest : public DivisionPrintTest {};

TEST_F(SummaryPrintTest, CrossTablesOfScoresAndDates) {
    const PackedDate saturday = packDate(1997, 8, 16), sunday = packDate(1997, 8, 17);
    ASSERT_TRUE(league.add(saturday, league.fixture("Town A", "Town B", 0, 0, 0, 1)));
    // Has goals of 3-3 but status 0, so its cell must show a dash: the status decides, not the
    // goals.
    ASSERT_TRUE(league.add(saturday, league.fixture("Town B", "City C", 1, 3, 3, 0))); // not played
    ASSERT_TRUE(league.add(sunday, league.fixture("City C", "Town A", 0, 2, 1, 1)));
    league.data.selectMatchDay(saturday);
    // Read back after selecting, to be compared at the end: the summary covers several days and
    // must not move the current one.
    const PackedDate matchDay = league.data.currentMatchDay();

    const PrintReport report = summaryPrint(league.data);
    EXPECT_EQ(report.title, "Summary");
    RecordingDevice device;
    ASSERT_TRUE(printRecorded(report, device, 1, 1));
    ASSERT_EQ(device.count(RecordedCall::BeginPage), 1);
    EXPECT_EQ(textAtOr(device, 1, 500, -30), "North");
    EXPECT_EQ(textAtOr(device, 1, 500, 0), "Scores");
    EXPECT_EQ(textAtOr(device, 1, 500, 500), "Dates");

    // Slots by name: City C, Town A, Town B; the heads at 315 degrees.
    const char* names[] = {"City C", "Town A", "Town B"};
    for (int k = 0; k < 3; ++k) {
        // Heads are 33 units apart and rows 15; escapement is in tenths of a degree, so 3150 is
        // 315 degrees.
        const auto head = test::textAt(device, 1, 200 + 33 * k, 70);
        ASSERT_TRUE(head);
        EXPECT_EQ(head->text, names[k]);
        EXPECT_EQ(head->font.escapement, 3150);
        EXPECT_EQ(head->align, TextAlign::Right);
        EXPECT_EQ(textAtOr(device, 1, 150, 85 + 15 * k), names[k]);
        EXPECT_EQ(test::textAt(device, 1, 150, 85 + 15 * k)->font.escapement, 0);
    }
    struct Cell {
        int row, column;
        std::string scores, dates;
    };
    // Rows are home teams and columns away teams. Town A against Town B is row 1, column 2: the
    // score is at 266, 100 and the date, as month and day, 500 units lower at 266, 600. Town B
    // against Town A was never added and shows the same dash as the match not played.
    const Cell cells[] = {
        {0, 0, "+++", "+++"}, {1, 2, "0-0", "08.16"}, {0, 1, "2-1", "08.17"},
        {2, 0, "-", "-"},     {2, 1, "-", "-"},
    };
    for (const Cell& c : cells) {
        EXPECT_EQ(textAtOr(device, 1, 200 + 33 * c.column, 85 + 15 * c.row), c.scores) << c.row << c.column;
        EXPECT_EQ(textAtOr(device, 1, 200 + 33 * c.column, 585 + 15 * c.row), c.dates) << c.row << c.column;
    }
    EXPECT_EQ(textAtOr(device, 1, 480, 970), "Sat 16 Aug 1997");
    EXPECT_EQ(textAtOr(device, 1, 500, 970), "<->");
    EXPECT_EQ(textAtOr(device, 1, 520, 970), "Sun 17 Aug 1997");
    EXPECT_EQ(textAtOr(device, 1, 500, 990), "(Home Team On Left - Away Team Across Top)");
    EXPECT_EQ(league.data.currentMatchDay(), matchDay);
}

TEST_F(SummaryPrintTest, ADivisionOf31TeamsListsTheFirst30) {
    // The zero in front keeps name order equal to number order, so Team 31 is the one left out;
    // unpadded, Team 10 would sort before Team 2.
    for (int i = 1; i <= 31; ++i)
        league.addTeam(empty, "Team " + std::string(i < 10 ? "0" : "") + std::to_string(i));
    RecordingDevice device;
    ASSERT_TRUE(printRecorded(summaryPrint(league.data), device, 3, 3));
    int rowNames = 0;
    // Row names are drawn at x 150, and each comparison adds 0 or 1. Every listed team counts
    // twice, once in the scores and once in the dates.
    for (const RecordedCall& call : device.texts(1)) rowNames += call.x1 == 150;
    EXPECT_EQ(rowNames, 2 * 30);
    // At the spacing used for three teams, the thirtieth column would be at 200 + 33 * 29 = 1157,
    // past the width of 1000, and the thirtieth row at 520, below the Dates title at 500.
    EXPECT_EQ(device.findText("Team 31"), nullptr);
    // Thirty columns fit the width at 26 units a column, thirty rows the block at 13 a row.
    EXPECT_EQ(textAtOr(device, 1, 200 + 26 * 29, 85 + 13 * 29), "+++");
}

} // namespace
} // namespace goalvane
