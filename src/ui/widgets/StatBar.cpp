#include "ui/widgets/StatBar.h"

#include "ui/widgets/PixelDrawing.h"

#include <QPainter>

#include <algorithm>

namespace goalvane {

int statBarSplit(const QRect& bar, std::int32_t minimum, std::int32_t maximum, std::int32_t position) {
    const int left = bar.left(), right = rightEdge(bar);
    // 64-bit products: the ranges are 32-bit and their product with a width overflows 32 bits.
    const std::int64_t range = std::int64_t(maximum) - minimum;
    // Also keeps the division below from dividing by zero; the whole bar then counts as done.
    if (range <= 0) return right;
    // A bar from 0 to 200 with range 0 to 50 and position 10 splits at 200 * 10 / 50 = 40.
    const std::int64_t x = left + std::int64_t(right - left) * (std::int64_t(position) - minimum) / range;
    return int(std::max<std::int64_t>(x, left + 1));
}

QString statBarPercentText(std::int32_t minimum, std::int32_t maximum, std::int32_t position) {
    const std::int64_t range = std::int64_t(maximum) - minimum;
    // The division drops the fraction: position 2 in a range of 0 to 3 gives 66%.
    const std::int64_t percent = range <= 0 ? 100 : (std::int64_t(position) - minimum) * 100 / range;
    return QString::number(percent) + QLatin1Char('%');
}

StatBar::StatBar(QWidget* parent) : QWidget(parent) {}

void StatBar::setRange(std::int32_t minimum, std::int32_t maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
    // Clamps the old position to the new range. The range starts as 0 to 0, so a position set
    // before the first setRange becomes 0.
    setPosition(position_);
}

void StatBar::setPosition(std::int32_t position) {
    // Raised to the minimum first, then lowered to the maximum.
    position_ = std::min(std::max(position, minimum_), maximum_);
    showAccessibleName();
    update();
}

void StatBar::setText(const QString& text) {
    text_ = text.left(80);
    showAccessibleName();
    update();
}

void StatBar::showAccessibleName() {
    setAccessibleName(text_.isEmpty() ? statBarPercentText(minimum_, maximum_, position_) : text_);
}

void StatBar::setColours(const QColor& remaining, const QColor& done) {
    remaining_ = remaining;
    done_ = done;
    update();
}

QSize StatBar::sizeHint() const {
    return {240, fontMetrics().height() + 10};
}

void StatBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    const int split = statBarSplit(rect(), minimum_, maximum_, position_);
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine;

    const QRect done =
        edgeRect(inner.left(), inner.top(), std::min(split, rightEdge(inner)), bottomEdge(inner));
    painter.setClipRect(done);
    painter.fillRect(done, done_);
    painter.setPen(Qt::white);
    // Both passes centre the text on the whole inner area, not on their own part, so its
    // horizontal place does not shift with the split.
    painter.drawText(inner.adjusted(0, 3, 0, 0), flags, text_);

    const QRect remaining =
        edgeRect(std::max(split, inner.left()), inner.top(), rightEdge(inner), bottomEdge(inner));
    painter.setClipRect(remaining);
    painter.fillRect(remaining, remaining_);
    painter.setPen(Qt::black);
    painter.drawText(inner.adjusted(0, 5, 0, 0), flags, text_);
}

} // namespace goalvane
