#pragma once

// StatsDlg: the pools coupon statistics dialog: how each coupon line's results came up over
// a date range.

#include "predict/CouponStatistics.h"
#include "predict/PoolsResult.h"
#include "predict/PredictionState.h"
#include "store/PackedDate.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <vector>

class QAbstractButton;
class QMouseEvent;

namespace goalvane {

class DataOps;
class DateRangeBox;
class OwnerDrawList;
struct ListRow;

// "Pools Coupon Statistics Dialog": for every line of the pools coupon, how often each result came
// up on it over the complete coupons of a date range and the pools points it earned, listed with
// a bar graph by result and sorted by line, frequency or points. Each line also shows the columns
// of the current perm and the prediction of the current algorithm for that line of the coupon on
// date, where a click on a column toggles it (when date's coupon was counted). The choices made
// here are stored in the database at once.
class StatsDlg : public QDialog {
    Q_OBJECT
public:
    enum Control {
        LineList = 107,
        Legend = 803,
        AwayBox = 401, // 401..405: the include boxes, option bit (id - 400) % 5
        Draw00Box = 402,
        Draw11Box = 403,
        DrawXXBox = 404,
        HomeBox = 405,
        AscendRadio = 651,
        DescendRadio = 652,
        CouponRadio = 653,
        CountRadio = 654,
        PointsRadio = 655,
        FirstPermRadio = 301,      // 301..304
        FirstAlgorithmRadio = 321, // 321..324
        StartDateButton = 804,
        EndDateButton = 805,
        ReturnButton = 802,
        HelpButton = 887,
    };

    // date: the prediction dialog's date; poolsPoints: the current league's.
    StatsDlg(DataOps& db, PackedDate date, const PoolsPoints& poolsPoints, QWidget* owner = nullptr);

    // Modal, with the owner's size and moving the owner along; the statistics are computed once
    // the dialog is on screen. 1 when closed by Return.
    int run();
    // The dialog's commands by control id.
    void command(int id);
    // Counts the coupons of the date range again (with the progress bar) and rebuilds the list.
    void recompute();

    PackedDate startDate() const { return start_; }
    PackedDate endDate() const { return end_; }
    // Replaces a bound of the date range (as the calendar does) and computes again.
    void setDateRange(PackedDate start, PackedDate end);

    const CouponStatistics& statistics() const { return statistics_; }
    // The lines in the order listed.
    const StatisticsList& listed() const { return listed_; }
    OwnerDrawList* lineList() const { return list_; }
    // Paints one row of the list.
    void drawRow(QPainter& painter, const ListRow& row);
    // What a row says to a screen reader.
    QString rowText(int row) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void rebuildList();
    void showDates();
    void showChoices();
    void listMouse(const QMouseEvent& event);
    void toggleColumn(int listRow, int column);
    void setOptions(std::uint16_t options);
    void chooseDate(bool start);
    std::uint16_t options() const;

    DataOps& db_;
    const PackedDate date_;
    const PoolsPoints poolsPoints_;
    PackedDate start_ = 0;
    PackedDate end_ = 0;
    int perm_ = 0;
    int algorithm_ = 0;
    CouponStatistics statistics_;
    StatisticsList listed_;
    std::vector<CouponViewEntry> coupon_; // date's pools matches: line k is entry k
    bool computeScheduled_ = false;

    OwnerDrawList* list_ = nullptr;
    DateRangeBox* dates_ = nullptr;
    std::array<QAbstractButton*, 5> includeBoxes_{};
    std::array<QAbstractButton*, 5> orderRadios_{}; // 651..655
    std::array<QAbstractButton*, 4> permRadios_{};
    std::array<QAbstractButton*, 4> algorithmRadios_{};
};

} // namespace goalvane
