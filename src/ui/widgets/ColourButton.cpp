#include "ui/widgets/ColourButton.h"

#include "ui/widgets/FocusFrame.h"
#include "ui/widgets/PixelDrawing.h"

#include <QPainter>

#include <algorithm>

namespace goalvane {

void drawColourButton(QPainter& painter, const QRect& rect, bool pressed, const QColor& colour,
                      const QString& caption) {
    const int left = rect.left(), top = rect.top(), right = rightEdge(rect), bottom = bottomEdge(rect);
    const QColor lightGrey(0xC0, 0xC0, 0xC0), darkGrey(0x80, 0x80, 0x80);
    drawFramedRect(painter, rect, Qt::black, lightGrey);

    // The bevel runs along the outer pixels of the face, one pixel inside the frame.
    const QColor topLeft = pressed ? darkGrey : QColor(Qt::white);
    const QColor bottomRight = pressed ? QColor(Qt::white) : darkGrey;
    // right and bottom lie just past the last pixel: with left 0 and right 100, the frame is at 99
    // and the bevel at 98.
    const int inL = left + 1, inT = top + 1, inR = right - 2, inB = bottom - 2;
    drawLineTo(painter, inL, inB, inL, inT, topLeft);
    drawLineTo(painter, inL, inT, inR, inT, topLeft);
    drawLineTo(painter, inR, inT, inR, inB, bottomRight);
    drawLineTo(painter, inR, inB, inL, inB, bottomRight);

    drawFramedRect(painter, edgeRect(left + 5, top + 5, left + 19, bottom - 5), Qt::black, colour);

    painter.save();
    painter.setPen(Qt::black);
    painter.drawText(edgeRect(left + 22, top + 5, right - 2, bottom - 2),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption.left(19));
    painter.restore();
}

ColourButton::ColourButton(const QString& caption, QWidget* parent) : QAbstractButton(parent) {
    setText(caption);
    setColour(colour_);
}

void ColourButton::setColour(const QColor& colour) {
    colour_ = colour;
    setAccessibleName(QStringLiteral("%1 colour: red %2, green %3, blue %4")
                          .arg(text())
                          .arg(colour.red())
                          .arg(colour.green())
                          .arg(colour.blue()));
    update();
}

QSize ColourButton::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    // Drawing leaves the caption the button's width less 24 pixels, so a caption 60 wide gives a
    // hint of 88 and 4 pixels to spare.
    return {24 + metrics.horizontalAdvance(text().left(19)) + 4, std::max(20, metrics.height() + 10)};
}

void ColourButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawColourButton(painter, rect(), isDown(), colour_, text());
    // Three pixels in, the focus frame falls between the bevel at 1 and the swatch at 5.
    if (hasFocus()) drawFocusFrame(painter, rect().adjusted(3, 3, -3, -3));
}

} // namespace goalvane
