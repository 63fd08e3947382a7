#include "predict/PredictionCalculation.h"

#include "base/StringTable.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace goalvane {

namespace {

// The low byte of a form entry is the home side's goals, the high byte the away side's.
int formSign(std::uint16_t entry) {
    const int homeSide = entry & 0xFF;
    const int awaySide = entry >> 8;
    return homeSide > awaySide ? 1 : homeSide < awaySide ? -1 : 0;
}

std::int32_t drawn(const VenueStatistics& v) {
    return v.drawn00 + v.drawn11 + v.drawnXX;
}

} // namespace

std::int32_t formSum(const VenueStatistics& home, const VenueStatistics& away, std::int32_t mul) {
    std::int32_t w = mul;
    std::int32_t sum = 0;
    for (int k = 0; k < 10; ++k) {
        if (home.form[k] == kNoFormEntry || away.form[k] == kNoFormEntry) break;
        // Both count from the home side: the home team winning at home and the away team losing
        // away are both a home-side win.
        sum += w * formSign(home.form[k]);
        sum += w * formSign(away.form[k]);
        w = w * 8 / 10;
    }
    return sum;
}

std::int32_t marketDifference(const MarketOdds& odds) {
    return static_cast<std::int32_t>(std::lround(1000.0 * (odds.home - odds.away)));
}

std::int64_t factorContribution(const PredictionFactor& factor, const TeamRecord& home, const TeamRecord& away,
                                const MatchInputs& inputs) {
    if (factor.mul == 0 && factor.off == 0) return 0;
    const VenueStatistics& h = (factor.season == 0 ? home.current : home.lastSeason).home;
    const VenueStatistics& a = (factor.season == 0 ? away.current : away.lastSeason).away;
    std::int64_t v = 0;
    switch (factor.kind) {
    case FactorGoalDifference:
        v = (h.goalsFor - h.goalsAgainst) - (a.goalsFor - a.goalsAgainst);
        break;
    case FactorGoalsFor:
        v = h.goalsFor - a.goalsAgainst;
        break;
    case FactorGoalsAgainst:
        v = h.goalsAgainst - a.goalsFor;
        break;
    case FactorWon:
        v = h.won - a.lost;
        break;
    case FactorDrawn:
        v = drawn(h) - drawn(a);
        break;
    case FactorLost:
        v = h.lost - a.won;
        break;
    case FactorForm:
        return formSum(h, a, factor.mul) + factor.off;
    case FactorTeamPoints:
        v = h.teamPoints - a.teamPoints;
        break;
    case FactorRatingDifference:
        v = inputs.ratingDifference;
        break;
    case FactorMarket:
        v = inputs.marketDifference;
        break;
    default:
        return 0;
    }
    return v * factor.mul + factor.off;
}

std::int32_t predictionValue(const PredictionFactor (&factors)[kPredictionFactors], const TeamRecord& home,
                             const TeamRecord& away, const MatchInputs& inputs) {
    std::int64_t calc = (static_cast<std::int64_t>(home.rank) - away.rank) * 10;
    for (const PredictionFactor& factor : factors) calc += factorContribution(factor, home, away, inputs);
    // 32-bit arithmetic as stored: factors beyond the edited range wrap rather than overflow.
    return static_cast<std::int32_t>(calc);
}

bool usesMarket(const PredictionFactor (&factors)[kPredictionFactors]) {
    return std::any_of(std::begin(factors), std::end(factors),
                       [](const PredictionFactor& f) { return f.kind == FactorMarket && (f.mul != 0 || f.off != 0); });
}

bool usesRatings(const PredictionFactor (&factors)[kPredictionAlgorithms][kPredictionFactors]) {
    for (const auto& algorithm : factors)
        for (const PredictionFactor& f : algorithm)
            if (f.kind == FactorRatingDifference && (f.mul != 0 || f.off != 0)) return true;
    return false;
}

std::string_view factorKindText(int kind) {
    constexpr int kFirstKindText = 8; // texts 8.. name kinds 1..
    return stringText(kFirstKindText + kind - 1);
}

} // namespace goalvane
