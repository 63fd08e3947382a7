// Every printed report on A4 paper with team names of 24 characters (the most a name holds, and
// 24 x "W", the widest): each name stays inside its column and on the paper, in a smaller size
// or cut when it must be; ordinary names print whole in the report's size.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "PrintedReportSupport.h"
#include "core/predict/CouponBuilder.h"
#include "predict/PredictionState.h"
#include "print/PrintArea.h"
#include "reports/DivisionReportPrint.h"
#include "reports/FixtureListPrint.h"
#include "reports/MatchSchedulePrint.h"
#include "reports/PredictionsPrint.h"
#include "reports/SummaryPrint.h"
#include "reports/TeamReviewList.h"
#include "reports/TeamReviewPrint.h"
#include "reports/TeamSchedulePrint.h"
#include "schedule/SchedulePattern.h"
#include "schedule/Scheduler.h"
#include "store/DateClass.h"
#include "support/TestLeague.h"

#ifndef GOALVANE_SCHEDULE_PATTERN_FILE
#error "GOALVANE_SCHEDULE_PATTERN_FILE names the built pattern table"
#endif

namespace goalvane {
namespace {

using test::printRecorded;
using test::RecordedCall;
using test::RecordingDevice;
using test::sansTextWidth;

constexpr DeviceMetrics kA4{4961, 7016, 600, 600};
const PrintArea kArea = PrintArea::of(kA4);
const std::string kWidest(24, 'W');
const std::string kLongest = "WOLVERHAMPTON WANDERERS";
const std::string kOrdinary = "Town A";
const std::string kOrdinaryToo = "Town B";
const PackedDate kDate = packDate(1997, 8, 16);

// A name's column: the point its text is placed at, the column's edges in grid units, and the
// size an ordinary name prints in.
struct Column {
    std::int32_t x;
    std::int32_t left, right;
    std::int32_t size;
};

double unitsAcross(std::int32_t pixels) {
    return pixels * 1000.0 / (kArea.right - kArea.left);
}
double unitsDown(std::int32_t pixels) {
    return pixels * 1000.0 / (kArea.bottom - kArea.top);
}
std::int32_t pixelsOf(std::int32_t points) {
    return (kA4.dpiY * points + 36) / 72;
}
// Where a text's point lies across the grid, exactly.
double gridX(const RecordedCall& text) {
    return unitsAcross(text.device[0] - kArea.left);
}

// The long name this text prints of (itself, or cut), if any.
bool ofALongName(const std::string& text) {
    return text.size() >= 4 && (kWidest.starts_with(text) || kLongest.starts_with(text));
}

// Checks the level names of a recorded report against its columns: every long name inside its
// column, on the paper, not below 5 points; every ordinary name whole in its column's size. Each
// column holds at least one long and one ordinary name.
void checkLevelNames(const RecordingDevice& device, const std::vector<Column>& columns) {
    std::vector<int> longNames(columns.size()), ordinaryNames(columns.size());
    for (const RecordedCall& text : device.texts()) {
        if (text.font.escapement != 0 || text.y1 < 0) continue;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const Column& column = columns[c];
            const double x = gridX(text);
            if (std::abs(x - column.x) >= 1) continue;
            if (text.text == kOrdinary || text.text == kOrdinaryToo) {
                ++ordinaryNames[c];
                EXPECT_EQ(text.font.heightPixels, pixelsOf(column.size)) << "at " << column.x;
            }
            if (!ofALongName(text.text)) continue;
            ++longNames[c];
            const double width = unitsAcross(sansTextWidth(text.text, text.font.heightPixels, text.font.bold));
            const double left = text.align == TextAlign::Left ? x : x - width;
            EXPECT_GE(left + 0.5, column.left) << text.text << " at " << text.x1 << "," << text.y1;
            EXPECT_LE(left + width, column.right) << text.text << " at " << text.x1 << "," << text.y1;
            EXPECT_GE(text.font.heightPixels, pixelsOf(5)) << text.text;
        }
    }
    for (std::size_t c = 0; c < columns.size(); ++c) {
        EXPECT_GT(longNames[c], 0) << "no long name at " << columns[c].x;
        EXPECT_GT(ordinaryNames[c], 0) << "no ordinary name at " << columns[c].x;
    }
}

// The slanted column heads of a cross table: each long one starts below the block title above
// it and on the printable area; an ordinary one prints whole.
void checkSlantedHeads(const RecordingDevice& device, const std::vector<std::string>& titles) {
    int heads = 0;
    const auto texts = device.texts();
    for (const RecordedCall& head : texts) {
        if (head.font.escapement != 3150) continue;
        if (head.text == kOrdinary || head.text == kOrdinaryToo) ++heads;
        if (!ofALongName(head.text)) continue;
        ++heads;
        double titleBottom = -1000;
        for (const RecordedCall& title : texts)
            if (std::find(titles.begin(), titles.end(), title.text) != titles.end() && title.y1 < head.y1)
                titleBottom = std::max(titleBottom, title.y1 + unitsDown(title.font.heightPixels));
        const double length = sansTextWidth(head.text, head.font.heightPixels, false) / std::sqrt(2.0);
        EXPECT_GE(head.y1 - unitsDown(std::int32_t(length)), titleBottom) << head.text << " at " << head.x1;
        EXPECT_GE(gridX(head) - unitsAcross(std::int32_t(length)), 0) << head.text << " at " << head.x1;
    }
    EXPECT_GE(heads, 3);
}

class LongNamesPrint : public ::testing::Test {
protected:
    LongNamesPrint() {
        // North holds Town A, Town B and City C; the long names join it and every pair of the
        // four meets home and away, a pairing a week, the first two on the same day.
        for (const std::string& name : {kWidest, kLongest}) league.addTeam(league.north, name);
        const std::string pairs[][2] = {{kWidest, "Town A"}, {"Town B", kLongest}, {kLongest, kWidest},
                                        {kWidest, "Town B"}, {"Town A", kLongest}, {"Town B", "Town A"}};
        int week = 0;
        for (const bool reversed : {false, true})
            for (const auto& pair : pairs) {
                const PackedDate date = DateClass::addDays(kDate, 7 * std::max(0, week++ - 1));
                EXPECT_TRUE(league.add(date, league.fixture(pair[reversed], pair[!reversed], 0, 2, 1, kStatusPlayed)));
            }
    }

