/*
 * Switches a window's direct child controls on or off and runs the pending events.
 */
#include "ui/platform/BusyState.h"

#include <QCoreApplication>
#include <QWidget>

namespace goalvane {

void enableChildren(QWidget* window, bool enable) {
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const bool enabled = !child->testAttribute(Qt::WA_Disabled);
        // Children that are windows themselves, such as dialogs owned by this one, keep their
        // state.
        if (!child->isWindow() && enabled != enable) child->setEnabled(enable);
    }
}

void pumpMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace goalvane
