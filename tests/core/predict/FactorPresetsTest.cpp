// The named starting sets of factors: applying one writes that algorithm's slots and its draw
// window, and an even match sits on that window while a clearly stronger side comes out on its
// own side of it.

#include "predict/FactorPresets.h"
#include "predict/PredictionCalculation.h"

#include "CouponBuilder.h"

#include <gtest/gtest.h>

namespace goalvane {
namespace {

TEST(FactorPresets, ApplyingReplacesEverySlotOfThatAlgorithmOnly) {
    DataOps db;
    PredictionFactor old{};
    old.kind = FactorDrawn;
    old.mul = 7;
    for (int a = 0; a < kPredictionAlgorithms; ++a)
        for (int s = 0; s < kPredictionFactors; ++s) db.putPredictionFactor(a, s, old);
    applyFactorPreset(db, 2, factorPresets()[0]); // "Rating": one slot
    PredictionFactor f{};
    db.getPredictionFactor(2, 0, f);
    EXPECT_EQ(f.kind, FactorRatingDifference);
    EXPECT_EQ(f.mul, 1);
    EXPECT_EQ(f.off, 500);
    EXPECT_EQ(db.getSetting32(SettingDrawLower), 500) << "the window it was measured with";
    EXPECT_EQ(db.getSetting32(SettingDrawUpper), 500);
    db.getPredictionFactor(2, 1, f);
    EXPECT_EQ(f.kind, FactorNone);
    EXPECT_EQ(f.mul, 0);
    db.getPredictionFactor(1, 1, f);
    EXPECT_EQ(f.kind, FactorDrawn);
}

TEST(FactorPresets, EvenTeamsSitOnTheWindowAndAStrongHomeSideIsAHomeWin) {
    TeamRecord home = test::teamRecord("Home", 1);
    TeamRecord away = test::teamRecord("Away", 1);
    for (const FactorPreset& preset : factorPresets()) {
        PredictionFactor factors[kPredictionFactors];
        std::copy(preset.factors.begin(), preset.factors.end(), factors);
        const std::int32_t even = predictionValue(factors, home, away, {});
        EXPECT_EQ(even, 500) << preset.name;
    }
    // Three games at the venue: three wins 7-1 (9 points) or three defeats 1-7; the last one
    // 2-0 for the home side or 0-2 against it.
    const auto venue = [](bool winning, bool atHome) {
        VenueStatistics v = test::emptyStatistics().home;
        v.played = 3;
        (winning ? v.won : v.lost) = 3;
        v.teamPoints = winning ? 90 : 0;
        v.goalsFor = winning ? 7 : 1;
        v.goalsAgainst = winning ? 1 : 7;
        const bool homeSideWon = winning == atHome;
        v.form[0] = homeSideWon ? 0x0002 : 0x0200;
        return v;
    };
    const auto value = [&](const FactorPreset& preset, bool homeStrong) {
        home.current.home = venue(homeStrong, true);
        away.current.away = venue(!homeStrong, false);
        PredictionFactor factors[kPredictionFactors];
        std::copy(preset.factors.begin(), preset.factors.end(), factors);
        return predictionValue(factors, home, away, {homeStrong ? 200 : -200, homeStrong ? 300 : -300});
    };
    for (const FactorPreset& preset : factorPresets()) {
        EXPECT_GT(value(preset, true), preset.drawHigh) << preset.name;
        EXPECT_LT(value(preset, false), preset.drawLow) << preset.name;
    }
}

} // namespace
} // namespace goalvane
