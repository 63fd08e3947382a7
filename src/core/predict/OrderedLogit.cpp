#include "predict/OrderedLogit.h"

#include "predict/PoolsResult.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace goalvane {

namespace {

using Parameters = std::array<double, 3>; // slope, away cut, draw cut

double logistic(double v) {
    return 1.0 / (1.0 + std::exp(-v));
}

OutcomeProbabilities probabilitiesAt(const Parameters& q, double x) {
    const double away = logistic(q[1] - q[0] * x);
    const double awayOrDraw = logistic(q[2] - q[0] * x);
    return {1.0 - awayOrDraw, awayOrDraw - away, away};
}

double scaled(std::int32_t calc, double centre) {
    return (static_cast<double>(calc) - centre) / 100.0;
}

double logLikelihood(std::span<const CalledMatch> matches, double centre, const Parameters& q) {
    double sum = 0;
    for (const CalledMatch& m : matches) sum -= logLoss(probabilitiesAt(q, scaled(m.calc, centre)), m.outcome);
    return sum;
}

// The gradient of the log-likelihood.
Parameters gradient(std::span<const CalledMatch> matches, double centre, const Parameters& q) {
    Parameters g{};
    for (const CalledMatch& m : matches) {
        const double x = scaled(m.calc, centre);
        const double sa = logistic(q[1] - q[0] * x), sb = logistic(q[2] - q[0] * x);
        double da = 0, db = 0; // by the away and the draw cut
        if (m.outcome == PredictAway) {
            da = 1 - sa;
        } else if (m.outcome == PredictDraw) {
            const double p = std::max(sb - sa, kLeastProbability);
            da = -sa * (1 - sa) / p;
            db = sb * (1 - sb) / p;
        } else {
            db = -sb;
        }
        g[0] -= x * (da + db);
        g[1] += da;
        g[2] += db;
    }
    return g;
}

// Solves the 3 x 3 system a v = b; false when a is singular.
bool solve(std::array<Parameters, 3> a, Parameters b, Parameters& v) {
    for (int c = 0; c < 3; ++c) {
        int pivot = c;
        for (int r = c + 1; r < 3; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
        if (std::fabs(a[pivot][c]) < 1e-12) return false;
        std::swap(a[c], a[pivot]);
        std::swap(b[c], b[pivot]);
        for (int r = 0; r < 3; ++r) {
            if (r == c) continue;
            const double f = a[r][c] / a[c][c];
            for (int k = 0; k < 3; ++k) a[r][k] -= f * a[c][k];
            b[r] -= f * b[c];
        }
    }
    for (int c = 0; c < 3; ++c) v[c] = b[c] / a[c][c];
    return true;
}

} // namespace

OutcomeProbabilities OrderedLogit::probabilities(std::int32_t calc) const {
    return probabilitiesAt({slope, awayCut, drawCut}, scaled(calc, centre));
}

OrderedLogit fitOrderedLogit(std::span<const CalledMatch> matches, std::int32_t centre) {
    std::array<double, 3> counts{1, 1, 1}; // one of each beside the matches: no share is 0
    for (const CalledMatch& m : matches) counts[static_cast<std::size_t>(m.outcome)] += 1;
    const double total = counts[0] + counts[1] + counts[2];
    const auto logit = [](double p) { return std::log(p / (1 - p)); };
    Parameters q = {0, logit(counts[PredictAway] / total), logit((counts[PredictAway] + counts[PredictDraw]) / total)};
    const int outcomes = static_cast<int>(std::count_if(counts.begin(), counts.end(), [](double c) { return c > 1; }));
    const bool calcsDiffer = std::any_of(matches.begin(), matches.end(),
                                         [&](const CalledMatch& m) { return m.calc != matches.front().calc; });
    if (outcomes >= 2 && calcsDiffer) {
        // Newton's method, the second derivatives taken from the gradient, each step halved until
        // it gains likelihood and keeps the cuts in order.
        double best = logLikelihood(matches, centre, q);
        for (int iteration = 0; iteration < 50; ++iteration) {
            const Parameters g = gradient(matches, centre, q);
            std::array<Parameters, 3> hessian{};
            for (int k = 0; k < 3; ++k) {
                Parameters moved = q;
                moved[k] += 1e-5;
                const Parameters gk = gradient(matches, centre, moved);
                for (int r = 0; r < 3; ++r) hessian[r][k] = (gk[r] - g[r]) / 1e-5;
            }
            Parameters step;
            if (!solve(hessian, g, step)) break;
            bool gained = false;
            for (double scale = 1.0; scale > 1e-4 && !gained; scale /= 2) {
                const Parameters next = {q[0] - scale * step[0], q[1] - scale * step[1], q[2] - scale * step[2]};
                if (next[2] <= next[1]) continue;
                const double value = logLikelihood(matches, centre, next);
                if (value > best) {
                    gained = value - best > 1e-10;
                    best = value;
                    q = next;
                    if (!gained) break;
                }
            }
            if (!gained) break;
        }
    }
    return OrderedLogit{static_cast<double>(centre), q[0], q[1], q[2]};
}

} // namespace goalvane
