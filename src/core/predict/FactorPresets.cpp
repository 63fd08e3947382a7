#include "predict/FactorPresets.h"

#include "league/DataOps.h"
#include "predict/PredictionCalculation.h"

namespace goalvane {

namespace {

constexpr std::uint16_t kThisSeason = 0;
constexpr std::uint16_t kLastSeason = 1;
// Every set puts Off +500 on its first slot and calls a draw only at exactly 500.
constexpr std::int32_t kMeasuredWindow = 500;

constexpr PredictionFactor slot(std::uint16_t season, FactorKind kind, std::int16_t mul, std::int16_t off = 0) {
    return PredictionFactor{0, 0, 0, season, kind, mul, off};
}

} // namespace

const std::array<FactorPreset, kFactorPresetCount>& factorPresets() {
    // Measured with the back-test on five countries' top divisions (see the presets' help topic);
    // a draw window costs right calls, so every set is measured, and set, with none.
    static const std::array<FactorPreset, kFactorPresetCount> presets = {{
        {"Rating",
         "The rating difference alone: each team's rating walked over this season's results from where "
         "last season left it, with the home advantage. The best 1X2 caller measured.",
         {slot(kThisSeason, FactorRatingDifference, 1, 500)},
         kMeasuredWindow, kMeasuredWindow},
        {"Rating and form",
         "The rating difference with this season's recent form at a small weight; it picks draws a little "
         "better than the rating alone.",
         {slot(kThisSeason, FactorRatingDifference, 1, 500), slot(kThisSeason, FactorForm, 20)},
         kMeasuredWindow, kMeasuredWindow},
        {"Balanced",
         "This season's team points, goal difference and recent form, with last season's points and goal "
         "difference at half weight.",
         {slot(kThisSeason, FactorTeamPoints, 2, 500), slot(kThisSeason, FactorGoalDifference, 10),
          slot(kThisSeason, FactorForm, 30), slot(kLastSeason, FactorTeamPoints, 1),
          slot(kLastSeason, FactorGoalDifference, 5)},
         kMeasuredWindow, kMeasuredWindow},
        {"Points",
         "Team points: this season's at double weight, last season's at single weight.",
         {slot(kThisSeason, FactorTeamPoints, 2, 500), slot(kLastSeason, FactorTeamPoints, 1)},
         kMeasuredWindow, kMeasuredWindow},
        {"Market",
         "The betting odds the results files bring: as good as the market at calling results and "
         "picking draws, where the matches have odds.",
         {slot(kThisSeason, FactorMarket, 1, 500)},
         kMeasuredWindow, kMeasuredWindow, true},
    }};
    return presets;
}

void applyFactorPreset(DataOps& db, int algorithm, const FactorPreset& preset) {
    for (int s = 0; s < kPredictionFactors; ++s) db.putPredictionFactor(algorithm, s, preset.factors[s]);
    db.setSetting32(SettingDrawLower, preset.drawLow);
    db.setSetting32(SettingDrawUpper, preset.drawHigh);
}

} // namespace goalvane
