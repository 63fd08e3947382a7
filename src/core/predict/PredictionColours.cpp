/*
 * Picks display colours for scores and predictions from the database's colour table. Predictions
 * reuse the score path by passing a sample score for the predicted outcome.
 */
#include "predict/PredictionColours.h"

#include "league/DataOps.h"
#include "predict/PoolsResult.h"

namespace goalvane {

std::uint32_t invertColour(std::uint32_t colour) {
    // The mask clears the top byte, which the complement would otherwise set: 0x000000FF becomes
    // 0x00FFFF00.
    return ~colour & 0x00FFFFFFu;
}

std::uint32_t resultColour(const DataOps& db, std::uint16_t homeGoals, std::uint16_t awayGoals, bool invert) {
    // Stays in force for equal scores of two or more goals each, which no branch below catches.
    int id = ColourDrawXX;
    if (homeGoals > awayGoals)
        id = ColourHomeWin;
    else if (homeGoals < awayGoals)
        id = ColourAwayWin;
    else if (homeGoals == 0)
        id = ColourDraw00;
    else if (homeGoals == 1)
        id = ColourDraw11;
    const std::uint32_t colour = db.getColour(id);
    return invert ? invertColour(colour) : colour;
}

std::uint32_t predictionColour(const DataOps& db, std::int32_t calc, bool invert, bool enabled) {
    // The background is returned as stored, even when invert is set.
    if (!enabled) return db.getColour(ColourListBack);
    switch (db.classifyPrediction(calc)) {
    case PredictHome:
        return resultColour(db, 1, 0, invert);
    case PredictAway:
        return resultColour(db, 0, 1, invert);
    default:
        return resultColour(db, 2, 2, invert);
    }
}

} // namespace goalvane
