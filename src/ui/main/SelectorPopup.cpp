/*
 * Shows a list of names as a grid inside a menu and turns a mouse click or a key into a command
 * id. The whole grid is wrapped in a single widget action, so to QMenu the popup has one entry,
 * and the current item, the arrow keys and the painting are handled here. Pointer and arrow keys
 * both move the highlight through setCurrentItem(), and a pick by key is replayed as a click, so
 * both ways of picking run the same handler.
 */
#include "ui/main/SelectorPopup.h"
#include "ui/platform/ControlId.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOption>
#include <QWidgetAction>

namespace goalvane {

namespace {

constexpr int kMarkWidth = 18; // room for the check mark left of the name

} // namespace

SelectorPopupItem::SelectorPopupItem(const QString& text, QWidget* parent) : QAbstractButton(parent) {
    setText(text);
    setCheckable(true);
    // An item takes no focus, which leaves the keys to the popup's keyPressEvent().
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

QSize SelectorPopupItem::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    // The 12 covers the 4 pixels that paintEvent() keeps free on the right, plus 8 to spare, so a
    // name is not cut off.
    return {kMarkWidth + metrics.horizontalAdvance(text()) + 12, metrics.height() + 4};
}

void SelectorPopupItem::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool hot = current_ || isDown();
    if (hot) painter.fillRect(rect(), palette().color(QPalette::Highlight));
    const QColor ink = palette().color(hot ? QPalette::HighlightedText : QPalette::WindowText);
    painter.setPen(ink);
    if (isChecked()) {
        const int mid = height() / 2;
        QPen pen(ink, 2);
        painter.setPen(pen);
        painter.setRenderHint(QPainter::Antialiasing);
        // With a height of 20, mid is 10 and the tick runs (5, 10), (8.5, 13.5), (14, 6), which
        // stays inside the 18 pixels of kMarkWidth.
        painter.drawPolyline(QPolygonF({QPointF(5, mid), QPointF(8.5, mid + 3.5), QPointF(14, mid - 4)}));
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(ink);
    }
    painter.drawText(rect().adjusted(kMarkWidth, 0, -4, 0),
                     Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, text());
}

void SelectorPopupItem::setCurrent(bool current) {
    current_ = current;
    update();
}

void SelectorPopupItem::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    Q_EMIT entered();
}

// Leaving clears the highlight but not the popup's index: after the pointer leaves item 7, Down
// goes on to item 8.
void SelectorPopupItem::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    setCurrent(false);
}

SelectorPopup::SelectorPopup(const QStringList& names, int current, std::function<void(int)> command,
                             QWidget* parent)
    : QMenu(parent) {
    setObjectName(QStringLiteral("SelectorPopup"));
    auto* body = new QWidget(this);
    grid_ = new QGridLayout(body);
    grid_->setContentsMargins(2, 2, 2, 2);
    grid_->setHorizontalSpacing(8);
    grid_->setVerticalSpacing(0);
    for (int i = 0; i < names.size(); ++i) {
        auto* item = new SelectorPopupItem(names[i], body);
        const int id = kFirstCommand + i;
        item->setObjectName(controlName(id));
        item->setChecked(i == current);
        connect(item, &QAbstractButton::clicked, this, [this, command, id] {
            // The command runs before the popup closes, and the id is captured by value because it
            // differs per item.
            command(id);
            close();
        });
        connect(item, &SelectorPopupItem::entered, this, [this, i] { setCurrentItem(i); });
        // Fills down, then across: name 20 lands in row 0 of column 1, name 45 in row 5 of column
        // 2.
        grid_->addWidget(item, i % kColumnLength, i / kColumnLength);
        items_.append(item);
    }
    // A current index out of range starts the keys at the first name. With no names the call is
    // refused and current_ stays -1.
    setCurrentItem(current >= 0 && current < names.size() ? current : 0);
    auto* action = new QWidgetAction(this);
    action->setDefaultWidget(body);
    addAction(action);
}

void SelectorPopup::setCurrentItem(int index) {
    // Steps beyond either end are ignored, without wrapping: with 25 names, Right from item 10
    // would give 30, so item 10 stays current.
    if (index < 0 || index >= items_.size()) return;
    if (current_ >= 0) items_[current_]->setCurrent(false);
    current_ = index;
    items_[current_]->setCurrent(true);
}

void SelectorPopup::keyPressEvent(QKeyEvent* event) {
    const int step = event->key() == Qt::Key_Up      ? -1
                     : event->key() == Qt::Key_Down  ? 1
                     : event->key() == Qt::Key_Left  ? -kColumnLength
                     : event->key() == Qt::Key_Right ? kColumnLength
                                                     : 0;
    if (step != 0) {
        setCurrentItem(current_ + step);
        return;
    }
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && current_ >= 0) {
        items_[current_]->click();
        return;
    }
    QMenu::keyPressEvent(event);
}

QPoint SelectorPopup::cellOf(int index) const {
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    const int at = grid_->indexOf(items_.value(index));
    // A bad index yields a null item, which the grid does not find.
    if (at < 0) return {-1, -1};
    grid_->getItemPosition(at, &row, &column, &rowSpan, &columnSpan);
    return {column, row};
}

int SelectorPopup::columnCount() const {
    // An empty QGridLayout still reports one column, hence the separate case.
    return items_.isEmpty() ? 0 : grid_->columnCount();
}

} // namespace goalvane
