/*
 * Pixel-exact primitives for the owner-drawn controls; the line and inversion helpers restore the
 * painter state they change.
 */
#include "ui/widgets/PixelDrawing.h"

#include <QPainter>

namespace goalvane {

void drawFramedRect(QPainter& painter, const QRect& rect, const QColor& frame, const QColor& fill) {
    if (rect.isEmpty()) return;
    // The fill then covers all but the outermost pixels, leaving those as the frame.
    painter.fillRect(rect, frame);
    painter.fillRect(rect.adjusted(1, 1, -1, -1), fill);
}

void drawLineTo(QPainter& painter, int x1, int y1, int x2, int y2, const QColor& colour) {
    if (x1 == x2 && y1 == y2) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(colour, 0);
    pen.setCapStyle(Qt::FlatCap); // leaves out the end point
    painter.setPen(pen);
    painter.drawLine(x1, y1, x2, y2);
    painter.restore();
}

void invertRect(QPainter& painter, const QRect& rect) {
    painter.save();
    // Difference with white turns a channel value v into 255 - v, so inverting twice restores the
    // picture.
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.fillRect(rect, Qt::white);
    painter.restore();
}

} // namespace goalvane
