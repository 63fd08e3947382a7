#pragma once

// Named starting sets of prediction factors, so that an algorithm need not start from eight
// empty slots, each with the draw window it was measured with. Each set puts Off +500 on its
// first slot: two equal teams then sit in the middle of the draw window rather than below it.

#include "league/SettingsBlock.h"

#include <array>
#include <string_view>

namespace goalvane {

class DataOps;

struct FactorPreset {
    std::string_view name;
    std::string_view summary; // what the set weighs, in a sentence
    std::array<PredictionFactor, kPredictionFactors> factors;
    std::int32_t drawLow, drawHigh; // the draw window the set was measured with
    bool needsOdds = false;         // offered only for a data file with odds
};

constexpr int kFactorPresetCount = 5;

// "Rating", "Rating and form", "Balanced", "Points", then "Market", the one that needs odds
// (last, so that leaving it out keeps the others' places).
const std::array<FactorPreset, kFactorPresetCount>& factorPresets();

// Writes the set's eight slots into algorithm (0..3), replacing what was there, and sets the
// draw window (one for all algorithms) to the set's.
void applyFactorPreset(DataOps& db, int algorithm, const FactorPreset& preset);

} // namespace goalvane
