#include "ui/platform/WindowPlacement.h"

#include "ui/platform/DialogUnits.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace goalvane {

QPoint centredPosition(QSize window, const QRect& reference) {
    return {reference.left() + (reference.width() - window.width()) / 2,
            reference.top() + (reference.height() - window.height()) / 2};
}

QPoint keptInside(QPoint wanted, QSize window, const QRect& area) {
    const auto along = [](int at, int length, int first, int room) {
        return std::max(first, std::min(at, first + room - length));
    };
    return {along(wanted.x(), window.width(), area.left(), area.width()),
            along(wanted.y(), window.height(), area.top(), area.height())};
}

QRect availableAreaAt(QPoint point) {
    const QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

namespace {

// The frame a window will have on screen. Before its first show the window manager has not framed
// it yet; a shown reference window's frame (the same window manager decorates both) stands in.
QSize expectedFrameSize(const QWidget* window, const QWidget* reference) {
    if (window->isVisible() || !reference || !reference->isVisible()) return window->frameGeometry().size();
    const QRect frame = reference->frameGeometry(), client = reference->geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
    return window->size().grownBy(margins);
}

// Moves window by offset, kept on its screen.
void moveKeptOnScreen(QWidget* window, QPoint offset) {
    const QRect frame = window->frameGeometry();
    const QPoint kept = keptInside(frame.topLeft() + offset, frame.size(), availableAreaAt(frame.center() + offset));
    window->move(window->pos() + kept - frame.topLeft());
}

class OwnerFollower final : public QObject {
public:
    explicit OwnerFollower(QWidget* dialog) : QObject(dialog), dialog_(dialog) {}

    // The dialog has moved (on screen, or along with a dialog it owns): its owner goes along.
    void movedAlong() {
        const QPoint offset = dialog_->geometry().topLeft() - anchor_;
        const bool framed = frameOffset() != anchorFrame_;
        anchor();
        // The window manager framing the dialog shifts its frame without the dialog moving.
        if (!offset.isNull() && !framed) takeOwnerAlong(offset);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
            // Where it was placed as it opened is the start; only moves from there count. The
            // platform may still settle the new window's frame once the event loop runs.
            anchor();
            sizeAnchor_ = dialog_->size();
            QTimer::singleShot(0, this, [this] {
                anchor();
                sizeAnchor_ = dialog_->size();
            });
            break;
        case QEvent::Move:
            if (dialog_->isVisible()) movedAlong();
            break;
        case QEvent::Resize:
            if (dialog_->isVisible()) grownAlong();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QPoint frameOffset() const { return dialog_->geometry().topLeft() - dialog_->frameGeometry().topLeft(); }
    void anchor() {
        anchor_ = dialog_->geometry().topLeft();
        anchorFrame_ = frameOffset();
    }

    // The dialog was made larger or smaller: its owner by as much (and so on to the owner's own
    // owner), never below the size its layout first gave it.
    void grownAlong() {
        const QSize growth = dialog_->size() - sizeAnchor_;
        sizeAnchor_ = dialog_->size();
        QWidget* parent = dialog_->parentWidget();
        if (growth.isNull() || !parent) return;
        QWidget* owner = parent->window();
        owner->resize((owner->size() + growth).expandedTo(owner->minimumSize()));
    }

    void takeOwnerAlong(QPoint offset) {
        QWidget* parent = dialog_->parentWidget();
        if (!parent) return;
        QWidget* owner = parent->window();
        moveKeptOnScreen(owner, offset);
        for (QObject* child : owner->children())
            if (auto* next = dynamic_cast<OwnerFollower*>(child)) next->movedAlong();
    }

    QWidget* dialog_;
    QPoint anchor_;      // where the dialog's client area was the last time it was seen
    QPoint anchorFrame_; // and where it sat in the dialog's frame
    QSize sizeAnchor_;   // and its size
};

} // namespace

void centreWindow(QWidget* window, const QWidget* reference) {
    if (!reference && window->parentWidget()) reference = window->parentWidget()->window();
    QRect area;
    if (reference) {
        area = reference->frameGeometry();
    } else {
        const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        area = screen ? screen->geometry() : QRect();
    }
    const QSize frame = expectedFrameSize(window, reference);
    window->move(keptInside(centredPosition(frame, area), frame, availableAreaAt(area.center())));
}

void keepOwnerAlong(QWidget* dialog) {
    dialog->installEventFilter(new OwnerFollower(dialog));
}

void placeFullSize(QWidget* dialog) {
    dialog->resize(fullDialogSize(dialog));
    letWindowGrow(dialog);
    centreWindow(dialog);
}

} // namespace goalvane
