#include "ui/widgets/ListOps.h"

#include <QAccessible>
#include <QCursor>
#include <QListWidget>

namespace goalvane {

int listTopRow(const QListWidget& list) {
    const QListWidgetItem* top = list.itemAt(0, 0);
    // With no item at that pixel the answer is row 0, or -1 for an empty list.
    return top ? list.row(top) : (list.count() > 0 ? 0 : -1);
}

void setListTopRow(QListWidget& list, int row) {
    if (QListWidgetItem* item = list.item(row)) list.scrollToItem(item, QAbstractItemView::PositionAtTop);
}

int listRowAtY(const QListWidget& list, int y) {
    for (int row = std::max(0, listTopRow(list)); row < list.count(); ++row) {
        const QRect rect = list.visualItemRect(list.item(row));
        // Rows lie in ascending order, so once one starts below y no later one can hold it.
        if (rect.top() > y) break;
        if (y < rect.top() + rect.height()) return row;
    }
    return -1;
}

bool autoScrollList(QListWidget& list, bool moveCursor) {
    const int selected = list.currentRow();
    if (selected < 0 || !list.item(selected)->isSelected()) return false;
    const int top = listTopRow(list);
    const int rowHeight = list.visualItemRect(list.item(selected)).height();
    if (rowHeight <= 0) return false;
    // Whole rows: a viewport of 100 with rows of 16 gives 6, so from top row 0 scrolling down
    // starts at row 5.
    const int visible = list.viewport()->height() / rowHeight;

    int cursorStep = 0;
    if (selected == top && selected > 0) {
        setListTopRow(list, top - 1);
        // Showing an earlier row moves the contents down, so the cursor must go down too.
        cursorStep = rowHeight;
    } else if (selected >= top + visible - 1 && selected < list.count() - 1) {
        setListTopRow(list, top + 1);
        cursorStep = -rowHeight;
    } else {
        return false;
    }
    if (moveCursor) QCursor::setPos(QCursor::pos() + QPoint(0, cursorStep));
    return true;
}

void invalidateListRow(QListWidget& list, int row) {
    const QListWidgetItem* item = list.item(row);
    if (!item) return;
    list.viewport()->update(list.visualItemRect(item));
    // What the row shows has changed, so a screen reader reads its text again.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(&list, QAccessible::NameChanged);
        event.setChild(row);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace goalvane
