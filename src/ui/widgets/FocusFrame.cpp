#include "ui/widgets/FocusFrame.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace goalvane {

void drawFocusFrame(QPainter& painter, const QRect& rect) {
    if (rect.width() < 2 || rect.height() < 2) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    const QRect outline = rect.adjusted(0, 0, -1, -1); // a cosmetic pen's rectangle covers one more pixel
    painter.setPen(QPen(Qt::white, 0));
    painter.drawRect(outline);
    QPen dots(Qt::black, 0);
    dots.setDashPattern({1, 1});
    painter.setPen(dots);
    // The black dots go over the solid white outline, whose pixels show in the gaps between them.
    painter.drawRect(outline);
    painter.restore();
}

bool showsFocusFrame(const QWidget& widget) {
    return widget.hasFocus() && widget.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void keyboardInUse(QWidget& widget) {
    widget.window()->setAttribute(Qt::WA_KeyboardFocusChange);
}

namespace {

class KeyboardOnShow : public QObject {
public:
    explicit KeyboardOnShow(QWidget& window) : QObject(&window) { window.installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == parent())
            static_cast<QWidget*>(watched)->setAttribute(Qt::WA_KeyboardFocusChange);
        return false;
    }
};

} // namespace

void showFocusOnOpen(QWidget& window) {
    new KeyboardOnShow(window);
}

} // namespace goalvane
