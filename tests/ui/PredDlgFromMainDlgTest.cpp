// "Predict" in the main window: shown and working only with "Enable  PREDICTION Capability?"; it
// opens the prediction dialog on the current league's pools points, the calendar first.

#include "FixtureLeague.h"
#include "MainDlgFixture.h"

#include "ui/predict/PredDlg.h"
#include "ui/widgets/CalendarDlg.h"
#include "ui/widgets/OwnerDrawList.h"

#include <QLabel>

#include <cstring>

using namespace goalvane;
using namespace goalvane::test;

namespace {

// A pools match played 2-1 on the match day, in a league whose home win earns 1.5 points.
void buildPredictionLeague(DataOps& data, bool prediction) {
    const FixtureLeague league = buildFixtureLeague(data);
    addFixture(data, kMatchDay, league.teams[0], league.teams[1], 1, 2, 1, true);
    LeagueRecord record{};
    data.findLeague(data.currentLeague(), &record);
    const std::int16_t points[5] = {15, 20, 30, 30, 25};
    std::memcpy(record.poolsPoints, points, sizeof points);
    data.saveLeague(record);
    data.setSetting32(SettingOptions, prediction ? std::int32_t(EnablePrediction) : 0);
}

} // namespace

TEST_F(MainDlgTest, PredictOpensThePredictionsOfTheDatePickedWithTheLeaguesPoolsPoints) {
    writeDataFile([](DataOps& data) { buildPredictionLeague(data, true); });
    open();
    ASSERT_TRUE(button(MainDlg::PredictButton)->isVisible());
    int lines = -1;
    QString coupon;
    onNextModal<CalendarDlg>([&](CalendarDlg* calendar) {
        pickInCalendar(*calendar, kMatchDay);
        onNextModal<PredDlg>([&](PredDlg* predictions) {
            lines = predictions->couponList()->count();
            coupon = controlOf<QLabel>(*predictions, PredDlg::CouponPoints)->text();
            saveScreenshot(*predictions, QStringLiteral("predictions_from_main_window"));
            predictions->command(PredDlg::ReturnButton);
        });
    });
    button(MainDlg::PredictButton)->click();
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(coupon, QStringLiteral("1.5"));
    EXPECT_FALSE(db->isDirty()); // what the dialog stored was saved by the refresh
}

TEST_F(MainDlgTest, WithoutThePredictionCapabilityPredictIsHiddenAndDoesNothing) {
    writeDataFile([](DataOps& data) { buildPredictionLeague(data, false); });
    open();
    EXPECT_FALSE(button(MainDlg::PredictButton)->isVisible());
    EXPECT_FALSE(opensModalDialog([&] { dlg->command(MainDlg::PredictButton); }));
}
