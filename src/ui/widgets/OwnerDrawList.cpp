#include "ui/widgets/OwnerDrawList.h"

#include "ui/widgets/FocusFrame.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace goalvane {

class OwnerDrawList::Delegate final : public QStyledItemDelegate {
public:
    explicit Delegate(OwnerDrawList* list) : QStyledItemDelegate(list), list_(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // Without a row painter the row stays blank, focus frame included.
        if (!list_->rowPainter_) return;
        ListRow row;
        row.index = index.row();
        row.rect = option.rect;
        row.selected = option.state.testFlag(QStyle::State_Selected);
        row.enabled = list_->isEnabled();
        // The view paints its rows with one painter, so the clip and whatever pen or font the
        // callback sets must be undone before the next row.
        painter->save();
        painter->setClipRect(option.rect);
        list_->rowPainter_(*painter, row);
        if (option.state.testFlag(QStyle::State_HasFocus) && showsFocusFrame(*list_))
            drawFocusFrame(*painter, list_->focusArea_ ? list_->focusArea_(row.rect) : row.rect);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        // The width is nominal, as the horizontal scroll bar is off; the height sets the row
        // pitch.
        return {1, list_->rowHeight_};
    }

private:
    OwnerDrawList* list_;
};

// A row whose accessible name is asked of the list each time it is read, so it is never stale.
class OwnerDrawList::Row final : public QListWidgetItem {
public:
    explicit Row(OwnerDrawList* list) : QListWidgetItem(list) {}

    QVariant data(int role) const override {
        if (role != Qt::AccessibleTextRole) return QListWidgetItem::data(role);
        const auto* list = static_cast<const OwnerDrawList*>(listWidget());
        return list ? list->rowText(list->row(this)) : QString();
    }
};

OwnerDrawList::OwnerDrawList(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new Delegate(this));
    // Lets the view measure one item and use that size for the rest, which holds because sizeHint
    // ignores the index.
    setUniformItemSizes(true);
    setSpacing(0);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
}

void OwnerDrawList::keyPressEvent(QKeyEvent* event) {
    // Qt sets this attribute when focus moves by keyboard. Until then a key press reports keyboard
    // use itself, and the repaint makes the delegate ask showsFocusFrame again.
    if (!window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        keyboardInUse(*this);
        viewport()->update();
    }
    if (keyHandler_ && keyHandler_(*event)) {
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

void OwnerDrawList::setRowHeight(int height) {
    rowHeight_ = std::max(1, height);
    // The item sizes are already laid out, so a new height takes effect through a new layout.
    doItemsLayout();
    viewport()->update();
}

void OwnerDrawList::setBackground(const QColor& colour) {
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Base, colour);
    viewport()->setPalette(palette);
    setPalette(palette);
}

int OwnerDrawList::addRow(qint64 data) {
    auto* item = new Row(this);
    item->setData(Qt::UserRole, data);
    return count() - 1;
}

QString OwnerDrawList::rowText(int row) const {
    return rowText_ && row >= 0 && row < count() ? rowText_(row) : QString();
}

qint64 OwnerDrawList::rowData(int row) const {
    const QListWidgetItem* it = item(row);
    // A missing row reads as 0, the same as a row that stores 0.
    return it ? it->data(Qt::UserRole).toLongLong() : 0;
}

int OwnerDrawList::findData(qint64 data) const {
    for (int row = 0; row < count(); ++row) {
        if (rowData(row) == data) return row;
    }
    return -1;
}

} // namespace goalvane
