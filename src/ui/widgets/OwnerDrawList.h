#pragma once

#include <QListWidget>

#include <functional>

class QKeyEvent;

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
// whole and the row rectangles are those the callback and the hit tests work with. While the list
// has the focus, its current row carries the focus frame (FocusFrame.h) round its focus area.
// A screen reader hears each row as the text its owner gives for it (setRowText), since nothing of
// what is painted can be read back.
class OwnerDrawList : public QListWidget {
    Q_OBJECT
public:
    using RowPainter = std::function<void(QPainter&, const ListRow&)>;
    // The part of a row that the focus frame goes round (the whole row unless set).
    using FocusArea = std::function<QRect(const QRect& row)>;
    // Takes a key before the list does; true when it acted on it.
    using KeyHandler = std::function<bool(const QKeyEvent&)>;
    // What a row shows, in reading order, as one line of text.
    using RowText = std::function<QString(int row)>;

    explicit OwnerDrawList(QWidget* parent = nullptr);

    void setRowPainter(RowPainter painter) { rowPainter_ = std::move(painter); }
    void setFocusArea(FocusArea area) { focusArea_ = std::move(area); }
    void setKeyHandler(KeyHandler handler) { keyHandler_ = std::move(handler); }
    void setRowText(RowText text) { rowText_ = std::move(text); }
    // The row's text, empty for a row out of range or a list without a row text.
    QString rowText(int row) const;
    void setRowHeight(int height);
    int rowHeight() const { return rowHeight_; }
    // The colour of the list's empty area below the rows.
    void setBackground(const QColor& colour);

    int addRow(qint64 data);
    qint64 rowData(int row) const;
    // The first row holding data, or -1.
    int findData(qint64 data) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    class Delegate;
    class Row;
    RowPainter rowPainter_;
    RowText rowText_;
    FocusArea focusArea_;
    KeyHandler keyHandler_;
    int rowHeight_ = 16;
};

} // namespace goalvane
