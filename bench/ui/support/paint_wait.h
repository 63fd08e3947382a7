#pragma once

// Waits for a widget's first paint: it watches from the moment it is made, so make it before the
// calls that show the widget.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace goalvane::bench {

class PaintWait final : public QObject {
public:
    explicit PaintWait(QObject* widget) : widget_(widget) { widget_->installEventFilter(this); }

    // Runs the event loop until the widget has been painted, then stops watching.
    void wait() {
        while (!painted_) QCoreApplication::processEvents(QEventLoop::AllEvents);
        widget_->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted_ = true;
        return false;
    }

private:
    QObject* widget_;
    bool painted_ = false;
};

} // namespace goalvane::bench
