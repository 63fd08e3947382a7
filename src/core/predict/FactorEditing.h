#pragma once

// The factor editor's rules: where each factor bar sits, and how its scroll bars step.

namespace goalvane {

// Mul and Off are edited in -999..999.
constexpr int kFactorMinimum = -999;
constexpr int kFactorMaximum = 999;
// A line step moves by 1, a page step by 50.
constexpr int kFactorPageStep = 50;

// The bar of slot s sits at (9, 50 + 45 s) in the editor's client pixels.
constexpr int kFactorBarX = 9;
constexpr int factorBarY(int slot) {
    return 50 + 45 * slot;
}

enum class FactorScroll { LineLeft, LineRight, PageLeft, PageRight, Other };

// The position after a scroll action: line steps +-1, page steps +-50, clamped to -999..999;
// any other action (the thumb dragged, for one) leaves it as it was.
int scrolledFactor(int position, FactorScroll action);

} // namespace goalvane
