#pragma once

// Named starting sets of prediction factors, so that an algorithm need not start from eight
// empty slots. Each set puts Off +500 on its first slot: two equal teams then sit in the middle
// of the default draw window 399..599 rather than below it.

#include "league/SettingsBlock.h"

#include <array>
#include <string_view>

namespace goalvane {

class DataOps;

struct FactorPreset {
    std::string_view name;
    std::string_view summary; // what the set weighs, in a sentence
    std::array<PredictionFactor, kPredictionFactors> factors;
};

constexpr int kFactorPresetCount = 4;

// "Balanced", "This season", "Points", "Form".
const std::array<FactorPreset, kFactorPresetCount>& factorPresets();

// Writes the set's eight slots into algorithm (0..3), replacing what was there.
void applyFactorPreset(DataOps& db, int algorithm, const FactorPreset& preset);

} // namespace goalvane
