#pragma once

// CALC values turned into home, draw and away probabilities by an ordered logit: with
// x = (CALC - centre) / 100, P(away) = s(awayCut - slope x) and P(away or draw) =
// s(drawCut - slope x), where s is the logistic function. It is fitted by maximum likelihood on
// matches whose CALC and result are known.

#include "predict/OutcomeProbabilities.h"

#include <cstdint>
#include <span>

namespace goalvane {

struct CalledMatch {
    std::int32_t calc;
    int outcome; // PredictHome, PredictDraw or PredictAway
};

struct OrderedLogit {
    double centre = 0;
    double slope = 0;
    double awayCut = 0;
    double drawCut = 0;

    OutcomeProbabilities probabilities(std::int32_t calc) const;
};

// The logit of the greatest likelihood on those matches, centred on centre (the middle of the
// draw window). Without matches of two outcomes and two CALC values there is nothing to fit a
// slope on: the probabilities are then the shares of the outcomes, each counted with one more
// match (a third each without any).
OrderedLogit fitOrderedLogit(std::span<const CalledMatch> matches, std::int32_t centre);

} // namespace goalvane
