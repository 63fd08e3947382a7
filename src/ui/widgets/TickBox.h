#pragma once

#include <QRect>

class QPainter;

namespace goalvane {

class DataOps;

// One tick cell of a list: a one-pixel frame in the list text colour (1011, or 1012 when
// disabled) around the list background (1010) and, when ticked, a cross three pixels thick in
// the frame colour from corner to corner.
void drawTickBox(QPainter& painter, const QRect& rect, bool ticked, bool disabled, const DataOps& db);

} // namespace goalvane
