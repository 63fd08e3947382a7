#include "reports/PredictionsPrint.h"

#include <gtest/gtest.h>

#include "PrintedReportSupport.h"
#include "core/predict/CouponBuilder.h"
#include "predict/PredictionState.h"

namespace goalvane {
namespace {

using test::hasLine;
using test::printRecorded;
using test::RecordedCall;
using test::RecordingDevice;
using test::textAtOr;

constexpr PoolsPoints kPoints = {10, 20, 30, 30, 15};

// Sixty pools matches: every third one a 1-1 draw predicted as a draw (CALC 500), the others
// home wins predicted at home (CALC 800); the last one still to play. One more match is off the
// coupon. Line 2 is marked in columns A and H of perm 2.
class PredictionsPrintTest : public ::testing::Test {
protected:
    PredictionsPrintTest() {
        // The predicted values lie on either side of the upper bound: 500 is inside 399 to 599 and
        // gives a draw, 800 is above it and gives a home win.
        coupon.setWindow(399, 599);
        for (int i = 0; i < 60; ++i) {
            // True for i = 1, 4, ... 58, which makes twenty draws. The unplayed match at i = 59 is
            // not one of them, so it is predicted as a home win.
            const bool draw = i % 3 == 1;
            const std::optional<test::Played> score =
                i == 59 ? std::nullopt : std::optional<test::Played>(draw ? test::Played{1, 1} : test::Played{2, 0});
            coupon.addMatch(score, {draw ? 500 : 800, 0, 0, 0});
        }
        coupon.addMatch(test::Played{0, 3}, {0, 0, 0, 0}, false);
        FixtureRecord marked = coupon.fixture(1);
        marked.couponColumns[1] = 0x81;
        coupon.putFixture(1, marked);
        coupon.db.setSetting16(SettingCurrentPerm, 1);
        // Comes after the matches and marks are stored, so the view is rebuilt over the finished
        // coupon.
        state.setDate(test::kCouponDate);
        state.rebuildCouponView();
    }

