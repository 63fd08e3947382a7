#pragma once

#include "history/HistoryTable.h"

#include <QWidget>

class QLabel;
class QTableWidget;

namespace goalvane {

// One of the seasons' reports in a window: its lines of text over its table, read-only.
class HistoryTableView : public QWidget {
    Q_OBJECT
public:
    explicit HistoryTableView(QWidget* parent = nullptr);

    void showTable(const HistoryTable& table);
    // Tall enough for that many rows of the table under two lines of text.
    void setVisibleRows(int rows);

    QLabel* lines() const { return lines_; }
    QTableWidget* table() const { return table_; }

private:
    QLabel* lines_ = nullptr;
    QTableWidget* table_ = nullptr;
};

} // namespace goalvane
