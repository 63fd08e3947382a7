#pragma once

// Home, draw and away probabilities of a match, and the two scores of a forecast made of them
// against the result: the log-loss (minus the log of the probability the result had; 0 is a sure
// right call, and a sure wrong one is unbounded, so none is ever quite 0) and the Brier score
// (the squared distances of the three probabilities from the result, 0 to 2).

#include <array>

namespace goalvane {

// Indexed by PredictedOutcome: home, draw, away; they add up to 1.
using OutcomeProbabilities = std::array<double, 3>;

// The least probability a forecast is taken to give, so that one sure miss cannot make the
// log-loss of a season infinite.
constexpr double kLeastProbability = 1e-6;

double logLoss(const OutcomeProbabilities& p, int outcome);
double brierScore(const OutcomeProbabilities& p, int outcome);

} // namespace goalvane
