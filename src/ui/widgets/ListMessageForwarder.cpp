#include "ui/widgets/ListMessageForwarder.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QMouseEvent>

namespace goalvane {

void ListMessageForwarder::forward(QAbstractItemView* list, Handler handler) {
    list->viewport()->installEventFilter(new ListMessageForwarder(list, std::move(handler)));
}

ListMessageForwarder::ListMessageForwarder(QAbstractItemView* list, Handler handler)
    : QObject(list), handler_(std::move(handler)) {}

bool ListMessageForwarder::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        break;
    default:
        return false;
    }
    if (delivering_) return false; // the list's own handling, below
    // Let the list handle the event first (this filter stays out of the way meanwhile), then
    // hand it on; the event is then done with.
    delivering_ = true;
    QCoreApplication::sendEvent(watched, event);
    delivering_ = false;
    handler_(*static_cast<QMouseEvent*>(event));
    return true;
}

} // namespace goalvane