    RecordingDevice print(const PrintReport& report) {
        RecordingDevice device(kA4);
        EXPECT_TRUE(printRecorded(report, device));
        return device;
    }

    test::TestLeague league;
};

TEST_F(LongNamesPrint, LeagueReportsKeepEveryNameInItsColumn) {
    const struct {
        const char* report;
        std::function<PrintReport()> make;
        std::vector<Column> columns;
    } cases[] = {
        {"Summary", [&] { return summaryPrint(league.data); }, {{150, 0, 150, 6}}},
        {"Division Report", [&] { return divisionReportPrint(league.data); }, {{28, 28, 280, 8}}},
        {"Fixtures",
         [&] { return fixtureListPrint(league.data, kDate, allFixturePositions(league.data, kDate), 0); },
         {{387, 100, 390, 10}, {453, 450, 760, 10}}},
        {"Team Review",
         [&] {
             TeamReviewList list;
             list.build(league.data, league.id(kOrdinary), 0xFF | ReviewHome | ReviewAway);
             return teamReviewPrint(league.data, league.id(kOrdinary), list.shown());
         },
         {{607, 310, 610, 10}, {693, 690, 1000, 10}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        const RecordingDevice device = print(c.make());
        checkLevelNames(device, c.columns);
        if (std::string(c.report) == "Summary") checkSlantedHeads(device, {"Scores", "Dates"});
    }
}

TEST(LongNamesPrintPredictions, KeepsEveryNameInItsColumn) {
    test::CouponBuilder coupon;
    const std::uint32_t widest = coupon.addTeam(kWidest.c_str());
    const std::uint32_t longest = coupon.addTeam(kLongest.c_str());
    const std::uint32_t ordinary = coupon.addTeam(kOrdinary.c_str());
    coupon.addFixture(widest, ordinary, test::Played{1, 0});
    coupon.addFixture(ordinary, longest, test::Played{2, 2});
    coupon.addFixture(longest, widest);
    PredictionState state{coupon.db, {10, 20, 30, 30, 15}};
    state.setDate(test::kCouponDate);
    state.rebuildCouponView();
    RecordingDevice device(kA4);
    ASSERT_TRUE(printRecorded(predictionsPrint(coupon.db, state), device));
    checkLevelNames(device, {{337, 100, 340, 8}, {393, 390, 630, 8}});
}

TEST(LongNamesPrintSchedules, KeepEveryNameInItsColumn) {
    std::vector<ScheduleEntrant> teams;
    for (const std::string& name : {kOrdinary, kWidest, kLongest, kOrdinaryToo})
        teams.push_back({std::uint32_t(100 + teams.size()), name});
    Scheduler scheduler;
    scheduler.setTeams(teams);
    scheduler.loadPattern(*readSchedulePattern(GOALVANE_SCHEDULE_PATTERN_FILE));
    for (int week = 1; week <= scheduler.weekCount(); ++week)
        scheduler.setWeekDate(week, DateClass::addDays(kDate, 7 * (week - 1)), 0);

    RecordingDevice matches(kA4);
    ASSERT_TRUE(printRecorded(matchSchedulePrint(scheduler, "Division"), matches));
    checkLevelNames(matches, {{150, 0, 150, 6}});
    checkSlantedHeads(matches, {"Week Number", "Fixture Date"});

    // A page per team: its opponents' names, long ones among them, from x 650 to the edge.
    RecordingDevice opponents(kA4);
    ASSERT_TRUE(printRecorded(teamSchedulePrint(scheduler, 0, false), opponents));
    checkLevelNames(opponents, {{650, 650, 1000, 12}});
}

} // namespace
} // namespace goalvane
