#pragma once

#include <QRect>

class QPainter;
class QWidget;

namespace goalvane {

// The focus frame of the owner-drawn controls: a one-pixel dotted rectangle on the rectangle's
// outer pixels, its dots alternately black and white, so that it shows on any colour the control
// is painted in, a selected (inverted) row or cell included.
void drawFocusFrame(QPainter& painter, const QRect& rect);

// Whether a list, whose selection shows its place anyway, adds the focus frame: it has the focus
// and the keyboard is in use in its window (as Qt's styles show focus: from the first Tab or key
// on, not after mouse clicks alone). The button-like controls show it whenever they have the focus.
bool showsFocusFrame(const QWidget& widget);

// Marks the keyboard as in use in widget's window, for a key that a control acted on without
// moving the focus.
void keyboardInUse(QWidget& widget);

// A window worked mostly by keys shows the focus from each time it opens, not from its first key
// (showing a window clears the mark).
void showFocusOnOpen(QWidget& window);

} // namespace goalvane
