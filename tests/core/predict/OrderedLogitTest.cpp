// The scores of a probability forecast and the ordered logit that makes one of CALC values,
// against values worked out by hand.

#include "predict/OrderedLogit.h"

#include "predict/PoolsResult.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace goalvane {
namespace {

TEST(OutcomeProbabilities, LogLossAndBrierScoreOfAForecast) {
    struct Case {
        OutcomeProbabilities p;
        int outcome;
        double logLoss, brier;
    };
    const Case cases[] = {
        {{0.5, 0.3, 0.2}, PredictHome, -std::log(0.5), 0.25 + 0.09 + 0.04},
        {{0.5, 0.3, 0.2}, PredictDraw, -std::log(0.3), 0.25 + 0.49 + 0.04},
        {{0.5, 0.3, 0.2}, PredictAway, -std::log(0.2), 0.25 + 0.09 + 0.64},
        {{1.0, 0.0, 0.0}, PredictHome, 0.0, 0.0},
        // A sure miss costs the log of the least probability, not infinity.
        {{1.0, 0.0, 0.0}, PredictAway, -std::log(kLeastProbability), 2.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(logLoss(c.p, c.outcome), c.logLoss, 1e-12) << c.outcome;
        EXPECT_NEAR(brierScore(c.p, c.outcome), c.brier, 1e-12) << c.outcome;
    }
}

std::vector<CalledMatch> matchesAt(std::int32_t calc, int home, int draws, int away) {
    std::vector<CalledMatch> out;
    out.insert(out.end(), home, {calc, PredictHome});
    out.insert(out.end(), draws, {calc, PredictDraw});
    out.insert(out.end(), away, {calc, PredictAway});
    return out;
}

// Twenty matches at CALC 600 ending 12 home, 5 draws, 3 away and twenty at 400 ending the other
// way round: the logit can give each group its own shares exactly (both sides of the middle are
// mirror images), so the best fit is those shares.
TEST(OrderedLogit, TheFitGivesTheSharesWhereTheModelCanMeetThem) {
    std::vector<CalledMatch> matches = matchesAt(600, 12, 5, 3);
    const std::vector<CalledMatch> low = matchesAt(400, 3, 5, 12);
    matches.insert(matches.end(), low.begin(), low.end());
    const OrderedLogit logit = fitOrderedLogit(matches, 500);
    EXPECT_GT(logit.slope, 0);
    const OutcomeProbabilities high = logit.probabilities(600), under = logit.probabilities(400);
    EXPECT_NEAR(high[PredictHome], 0.60, 1e-6);
    EXPECT_NEAR(high[PredictDraw], 0.25, 1e-6);
    EXPECT_NEAR(high[PredictAway], 0.15, 1e-6);
    EXPECT_NEAR(under[PredictHome], 0.15, 1e-6);
    EXPECT_NEAR(under[PredictAway], 0.60, 1e-6);
    const OutcomeProbabilities middle = logit.probabilities(500);
    EXPECT_NEAR(middle[PredictHome], middle[PredictAway], 1e-6);
    EXPECT_GT(logit.probabilities(900)[PredictHome], high[PredictHome]);
}

TEST(OrderedLogit, WithNothingToFitASlopeOnTheSharesOfTheOutcomes) {
    struct Case {
        std::vector<CalledMatch> matches;
        OutcomeProbabilities expected;
    };
    const Case cases[] = {
        {{}, {1.0 / 3, 1.0 / 3, 1.0 / 3}},
        // One CALC value: 2 home, 1 draw, 0 away, each with one more: 3/6, 2/6, 1/6.
        {matchesAt(0, 2, 1, 0), {0.5, 1.0 / 3, 1.0 / 6}},
        // One outcome only.
        {{{100, PredictHome}, {700, PredictHome}}, {0.6, 0.2, 0.2}},
    };
    for (const Case& c : cases) {
        const OrderedLogit logit = fitOrderedLogit(c.matches, 0);
        for (std::int32_t calc : {-300, 0, 900})
            for (int k = 0; k < 3; ++k) EXPECT_NEAR(logit.probabilities(calc)[k], c.expected[k], 1e-12) << c.matches.size();
    }
}

} // namespace
} // namespace goalvane
