/*
 * Decides whether a left or right press landed on the bare dialog by looking up the child under
 * the pointer.
 */
#include "ui/platform/SurfacePress.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

namespace goalvane {

bool isSurfacePress(const QWidget& dialog, const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton && event.button() != Qt::RightButton) return false;
    // childAt takes dialog coordinates, so the event's position must be relative to dialog.
    const QWidget* hit = dialog.childAt(event.position().toPoint());
    return !hit || qobject_cast<const QLabel*>(hit) || qobject_cast<const QGroupBox*>(hit);
}

} // namespace goalvane
