/*
 * Draws the dotted focus frame and keeps the keyboard mark on the top-level window, so all
 * controls in one window share it.
 */
#include "ui/widgets/FocusFrame.h"

#include <QPainter>
#include <QWidget>

namespace goalvane {

void drawFocusFrame(QPainter& painter, const QRect& rect) {
    if (rect.width() < 2 || rect.height() < 2) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    const QRect outline = rect.adjusted(0, 0, -1, -1); // a cosmetic pen's rectangle covers one more pixel
    painter.setPen(QPen(Qt::white, 0));
    painter.drawRect(outline);
    QPen dots(Qt::black, 0);
    dots.setDashPattern({1, 1});
    painter.setPen(dots);
    // The black dots go over the solid white outline, whose pixels show in the gaps between them.
    painter.drawRect(outline);
    painter.restore();
}

bool showsFocusFrame(const QWidget& widget) {
    return widget.hasFocus() && widget.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void keyboardInUse(QWidget& widget) {
    widget.window()->setAttribute(Qt::WA_KeyboardFocusChange);
}

} // namespace goalvane
