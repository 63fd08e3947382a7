#include "predict/PredictionReport.h"

#include "CouponBuilder.h"
#include "predict/PredictionState.h"

#include <gtest/gtest.h>

namespace goalvane {
namespace {

using test::CouponBuilder;
using test::Played;

class PredictionReportTest : public testing::Test {
protected:
    void SetUp() override {
        MainTableConfig table;
        coupon.db.getTableConfig(table);
        setText(table.statusNames[0], "Unplayed");
        setText(table.statusNames[1], "Played");
        // The status column is eight characters wide, so this name is printed as "Abandone".
        setText(table.statusNames[3], "Abandoned Late");
        coupon.db.putTableConfig(table);
        // The bounds turn the CALC values into the last column: 25 is Home, -3 is DRAW and -11,
        // just below the window, is Away.
        coupon.setWindow(-10, 10);

        const std::uint32_t rovers = coupon.addTeam("Rovers");
        const std::uint32_t united = coupon.addTeam("United");
        const std::uint32_t city = coupon.addTeam("City");
        const std::uint32_t athletic = coupon.addTeam("Athletic Club de Ejemplo"); // 24 characters
        const std::uint32_t wanderers = coupon.addTeam("Wanderers");
        const std::uint32_t town = coupon.addTeam("Town");
        coupon.addFixture(rovers, united, Played{2, 1}, true, {25, 0, 0, 0});
        coupon.addFixture(city, athletic, std::nullopt, true, {-3, 0, 0, 0});
        // This match is not on the coupon, so it has no line in the report and the Town match
        // after it is numbered 3.
        coupon.addFixture(wanderers, town, Played{10, 10}, false, {0, 0, 0, 0});
        coupon.addFixture(town, rovers, std::nullopt, true, {-11, 0, 0, 0});
        FixtureRecord f = coupon.fixture(3);
        f.status = 3;
        f.homeGoals = 1;
        f.awayGoals = 3;
        // Bits 0, 2 and 7 stand for columns A, C and H, printed as X-X----X.
        f.couponColumns[0] = 0b1000'0101;
        coupon.putFixture(3, f);
    }

    std::string report(bool everyCalc = false) {
        PredictionState state(coupon.db, {10, 20, 30, 40, 155});
        state.setDate(test::kCouponDate);
        state.rebuildCouponView();
        return predictionReport(coupon.db, state, coupon.db.hasOption(UnixMode), everyCalc);
    }

    // Replaces the whole option word. Setting only ShowPredictionValue therefore leaves UnixMode
    // off, and the lines end in CR LF.
    void setOptions(std::uint32_t options) { coupon.db.setSetting32(SettingOptions, options); }

    CouponBuilder coupon;
};

TEST_F(PredictionReportTest, PointsReportInUnixMode) {
    setOptions(UnixMode);
    EXPECT_EQ("Fixture List For Sat 16 Aug 1997\n"
              "\n"
              "ABCDEFGH Cpn Status                   Home Team Score Away Team                   Pts Pred\n"
              "--------   1 Played                      Rovers  2-1  United                      1.0 Home\n"
              "--------   2 Unplayed                      City   -   Athletic Club de Ejemplo       - DRAW\n"
              "X-X----X   3 Abandone                      Town  1-3  Rovers                      15.5 Away\n",
              report());
}

TEST_F(PredictionReportTest, CalcReportInDosMode) {
    setOptions(ShowPredictionValue);
    EXPECT_EQ(
        "Fixture List For Sat 16 Aug 1997\r\n"
        "\r\n"
        "ABCDEFGH Cpn Status                   Home Team Score Away Team                  CALC Pred\r\n"
        "--------   1 Played                      Rovers  2-1  United                       25 Home\r\n"
        "--------   2 Unplayed                      City   -   Athletic Club de Ejemplo       - DRAW\r\n"
        "X-X----X   3 Abandone                      Town  1-3  Rovers                      -11 Away\r\n",
        report());
}

// gvane-cli predict --calc: the CALC value of the match not yet played too, whatever the option.
TEST_F(PredictionReportTest, EveryCalcShowsTheCalcValueOfUnplayedMatchesToo) {
    setOptions(UnixMode);
    EXPECT_EQ("Fixture List For Sat 16 Aug 1997\n"
              "\n"
              "ABCDEFGH Cpn Status                   Home Team Score Away Team                  CALC Pred\n"
              "--------   1 Played                      Rovers  2-1  United                       25 Home\n"
              "--------   2 Unplayed                      City   -   Athletic Club de Ejemplo     -3 DRAW\n"
              "X-X----X   3 Abandone                      Town  1-3  Rovers                      -11 Away\n",
              report(true));
}

} // namespace
} // namespace goalvane
