#pragma once

#include <QListWidget>

#include <functional>

namespace goalvane {

// One row of an owner-drawn list, as handed to its row painter.
struct ListRow {
    int index = -1;
    QRect rect; // the whole row, in the list's viewport coordinates
    bool selected = false;
    bool enabled = true;
};

// A single-selection list whose rows, all of one height, are painted entirely by a callback in
// exact logical pixels (nothing of the style's own item look is drawn). Each row carries a data
// value (a team id, a fixture position). Scrolling goes by whole rows, so the top row is always
// whole and the row rectangles are those the callback and the hit tests work with.
class OwnerDrawList : public QListWidget {
    Q_OBJECT
public:
    using RowPainter = std::function<void(QPainter&, const ListRow&)>;

    explicit OwnerDrawList(QWidget* parent = nullptr);

    void setRowPainter(RowPainter painter) { rowPainter_ = std::move(painter); }
    void setRowHeight(int height);
    int rowHeight() const { return rowHeight_; }
    // The colour of the list's empty area below the rows.
    void setBackground(const QColor& colour);

    int addRow(qint64 data);
    qint64 rowData(int row) const;
    // The first row holding data, or -1.
    int findData(qint64 data) const;

private:
    class Delegate;
    RowPainter rowPainter_;
    int rowHeight_ = 16;
};

} // namespace goalvane
