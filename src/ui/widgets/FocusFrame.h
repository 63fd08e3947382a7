#pragma once

#include <QRect>

class QPainter;
class QWidget;

namespace goalvane {

// The focus frame of the owner-drawn controls: a one-pixel dotted rectangle on the rectangle's
// outer pixels, its dots alternately black and white, so that it shows on any colour the control
// is painted in, a selected (inverted) row or cell included.
void drawFocusFrame(QPainter& painter, const QRect& rect);

// Whether widget shows its focus frame: it has the focus and the keyboard is in use in its window
// (as Qt's styles show focus: from the first Tab or arrow key on, not after mouse clicks alone).
bool showsFocusFrame(const QWidget& widget);

// Marks the keyboard as in use in widget's window, for a key that a control acted on without
// moving the focus.
void keyboardInUse(QWidget& widget);

} // namespace goalvane
