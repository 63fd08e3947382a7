#pragma once

// The CALC value of a pools match: a signed score from the two teams' statistics, weighted by the
// eight factors of a prediction algorithm. Above the draw window it predicts Home, below it Away.

#include "league/FixtureOdds.h"
#include "league/Records.h"
#include "league/SettingsBlock.h"

#include <cstdint>
#include <string_view>

namespace goalvane {

// Factor kinds; the editor lists them as texts 8..15 of the string table.
enum FactorKind : std::uint16_t {
    FactorNone = 0,
    FactorGoalDifference = 1, // "Home vs Away Goal Difference"
    FactorGoalsFor = 2,       // "Home Goals For vs Away Goals Against"
    FactorGoalsAgainst = 3,   // "Home Goals Against vs Away Goals For"
    FactorWon = 4,            // "Home Games Won vs Away Games Lost"
    FactorDrawn = 5,          // "Home vs Away Games Drawn"
    FactorLost = 6,           // "Home Games Lost vs Away Games Won"
    FactorForm = 7,           // "Home vs Away Recent Form"
    FactorTeamPoints = 8,     // "Home vs Away Team Points"
    FactorRatingDifference = 9, // "Rating difference" (TeamRatings); the Windows program adds nothing for it
    FactorMarket = 10,          // "Market" (MarketOdds); the Windows program adds nothing for it either
};

// The factor kinds the editor offers after the empty entry.
constexpr int kFactorKinds = 10;

// The editor's name of kind 1..kFactorKinds (Windows-1252), from the string table.
std::string_view factorKindText(int kind);

// The raw values of the kinds that do not come from the team statistics.
struct MatchInputs {
    std::int32_t ratingDifference = 0; // TeamRatings::difference
    std::int32_t marketDifference = 0; // marketDifference of the fixture's odds; 0 without any
};

// The market's P(home) - P(away) on the scale of the CALC values: 1000 x the difference, so a
// sure home win is +1000 and two sides the market sees alike 0.
std::int32_t marketDifference(const MarketOdds& odds);

// The recent form of the home team at home against the away team away: weight mul for the newest
// match, each older one weighted 8/10 of the one before (truncated), until either history ends.
// A home win of the home team, or an away defeat of the away team, adds the weight.
std::int32_t formSum(const VenueStatistics& home, const VenueStatistics& away, std::int32_t mul);

// What one factor adds: v x Mul + Off (the form sum + Off for the form); nothing for an empty
// slot (Mul and Off 0) or an unknown kind. The rating and market kinds take their v from inputs,
// whichever season the slot names. Wide, so that stored values far outside the edited range
// cannot overflow.
std::int64_t factorContribution(const PredictionFactor& factor, const TeamRecord& home, const TeamRecord& away,
                                const MatchInputs& inputs);

// The CALC value of one algorithm: the division rank difference x 10 plus its eight factors.
std::int32_t predictionValue(const PredictionFactor (&factors)[kPredictionFactors], const TeamRecord& home,
                             const TeamRecord& away, const MatchInputs& inputs);

// Whether any slot of the four algorithms uses the rating kind (only then are ratings walked).
bool usesRatings(const PredictionFactor (&factors)[kPredictionAlgorithms][kPredictionFactors]);
// Whether a slot of one algorithm uses the market kind: its draw picks then follow P(draw).
bool usesMarket(const PredictionFactor (&factors)[kPredictionFactors]);

} // namespace goalvane
