#include "predict/FactorPresets.h"

#include "league/DataOps.h"
#include "predict/PredictionCalculation.h"

namespace goalvane {

namespace {

constexpr std::uint16_t kThisSeason = 0;
constexpr std::uint16_t kLastSeason = 1;

constexpr PredictionFactor slot(std::uint16_t season, FactorKind kind, std::int16_t mul, std::int16_t off = 0) {
    return PredictionFactor{0, 0, 0, season, kind, mul, off};
}

} // namespace

const std::array<FactorPreset, kFactorPresetCount>& factorPresets() {
    static const std::array<FactorPreset, kFactorPresetCount> presets = {{
        {"Balanced",
         "This season's team points, goal difference and recent form, with last season's points and goal "
         "difference at half weight.",
         {slot(kThisSeason, FactorTeamPoints, 2, 500), slot(kThisSeason, FactorGoalDifference, 10),
          slot(kThisSeason, FactorForm, 30), slot(kLastSeason, FactorTeamPoints, 1),
          slot(kLastSeason, FactorGoalDifference, 5)}},
        {"This season",
         "This season's team points, goal difference and recent form only.",
         {slot(kThisSeason, FactorTeamPoints, 1, 500), slot(kThisSeason, FactorGoalDifference, 10),
          slot(kThisSeason, FactorForm, 30)}},
        {"Points",
         "Team points: this season's at double weight, last season's at single weight.",
         {slot(kThisSeason, FactorTeamPoints, 2, 500), slot(kLastSeason, FactorTeamPoints, 1)}},
        {"Form",
         "Recent form alone: the last ten home games of the home team against the last ten away games of "
         "the away team, newer games weighing more.",
         {slot(kThisSeason, FactorForm, 100, 500)}},
    }};
    return presets;
}

void applyFactorPreset(DataOps& db, int algorithm, const FactorPreset& preset) {
    for (int s = 0; s < kPredictionFactors; ++s) db.putPredictionFactor(algorithm, s, preset.factors[s]);
}

} // namespace goalvane
