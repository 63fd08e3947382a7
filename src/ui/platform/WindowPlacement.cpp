#include "ui/platform/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace goalvane {

QPoint centredPosition(QSize window, const QRect& reference) {
    return {reference.left() + (reference.width() - window.width()) / 2,
            reference.top() + (reference.height() - window.height()) / 2};
}

void centreWindow(QWidget* window, const QWidget* reference) {
    if (!reference && window->parentWidget()) reference = window->parentWidget()->window();
    QRect area;
    if (reference) {
        area = reference->frameGeometry();
    } else {
        const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        area = screen ? screen->geometry() : QRect();
    }
    // Before the first show the frame is not known yet; the client size stands in for it.
    window->move(centredPosition(window->frameGeometry().size(), area));
}

void followPosition(QWidget* dialog) {
    QWidget* parent = dialog->parentWidget();
    if (!parent) return;
    parent->window()->move(dialog->frameGeometry().topLeft());
}

namespace {

class OwnerFollower final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only moves on screen count: placing the dialog before it shows must not move its owner.
        auto* dialog = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Move && dialog->isVisible()) followPosition(dialog);
        return false;
    }
};

} // namespace

void keepOwnerAlong(QWidget* dialog) {
    dialog->installEventFilter(new OwnerFollower(dialog));
}

} // namespace goalvane
