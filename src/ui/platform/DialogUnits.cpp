#include "ui/platform/DialogUnits.h"

#include <QFontMetrics>
#include <QWidget>

namespace goalvane {

QSize dialogUnits(const QWidget* widget, int width, int height) {
    const QFontMetrics metrics = widget->fontMetrics();
    // The average width over the letters, as Windows measures a dialog font.
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The width of 52 letters over 26 is twice the average; adding 1 before halving rounds it: 364
    // pixels give 14, then 7.
    const int charWidth = (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
    // Multiplying first keeps the fraction: 50 units at 7 pixels a character give 87, not 50.
    return {width * charWidth / 4, height * metrics.height() / 8};
}

QSize fullDialogSize(const QWidget* dialog) {
    const QWidget* owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    const QSize size = owner ? owner->size() : dialogUnits(dialog, 360, 283);
    return size.expandedTo(dialog->minimumSizeHint());
}

void keepDialogSize(QWidget* dialog) {
    dialog->setFixedSize(dialog->size());
}

void letWindowGrow(QWidget* window) {
    window->setMinimumSize(window->size());
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

} // namespace goalvane
