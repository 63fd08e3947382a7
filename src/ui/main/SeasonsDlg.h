#pragma once

#include "history/AllTimeTable.h"
#include "history/Seasons.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QTabWidget;

namespace goalvane {

class DataOps;
class HistoryTableView;

// "Seasons": the seasons of the current league kept in the file (the leagues of its name): each
// finished season's champions with the teams promoted and relegated, and the all-time table of
// the competition or of one division over a range of seasons, with each season's own points or
// this season's for all. Print prints the view shown. Nothing in the database changes.
class SeasonsDlg : public QDialog {
    Q_OBJECT
public:
    enum Control {
        ReturnButton = 802,
        PrintButton = 886,
        HelpButton = 887,
    };

    SeasonsDlg(DataOps& db, QWidget* owner = nullptr);

    // Centred over the owner, modal.
    int run();
    void command(int id);

    QTabWidget* views() const { return views_; }
    HistoryTableView* championsView() const { return champions_; }
    HistoryTableView* allTimeView() const { return allTime_; }
    QComboBox* divisionChoice() const { return division_; }
    QComboBox* fromChoice() const { return from_; }
    QComboBox* toChoice() const { return to_; }
    QCheckBox* currentPointsChoice() const { return currentPoints_; }

private:
    QWidget* buildAllTime();
    AllTimeChoice allTimeChoice() const;
    void showAllTime();

    SeasonHistory history_;
    QTabWidget* views_ = nullptr;
    HistoryTableView* champions_ = nullptr;
    HistoryTableView* allTime_ = nullptr;
    QComboBox* division_ = nullptr;
    QComboBox* from_ = nullptr;
    QComboBox* to_ = nullptr;
    QCheckBox* currentPoints_ = nullptr;
};

} // namespace goalvane
