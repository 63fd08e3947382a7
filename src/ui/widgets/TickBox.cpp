/*
 * Draws a tick cell as a framed box with two diagonals, each made of three parallel one-pixel
 * lines.
 */
#include "ui/widgets/TickBox.h"

#include "league/SettingsBlock.h"
#include "ui/platform/ColourRef.h"
#include "ui/widgets/PixelDrawing.h"

namespace goalvane {

void drawTickBox(QPainter& painter, const QRect& rect, bool ticked, bool disabled, const DataOps& db) {
    const QColor frame = colourOf(db, disabled ? ColourListDisable : ColourListNormal);
    drawFramedRect(painter, rect, frame, colourOf(db, ColourListBack));
    if (!ticked) return;
    const int left = rect.left(), top = rect.top();
    // The last column and row inside the rectangle: left 0 and width 13 give r = 12.
    const int r = rightEdge(rect) - 1, b = bottomEdge(rect) - 1;
    // Lines omit their end point, but all six end on the frame, which already has this colour. The
    // second and third line of each diagonal are shifted by one pixel to either side.
    drawLineTo(painter, left, top, r, b, frame);
    drawLineTo(painter, left, top + 1, r - 1, b, frame);
    drawLineTo(painter, left + 1, top, r, b - 1, frame);
    drawLineTo(painter, left, b, r, top, frame);
    drawLineTo(painter, left, b - 1, r - 1, top, frame);
    drawLineTo(painter, left + 1, b, r, top + 1, frame);
}

} // namespace goalvane
