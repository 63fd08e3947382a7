#pragma once

// GraphDlg: the graphical analysis dialog: the spread of pools points over one prediction
// algorithm's values.

#include "league/SettingsBlock.h"
#include "predict/PoolsResult.h"
#include "predict/PredictionGraph.h"
#include "store/PackedDate.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QAbstractButton;
class QLabel;

namespace goalvane {

class DataOps;
class DateRangeBox;
class Progress;

// "Graphical Analysis Dialog": how the pools points of the played pools matches of a date range
// spread over the CALC values of one algorithm, in 50 buckets from -R to +R stacked by result,
// with the draw window shaded and the points inside it counted. A click on the graph moves the
// nearer bound of the draw window there; the window, the range, the algorithm and the results
// shown are stored in the database at once.
class GraphDlg : public QDialog {
    Q_OBJECT
public:
    enum Control {
        FirstAlgorithmRadio = 321, // 321..324
        LowRangeLabel = 101,
        HighRangeLabel = 102,
        HighBoundLabel = 103,
        LowBoundLabel = 104,
        Graph = 803,
        FirstGroupBox = 401, // 401..405: home win, 0-0, 1-1, X-X, away win
        NarrowerButton = 835,
        WiderButton = 829,
        GraphPointsLabel = 701,
        WindowPointsLabel = 702,
        PercentageLabel = 703,
        StartDateButton = 804,
        EndDateButton = 805,
        ReturnButton = 802,
        HelpButton = 887,
        WindowCostNote = 105,
    };

    // date: the prediction dialog's date, where the date range starts and ends; poolsPoints: the
    // current league's.
    GraphDlg(DataOps& db, PackedDate date, const PoolsPoints& poolsPoints, QWidget* owner = nullptr);

    // Modal, with the owner's size and moving the owner along; 1 when closed by Return.
    int run();
    // The dialog's commands by control id.
    void command(int id);
    // A click x pixels from the graph's left edge.
    void graphClick(int x);

    PackedDate startDate() const { return start_; }
    PackedDate endDate() const { return end_; }
    // Replaces the date range (as the calendar does) and computes again with the progress bar.
    void setDateRange(PackedDate start, PackedDate end);

    const PredictionGraph& graph() const { return graph_; }
    DrawWindow drawWindow() const { return window_; }
    QWidget* graphWidget() const { return graphWidget_; }
    // Paints the graph into rect (the graph control's own coordinates).
    void drawGraph(QPainter& painter, const QRect& rect) const;

private:
    void compute(bool withProgress);
    void showTotals();
    void chooseDate(bool start);
    void setRange(std::int32_t range);

    DataOps& db_;
    const PoolsPoints poolsPoints_;
    PackedDate start_;
    PackedDate end_;
    std::uint16_t groups_ = 0;
    int algorithm_ = 0;
    std::int32_t range_ = kMinGraphRange;
    DrawWindow window_;
    PredictionGraph graph_;
    bool computing_ = false; // the algorithm radios wait for the computation they started

    QWidget* graphWidget_ = nullptr;
    std::array<QAbstractButton*, kPredictionAlgorithms> algorithmRadios_{};
    std::array<QAbstractButton*, kResultGroups> groupBoxes_{};
    QLabel* lowRange_ = nullptr;
    QLabel* highRange_ = nullptr;
    QLabel* lowBound_ = nullptr;
    QLabel* highBound_ = nullptr;
    QLabel* graphPoints_ = nullptr;
    QLabel* windowPoints_ = nullptr;
    QLabel* percentage_ = nullptr;
    DateRangeBox* dates_ = nullptr;
};

} // namespace goalvane