    test::CouponBuilder coupon;
    // Must stay declared below coupon: members are initialised in this order, and this one is
    // given coupon.db.
    PredictionState state{coupon.db, kPoints};
};

TEST_F(PredictionsPrintTest, FiftyEightRowsAPageWithHeadingsRulesAndTheirFigures) {
    RecordingDevice device;
    const PrintReport report = predictionsPrint(coupon.db, state);
    EXPECT_EQ(report.title, "Predictions");
    // At 58 rows a page, sixty matches need a second page for the last two.
    EXPECT_EQ(report.pageCount, 2);
    ASSERT_TRUE(printRecorded(report, device));
    ASSERT_EQ(device.count(RecordedCall::BeginPage), 2);
    for (int page = 1; page <= 2; ++page) {
        EXPECT_EQ(textAtOr(device, page, 500, 0), "August 16, 1997");
        EXPECT_EQ(textAtOr(device, page, 27, 40), "Cpn");
        EXPECT_EQ(textAtOr(device, page, 665, 40), "Points");
        EXPECT_EQ(textAtOr(device, page, 805, 40), "Predict");
        EXPECT_EQ(textAtOr(device, page, 850 + 20 * 7, 40), "H");
        EXPECT_TRUE(hasLine(device, page, 0, 38, 1000, 38, 3));
        EXPECT_TRUE(hasLine(device, page, 840, 38, 840, 54, 3));
    }
    // Row 1 (a home win 2-0) at y 56, row 2 (the 1-1 marked in A and H) at 72, row 58 at 968.
    EXPECT_EQ(textAtOr(device, 1, 27, 56), "1");
    // Row n stands at y = 40 + 16 * n, so row 58 is at 968 and the closing rule 14 below it at
    // 982.
    EXPECT_EQ(textAtOr(device, 1, 337, 56), "Home 0");
    EXPECT_EQ(textAtOr(device, 1, 360, 56), "2");
    EXPECT_EQ(textAtOr(device, 1, 370, 56), "0");
    EXPECT_EQ(textAtOr(device, 1, 393, 56), "Away 0");
    // The 10 in kPoints is in tenths and prints as 1.0.
    EXPECT_EQ(textAtOr(device, 1, 665, 56), "1.0");
    EXPECT_EQ(textAtOr(device, 1, 735, 56), "Home");
    EXPECT_EQ(textAtOr(device, 1, 805, 56), "Home");
    // The actual result of a draw is given as its score, the prediction beside it as a word.
    EXPECT_EQ(textAtOr(device, 1, 735, 72), "1-1");
    EXPECT_EQ(textAtOr(device, 1, 805, 72), "Draw");
    EXPECT_EQ(textAtOr(device, 1, 850, 72), "X");
    EXPECT_EQ(textAtOr(device, 1, 850 + 20 * 7, 72), "X");
    EXPECT_EQ(textAtOr(device, 1, 870, 72), "<none>");
    EXPECT_EQ(textAtOr(device, 1, 27, 968), "58");
    EXPECT_TRUE(hasLine(device, 1, 0, 70, 1000, 70, 1)); // under row 1
    EXPECT_TRUE(hasLine(device, 1, 0, 982, 1000, 982, 3)); // the page's closing rule
    // Page 2: rows 59 and 60; the one to play has no score, points or actual result.
    EXPECT_EQ(textAtOr(device, 2, 27, 56), "59");
    EXPECT_EQ(textAtOr(device, 2, 27, 72), "60");
    EXPECT_EQ(textAtOr(device, 2, 360, 72), "<none>");
    EXPECT_EQ(textAtOr(device, 2, 665, 72), "<none>");
    EXPECT_EQ(textAtOr(device, 2, 735, 72), "<none>");
    EXPECT_EQ(textAtOr(device, 2, 805, 72), "Home");
    EXPECT_TRUE(hasLine(device, 2, 0, 86, 1000, 86, 3));
    EXPECT_EQ(device.findText("61"), nullptr); // off the coupon
}

TEST_F(PredictionsPrintTest, DrawRowsLieOnALightGreyBandAndCalcReplacesThePoints) {
    // Writes the whole options value, so no other option is on during this print.
    coupon.db.setSetting32(SettingOptions, std::int32_t(ShowPredictionValue));
    RecordingDevice device;
    ASSERT_TRUE(printRecorded(predictionsPrint(coupon.db, state), device));
    int bands = 0;
    // Runs over the calls of both pages: nineteen bands fall on page 1, for rows 2 to 56, and one
    // on page 2, for row 59.
    for (const RecordedCall& call : device.calls())
        if (call.kind == RecordedCall::Fill) {
            ++bands;
            EXPECT_EQ(call.colour, 0xE0E0E0u);
            EXPECT_EQ(call.pattern, FillPattern::Solid);
            EXPECT_EQ(call.x1, 0);
            EXPECT_EQ(call.x2, 1000);
            EXPECT_EQ(call.y2 - call.y1, 15);
        }
    EXPECT_EQ(bands, 20); // every third of sixty
    EXPECT_EQ(textAtOr(device, 1, 665, 40), "CALC");
    EXPECT_EQ(textAtOr(device, 1, 665, 56), "800");
    EXPECT_EQ(textAtOr(device, 1, 665, 72), "500");
}

TEST_F(PredictionsPrintTest, OnlyTheChosenPagesPrintAndAnEmptyCouponPrintsItsHeaderAlone) {
    RecordingDevice second;
    ASSERT_TRUE(printRecorded(predictionsPrint(coupon.db, state), second, 2, 2));
    ASSERT_EQ(second.count(RecordedCall::BeginPage), 1);
    // The recorder numbers the pages it receives, so the report's page 2 is its page 1.
    EXPECT_EQ(textAtOr(second, 1, 27, 56), "59");

    // No match was added on this date. The report still prints one page with its title, but
    // without the column headings.
    state.setDate(packDate(1997, 8, 17));
    state.rebuildCouponView();
    RecordingDevice empty;
    ASSERT_TRUE(printRecorded(predictionsPrint(coupon.db, state), empty));
    EXPECT_EQ(empty.count(RecordedCall::BeginPage), 1);
    EXPECT_EQ(empty.findText("Cpn"), nullptr);
    EXPECT_NE(empty.findText("Predictions"), nullptr);
}

} // namespace
} // namespace goalvane
