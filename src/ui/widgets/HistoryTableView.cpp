#include "ui/widgets/HistoryTableView.h"

#include "ui/platform/AnsiText.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace goalvane {

HistoryTableView::HistoryTableView(QWidget* parent) : QWidget(parent) {
    lines_ = new QLabel(this);
    lines_->setObjectName(QStringLiteral("historyLines"));
    lines_->setTextFormat(Qt::PlainText);
    table_ = new QTableWidget(this);
    table_->setObjectName(QStringLiteral("historyTable"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    table_->setAlternatingRowColors(true);
    table_->setShowGrid(false);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lines_);
    layout->addWidget(table_, 1);
}

void HistoryTableView::setVisibleRows(int rows) {
    const int lineHeight = fontMetrics().height();
    const int frames = 2 * table_->frameWidth() + table_->horizontalScrollBar()->sizeHint().height();
    setMinimumHeight(2 * lineHeight + table_->horizontalHeader()->sizeHint().height() +
                     rows * table_->verticalHeader()->defaultSectionSize() + frames + 8);
}

void HistoryTableView::showTable(const HistoryTable& table) {
    QStringList lines;
    for (const std::string& line : table.lines) lines << fromAnsi(line);
    lines_->setText(lines.join(QLatin1Char('\n')));
    table_->clear();
    table_->setColumnCount(static_cast<int>(table.titles.size()));
    table_->setRowCount(static_cast<int>(table.rows.size()));
    QStringList titles;
    for (const std::string& title : table.titles) titles << fromAnsi(title);
    table_->setHorizontalHeaderLabels(titles);
    for (std::size_t r = 0; r < table.rows.size(); ++r)
        for (std::size_t c = 0; c < table.rows[r].size() && c < table.titles.size(); ++c) {
            auto* item = new QTableWidgetItem(fromAnsi(table.rows[r][c]));
            const bool numeric = c < table.numeric.size() && table.numeric[c];
            item->setTextAlignment((numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            table_->setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
}

} // namespace goalvane
