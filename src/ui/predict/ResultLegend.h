#pragma once

#include <QRect>
#include <QString>

class QPainter;

namespace goalvane {

class DataOps;

// The key to the result colours under the statistics' bars and in the graph's bottom strip: the
// width in five equal segments, in segment k a box 12 pixels wide, 45 pixels from the segment's
// start and as high as rect, in colour 1000 + k, and "Home", "0-0", "1-1", "X-X" or "Away" from
// 15 pixels after the box's left edge to the segment's end.
void drawResultLegend(QPainter& painter, const QRect& rect, const DataOps& db);

// The key as a screen reader hears it: "Result colours: Home, 0-0, 1-1, X-X, Away".
QString resultLegendText();

} // namespace goalvane
