#pragma once

#include <QRect>

#include <cstdint>

class QPainter;

namespace goalvane {

class DataOps;

// A prediction bar: the rectangle, one pixel shorter at top and bottom, framed in the painter's
// pen and filled with the prediction's colour (predictionColour); when enabled, "Home", "Draw" or
// "Away" centred on it in the inverse colour.
void drawPredictionBar(QPainter& painter, const QRect& rect, std::int32_t calc, bool invert, bool enabled,
                       const DataOps& db);

} // namespace goalvane
