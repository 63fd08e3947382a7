#include "ui/predict/BacktestDlg.h"

#include "base/Progress.h"
#include "league/SettingsBlock.h"
#include "league/Statistics.h"
#include "store/DateClass.h"
#include "ui/help/HelpWindow.h"
#include "ui/platform/AnsiText.h"
#include "ui/platform/BusyState.h"
#include "ui/platform/ControlId.h"
#include "ui/platform/WindowPlacement.h"
#include "ui/predict/DateRangeBox.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace goalvane {

namespace {

constexpr int kStartTimerMs = 20; // the window is on screen before the count starts

// The window's own bar as the back-test's progress.
class BarProgress final : public Progress {
public:
    explicit BarProgress(QProgressBar* bar) : bar_(bar) {}
    void start(std::string_view, std::int32_t minimum, std::int32_t maximum) override {
        // A range of no coupons keeps a bar at rest: an empty range would show it busy for ever.
        bar_->setRange(minimum, std::max(minimum + 1, maximum));
        bar_->setValue(minimum);
    }
    void setPosition(std::int32_t value, bool) override { bar_->setValue(value); }
    void setTitle(std::string_view) override {}
    void close() override { bar_->setValue(bar_->maximum()); }
    void pumpMessages() override { QApplication::processEvents(); }

private:
    QProgressBar* bar_;
};

// What the columns that need it measure.
QString tableCaptionText() {
    return QStringLiteral(
        "+/- 2 SE: two standard errors of the share, in points; two algorithms closer than this cannot be "
        "told apart. Draws in 3 nearest: the draws among the three matches of each coupon whose value lies "
        "nearest the middle of the draw window. Log-loss and Brier: how good the values are as chances of "
        "a home win, a draw and an away win; lower is better (a third each gives 1.099 and 0.667).");
}

const QColor kAlgorithmColours[kPredictionAlgorithms] = {QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28),
                                                          QColor(0x2c, 0xa0, 0x2c), QColor(0x94, 0x67, 0xbd)};

} // namespace

// One strip per algorithm: a bar for each coupon, its height the share of right calls on that
// coupon (the strip's bottom 0%, its top 100%), with always-home's share of the range as a grey
// dashed line across; the first and the last coupon's dates under the strips.
class BacktestChart final : public QWidget {
public:
    explicit BacktestChart(QWidget* parent) : QWidget(parent) { setMinimumHeight(4 * 60); }
    void show(const BacktestResult* result) {
        result_ = result;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().base());
        if (!result_ || result_->coupons.empty()) return;
        const QFontMetrics metrics = fontMetrics();
        const int labelWidth = metrics.horizontalAdvance(QStringLiteral("Algorithm 4  100%")) + 8;
        const int scaleWidth = metrics.horizontalAdvance(QStringLiteral("100%")) + 6;
        const int left = labelWidth + scaleWidth;
        const int right = this->width() - 4;
        const int datesTop = height() - metrics.height() - 2;
        const int strip = datesTop / kPredictionAlgorithms;
        const double width = double(right - left) / double(result_->coupons.size());
        const double home = rightShare(result_->totals[kAlwaysHome]) / 100.0;
        for (int a = 0; a < kPredictionAlgorithms; ++a) {
            const int top = a * strip + 4;
            const int bottom = (a + 1) * strip - 4;
            const int span = bottom - top;
            p.setPen(palette().text().color());
            p.drawText(QRect(4, top, labelWidth, span), Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("Algorithm %1  %2%").arg(a + 1).arg(rightShare(result_->totals[a]), 0, 'f', 1));
            p.drawText(QRect(labelWidth, top - metrics.ascent() / 2, scaleWidth - 4, metrics.height()),
                       Qt::AlignRight | Qt::AlignTop, QStringLiteral("100%"));
            p.drawText(QRect(labelWidth, bottom - metrics.height() + metrics.descent(), scaleWidth - 4,
                             metrics.height()),
                       Qt::AlignRight | Qt::AlignBottom, QStringLiteral("0%"));
            for (std::size_t c = 0; c < result_->coupons.size(); ++c) {
                const BacktestTally& t = result_->coupons[c].rows[a];
                const double share = t.matches > 0 ? double(t.right) / t.matches : 0.0;
                const int h = int(share * span);
                const QRectF bar(left + c * width, bottom - h, std::max(1.0, width - 1), h);
                p.fillRect(bar, kAlgorithmColours[a]);
            }
            p.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
            const int y = bottom - int(home * span);
            p.drawLine(left, y, right, y);
            p.setPen(palette().mid().color());
            p.drawLine(left, top, left, bottom);
            p.drawLine(left, bottom, right, bottom);
        }
        p.setPen(palette().text().color());
        const QRect dates(left, datesTop, right - left, metrics.height());
        p.drawText(dates, Qt::AlignLeft, fromAnsi(DateClass::longText(result_->coupons.front().date)));
        p.drawText(dates, Qt::AlignRight, fromAnsi(DateClass::longText(result_->coupons.back().date)));
    }

