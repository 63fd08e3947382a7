#pragma once

// PredDlg: the prediction dialog of the pools coupon of one date, its perm marks and
// predictions.

#include "league/Records.h"
#include "predict/PoolsResult.h"
#include "predict/PredictionState.h"
#include "store/PackedDate.h"

#include <QDialog>

#include <array>

class QLabel;
class QMouseEvent;
class QRadioButton;

namespace goalvane {

class DataOps;
class OwnerDrawList;
class SettingsFile;
struct ListRow;

// "Prediction Dialog": the pools matches of one date as a coupon, with the marks of the current
// perm in the columns A to H, the scores, the points of the results and the predictions of the
// current algorithm; under it the column figures of the perm, the points the coupon would have
// scored and the prediction statistics of the four algorithms. From here the perms, the factors,
// the coupon statistics and the graph are edited, and the predictions are reported.
class PredDlg : public QDialog {
    Q_OBJECT
public:
    enum Control {
        CouponList = 113,
        ActualLabel = 103,
        FirstLetter = 351,    // 351..358: "A".."H"
        FirstCount = 381,     // "Curr"
        FirstBest = 201,      // "Best"
        FirstFrom = 211,      // "From"
        FirstDraws = 221,     // "Draws"
        FirstPoints = 231,    // "Pts"
        PermPoints = 401,     // "Pts"
        WindowPoints = 402,   // "Wnd"
        CouponPoints = 403,   // "Cpn"
        FirstAlgorithm = 321, // 321..324
        FirstHomeCount = 866, // "Hm" of algorithm 1..4
        FirstDrawCount = 861, // "Dr"
        FirstAwayCount = 856, // "Aw"
        FirstAccuracy = 851,  // "%Acc"
        FirstPerm = 301,      // 301..304
        DateButton = 839,
        CalculateButton = 848,
        FillPermButton = 117,
        ClearButton = 843,
        SortButton = 844,
        ReturnButton = 802,
        GraphButton = 803,
        BacktestButton = 849,
        AlgorithmsButton = 809,
        PermsButton = 115,
        StatisticsButton = 104,
        PrintButton = 886,
        HelpButton = 887,
    };
    static constexpr int kColumns = 8;
    // Commands of the match review: its coupon column boxes (store the buffer) and its moves.
    static constexpr int kFirstReviewMark = 451; // 451..458
    static constexpr int kReviewPrevious = 846;
    static constexpr int kReviewNext = 847;

    // date 0: none chosen yet (the calendar opens at today). poolsPoints: the current league's.
    PredDlg(DataOps& db, SettingsFile& settings, PackedDate date, const PoolsPoints& poolsPoints,
            QWidget* owner);
    ~PredDlg() override;

    // Opens the dialog and, once it is on screen, the calendar to pick the date. 1 from "Return".
    int run();
    // What run() does before the dialog is shown, without the calendar.
    void initialise();

    // The commands by control id, as the buttons and radios send them.
    void command(int id);
    // Makes date the coupon's date: the view is rebuilt and the list refilled.
    void setPredictionDate(PackedDate date);
    // A mouse event of the coupon list, in its viewport's coordinates, after the list has
    // handled it.
    void couponListMouse(const QMouseEvent& event);
    // A left or right click on the dialog's surface at pos (dialog pixels): on a column letter it
    // flips that column on the selected line, elsewhere it starts the text report.
    void surfaceClick(QPoint pos);
    // A command of the match review over the fixture buffer.
    void reviewCommand(int id);

    PredictionState& state() { return state_; }
    OwnerDrawList* couponList() const { return list_; }
    FixtureRecord& fixtureBuffer() { return buffer_; }
    void drawCouponItem(QPainter& painter, const ListRow& row);
    // What a line of the coupon list says to a screen reader.
    QString couponRowText(int row) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void reject() override;

private:
    void buildControls();
    // Caption, settings, figures and statistics; with refill the list gets one line per entry.
    void refresh(bool refill);
    void rebuildAndRefresh();
    int selectedRow() const;
    void selectRow(int row);
    void applyListClick(QPoint pos);
    void listDoubleClicked(QPoint pos);
    void openMatchReview();
    void chooseDate();
    void calculate();
    void clearCoupon();
    void editPerms();
    void copyPredictions();
    void checkRadios();

    DataOps& db_;
    SettingsFile& settings_;
    PredictionState state_;
    FixtureRecord buffer_{};
    QPoint lastClick_;

    OwnerDrawList* list_ = nullptr;
    QLabel* actual_ = nullptr;
    std::array<QLabel*, kColumns> letters_{};
    std::array<QLabel*, kColumns> counts_{};
    std::array<QLabel*, kColumns> best_{};
    std::array<QLabel*, kColumns> from_{};
    std::array<QLabel*, kColumns> draws_{};
    std::array<QLabel*, kColumns> points_{};
    QLabel* permPoints_ = nullptr;
    QLabel* windowPoints_ = nullptr;
    QLabel* couponPoints_ = nullptr;
    std::array<QLabel*, kPredictionAlgorithms> homeCounts_{};
    std::array<QLabel*, kPredictionAlgorithms> drawCounts_{};
    std::array<QLabel*, kPredictionAlgorithms> awayCounts_{};
    std::array<QLabel*, kPredictionAlgorithms> accuracy_{};
    std::array<QRadioButton*, kPredictionAlgorithms> algorithms_{};
    std::array<QRadioButton*, kPermCount> perms_{};
};

} // namespace goalvane
