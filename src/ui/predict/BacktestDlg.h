#pragma once

// The back-test window: over a date range, every coupon of the current league predicted from the
// fixtures dated before it by each algorithm, scored against the results beside always-home, as
// a table, a chart of each algorithm's right calls coupon by coupon and a progress bar while it
// counts. Nothing in the database changes.

#include "predict/Backtest.h"
#include "store/PackedDate.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QTableWidget;

namespace goalvane {

class DataOps;
class DateRangeBox;
class BacktestChart;

class BacktestDlg : public QDialog {
    Q_OBJECT
public:
    enum Control {
        Table = 107,
        Chart = 108,
        Summary = 109,
        TableCaption = 110,
        ChartCaption = 111,
        StartDateButton = 804,
        EndDateButton = 805,
        ProgressBar = 840,
        ReturnButton = 802,
        HelpButton = 887,
    };

    // The range starts as the league's first to last match day; permLines as markedLines gives
    // them for the chosen perm.
    BacktestDlg(DataOps& db, const PoolsPoints& poolsPoints, int permLines, QWidget* owner = nullptr);

    // Opens the window; the count starts once it is on screen. 1 from "Return".
    int run();
    void command(int id);
    // Counts the range again and fills the table and the chart.
    void recompute();
    void setDateRange(PackedDate start, PackedDate end);
    const BacktestResult& result() const { return result_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fill();
    void chooseDate(bool start);

    DataOps& db_;
    PoolsPoints poolsPoints_;
    int permLines_;
    PackedDate start_;
    PackedDate end_;
    BacktestResult result_;
    bool computeScheduled_ = false;

    DateRangeBox* dates_;
    QTableWidget* table_;
    BacktestChart* chart_;
    QLabel* summary_;
    QProgressBar* progress_;
};

} // namespace goalvane
