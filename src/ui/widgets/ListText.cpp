/*
 * Measures and draws list text with the metrics of the font in use, so widths follow the font.
 */
#include "ui/widgets/ListText.h"

#include <QFontMetrics>
#include <QPainter>

namespace goalvane {

namespace {
constexpr int kLongestName = 24;
} // namespace

int longNameWidth(const QFontMetrics& metrics) {
    return kLongestName * metrics.horizontalAdvance(QLatin1Char('n'));
}

void drawClippedText(QPainter& painter, const QRect& rect, int flags, const QString& text) {
    const QFontMetrics metrics = painter.fontMetrics();
    // Text exactly as wide as the rectangle still counts as fitting and is drawn whole; eliding
    // costs it characters.
    const QString shown = metrics.horizontalAdvance(text) <= rect.width()
                              ? text
                              : metrics.elidedText(text, Qt::ElideRight, rect.width());
    painter.drawText(rect, flags | Qt::TextSingleLine, shown);
}

} // namespace goalvane
