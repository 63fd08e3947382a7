#include "predict/OutcomeProbabilities.h"

#include <algorithm>
#include <cmath>

namespace goalvane {

double logLoss(const OutcomeProbabilities& p, int outcome) {
    return -std::log(std::max(p[static_cast<std::size_t>(outcome)], kLeastProbability));
}

double brierScore(const OutcomeProbabilities& p, int outcome) {
    double sum = 0;
    for (int k = 0; k < 3; ++k) {
        const double d = p[static_cast<std::size_t>(k)] - (k == outcome ? 1.0 : 0.0);
        sum += d * d;
    }
    return sum;
}

} // namespace goalvane
