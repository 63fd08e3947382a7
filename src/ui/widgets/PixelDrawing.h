#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace goalvane {

// The drawing primitives of the owner-drawn controls, in exact logical pixels. Rectangles are
// given by their edges with the right and bottom edge outside the rectangle, lines leave out
// their end point: the measures the layouts of the controls are written in.

inline QRect edgeRect(int left, int top, int right, int bottom) {
    return QRect(left, top, right - left, bottom - top);
}
inline int rightEdge(const QRect& rect) {
    return rect.x() + rect.width();
}
inline int bottomEdge(const QRect& rect) {
    return rect.y() + rect.height();
}

// A one-pixel frame on the rectangle's outer pixels, the inside filled.
void drawFramedRect(QPainter& painter, const QRect& rect, const QColor& frame, const QColor& fill);

// A one-pixel line from (x1, y1) up to, not including, (x2, y2).
void drawLineTo(QPainter& painter, int x1, int y1, int x2, int y2, const QColor& colour);

// Inverts every pixel of the rectangle (the look of a selected or pressed item).
void invertRect(QPainter& painter, const QRect& rect);

} // namespace goalvane