private:
    const BacktestResult* result_ = nullptr;
};

BacktestDlg::BacktestDlg(DataOps& db, const PoolsPoints& poolsPoints, int permLines, QWidget* owner)
    : QDialog(owner), db_(db), poolsPoints_(poolsPoints), permLines_(permLines), start_(firstMatchDay(db)),
      end_(lastMatchDay(db)) {
    setWindowTitle(QStringLiteral("Back-test"));
    dates_ = new DateRangeBox(this, StartDateButton, EndDateButton);
    summary_ = named(new QLabel(this), Summary);
    summary_->setWordWrap(true);
    table_ = named(new QTableWidget(this), Table);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    auto* tableCaption = named(new QLabel(tableCaptionText(), this),
                               TableCaption);
    tableCaption->setWordWrap(true);
    tableCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    chart_ = named(new BacktestChart(this), Chart);
    auto* chartCaption = named(new QLabel(QStringLiteral(
                                             "A bar for each coupon, left to right from the first date to the "
                                             "last: its height is the share of right calls on that coupon, "
                                             "from 0% at the strip's foot to 100% at its head. The dashed "
                                             "line is the share of always calling a home win over the range."),
                                         this),
                               ChartCaption);
    chartCaption->setWordWrap(true);
    chartCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    progress_ = named(new QProgressBar(this), ProgressBar);
    progress_->setRange(0, 1);
    progress_->setValue(0);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(progress_, 1);
    buttons->addWidget(commandButton(this, HelpButton, QStringLiteral("Help")));
    QPushButton* back = commandButton(this, ReturnButton, QStringLiteral("Return"));
    makeDefault(back);
    buttons->addWidget(back);

    auto* top = new QHBoxLayout;
    top->addWidget(dates_);
    top->addWidget(summary_, 1);
    // The table, the chart and their captions scroll together when the window is too low for them,
    // rather than being drawn over each other.
    auto* body = new QWidget;
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->addWidget(table_);
    bodyLayout->addWidget(tableCaption);
    bodyLayout->addWidget(chart_, 1);
    bodyLayout->addWidget(chartCaption);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(body);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);
    dates_->showRange(start_, end_);
    keepOwnerAlong(this);
}

int BacktestDlg::run() {
    placeFullSize(this);
    return exec();
}

void BacktestDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (computeScheduled_) return;
    computeScheduled_ = true;
    QTimer::singleShot(kStartTimerMs, this, [this] { recompute(); });
}

void BacktestDlg::command(int id) {
    switch (id) {
    case StartDateButton:
    case EndDateButton:
        chooseDate(id == StartDateButton);
        break;
    case HelpButton:
        showHelp(this, QStringLiteral("Back-test Dialog"));
        break;
    case ReturnButton:
        done(1);
        break;
    default:
        break;
    }
}

void BacktestDlg::recompute() {
    {
        BusyState busy(this);
        BarProgress progress(progress_);
        result_ = backtest(db_, start_, end_, poolsPoints_, permLines_, progress);
    }
    fill();
}

void BacktestDlg::setDateRange(PackedDate start, PackedDate end) {
    if (start > end) {
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("The start date is after the end date: choose a start date on or "
                                            "before %1.")
                                 .arg(fromAnsi(DateClass::longText(end))));
        return;
    }
    start_ = start;
    end_ = end;
    dates_->showRange(start_, end_);
    recompute();
}

void BacktestDlg::chooseDate(bool start) {
    PackedDate from = start_, to = end_;
    if (chooseRangeDate(db_, this, start, from, to)) setDateRange(from, to);
}

void BacktestDlg::fill() {
    const std::vector<std::string> headings = backtestHeadings(result_);
    table_->clear();
    table_->setColumnCount(int(headings.size()));
    const std::vector<int> rows = shownBacktestRows(result_);
    table_->setRowCount(int(rows.size()));
    QStringList labels;
    for (const std::string& h : headings) labels << fromAnsi(h);
    table_->setHorizontalHeaderLabels(labels);
    for (int row = 0; row < int(rows.size()); ++row) {
        const std::vector<std::string> cells = backtestCells(result_, rows[row]);
        for (std::size_t c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(fromAnsi(cells[c]));
            item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            table_->setItem(row, int(c), item);
        }
    }
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->resizeRowsToContents();
    // The rows always show; the columns scroll across when the window is too narrow for them.
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table_->setFixedHeight(table_->horizontalHeader()->sizeHint().height() + table_->verticalHeader()->length() +
                           table_->horizontalScrollBar()->sizeHint().height() + 2 * table_->frameWidth());
    summary_->setText(fromAnsi(backtestSummary(result_)) +
                      QStringLiteral(". Each coupon is predicted from the results dated before it."));
    chart_->show(&result_);
}

} // namespace goalvane
