#include "ui/widgets/SelectorButton.h"

#include "league/SettingsBlock.h"
#include "ui/platform/ColourRef.h"
#include "ui/widgets/FocusFrame.h"
#include "ui/widgets/PixelDrawing.h"

#include <QPainter>

namespace goalvane {

SelectorButton::SelectorButton(const DataOps& db, const QString& caption, QWidget* parent)
    : QPushButton(parent), db_(db), caption_(caption) {
    setAccessibleName(caption_);
}

void SelectorButton::setChoice(const QString& choice) {
    setText(choice);
    setAccessibleName(caption_ + QStringLiteral(": ") + choice);
}

void SelectorButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor frame = colourOf(db_, isEnabled() ? ColourListNormal : ColourListDisable);
    drawFramedRect(painter, rect(), frame, colourOf(db_, ColourListBack));
    painter.setPen(frame);
    painter.drawText(rect().adjusted(0, 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                     text().left(49));
    if (hasFocus()) drawFocusFrame(painter, rect().adjusted(2, 2, -2, -2));
    // Comes last so that the inversion also covers the text and the focus frame.
    if (isDown()) invertRect(painter, rect());
}

} // namespace goalvane
