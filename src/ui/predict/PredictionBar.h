#pragma once

#include <QRect>
#include <QString>

#include <cstdint>

class QPainter;

namespace goalvane {

class DataOps;

// A prediction bar: the rectangle, one pixel shorter at top and bottom, framed in the painter's
// pen and filled with the prediction's colour (predictionColour); when enabled, "Home", "Draw" or
// "Away" centred on it in the inverse colour.
// What a prediction bar says: "Home", "Draw" or "Away".
QString predictionBarText(std::int32_t calc, const DataOps& db);

void drawPredictionBar(QPainter& painter, const QRect& rect, std::int32_t calc, bool invert, bool enabled,
                       const DataOps& db);

} // namespace goalvane
