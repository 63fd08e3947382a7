#include "ui/main/ProgramIcon.h"

#include <QPainter>
#include <QPixmap>

namespace goalvane {

void paintProgramIcon(QPainter& painter, int size) {
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2E, 0x7D, 0x32));
    painter.drawRoundedRect(QRectF(0, 0, s, s), s / 6, s / 6);

    QPen line(Qt::white, std::max(1.0, s / 24));
    painter.setPen(line);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(s * 0.12, s * 0.12, s * 0.76, s * 0.76));
    painter.drawLine(QPointF(s / 2, s * 0.12), QPointF(s / 2, s * 0.88));
    painter.drawEllipse(QPointF(s / 2, s / 2), s * 0.16, s * 0.16);

    painter.setPen(QPen(Qt::black, std::max(1.0, s / 32)));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(s * 0.72, s * 0.70), s * 0.13, s * 0.13);
}

namespace {

QPixmap drawIcon(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paintProgramIcon(painter, size);
    return pixmap;
}

} // namespace

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128}) icon.addPixmap(drawIcon(size));
    return icon;
}

} // namespace goalvane
