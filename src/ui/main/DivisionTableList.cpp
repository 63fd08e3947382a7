/*
 * Hands left presses, drags and keys to the base list first, then emits rowPicked for a row that
 * is current afterwards.
 */
#include "ui/main/DivisionTableList.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace goalvane {

void DivisionTableList::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    OwnerDrawList::mousePressEvent(event);
    // Empty space below the rows gives row -1, so a press there is not reported.
    const int row = indexAt(event->position().toPoint()).row();
    if (row >= 0 && row == currentRow()) Q_EMIT rowPicked(row);
}

void DivisionTableList::mouseMoveEvent(QMouseEvent* event) {
    const int before = currentRow();
    OwnerDrawList::mouseMoveEvent(event);
    if (currentRow() != before && currentRow() >= 0) Q_EMIT rowPicked(currentRow());
}

void DivisionTableList::keyPressEvent(QKeyEvent* event) {
    const int before = currentRow();
    OwnerDrawList::keyPressEvent(event);
    if (currentRow() != before && currentRow() >= 0) Q_EMIT rowPicked(currentRow());
}

} // namespace goalvane
