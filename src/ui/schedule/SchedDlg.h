#pragma once

// SchedDlg: the dialog that schedules a division's season from the pattern file.

#include "schedule/ScheduleListItems.h"
#include "schedule/ScheduleSession.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QRadioButton;

namespace goalvane {

class DataOps;
class OwnerDrawList;
class SettingsFile;
struct ListRow;

// The fixture scheduling dialog: a division's double round robin from the pattern file, its
// home/away runs optimised, a date given to each week, printed as match or team schedules and
// committed as fixtures on request. Ends with 1 when a schedule was committed, else 2.
class SchedDlg : public QDialog {
    Q_OBJECT
public:
    enum Control {
        DivisionCombo = 106,
        FixtureDateRadio = 651,
        TeamsRadio = 652,
        ScheduleList = 120,
        MatchList = 121,
        WeekScale = 104,
        HomeBar = 109,
        AwayBar = 110,
        ReturnButton = 802,
        ScheduleButton = 883,
        OptimiseButton = 111,
        PrintButton = 886,
        HelpButton = 887,
    };
    // The first schedule is made this long after the dialog is on screen.
    static constexpr int kStartDelayMs = 20;

    SchedDlg(DataOps& db, SettingsFile& settings, QWidget* owner);
    ~SchedDlg() override;

    // Opens the dialog; without a usable pattern file message 3013 and 2 without opening it.
    int run();
    // What run() does before the dialog is shown: false (after 3013) when the pattern file is
    // missing or unusable; otherwise the controls are set up, disabled until the start timer
    // makes the first schedule.
    bool initialise();

    // The commands by control id, as the buttons send them; ScheduleList is the double-click
    // of a week, which gives it a date from the calendar.
    void command(int id);

    const ScheduleSession& session() const { return *session_; }
    // Where each optimisation takes its seed once initialised (the tick count unless set), so a
    // test's schedules come out the same at every run.
    void setSeeds(std::function<std::uint32_t()> seeds) { session_->setSeeds(std::move(seeds)); }
    const std::vector<MatchItem>& listedMatches() const { return matches_; }
    OwnerDrawList* scheduleList() const { return schedule_; }
    OwnerDrawList* matchList() const { return matchList_; }

    // Where the lists' columns start, from the left of a row: the weeks of a team's pattern, the
    // second team of a match line, the week and the round; and a match line's width.
    struct Columns {
        int pattern = 0, away = 0, week = 0, round = 0, lineWidth = 0;
    };
    const Columns& columns() const { return columns_; }

    void drawScheduleItem(QPainter& painter, const ListRow& row) const;
    void drawMatchItem(QPainter& painter, const ListRow& row) const;
    // What a row of each list says to a screen reader.
    QString scheduleItemText(int row) const;
    QString matchItemText(int row) const;
    // What a run bar says to a screen reader.
    QString runBarText(bool home) const;
    void drawWeekScale(QPainter& painter, const QRect& rect, bool enabled) const;
    void drawRunBar(QPainter& painter, const QRect& rect, bool home) const;

protected:
    // Escape and the close button leave as "Return" does, so a dated schedule is offered; not
    // while a command runs.
    void reject() override;

private:
    void buildControls();
    void fillDivisions();
    void startSchedule();
    void changeDivision();
    void setDisplay(ScheduleDisplay display);
    void refreshLists();
    void rebuildScheduleList();
    void rebuildMatchList();
    void chooseWeekDate();
    void printSchedule();
    void leave();

    DataOps& db_;
    SettingsFile& settings_;
    std::unique_ptr<ScheduleSession> session_;
    std::vector<MatchItem> matches_;
    bool filling_ = false;

    QComboBox* divisions_ = nullptr;
    QRadioButton* fixtureDateRadio_ = nullptr;
    QRadioButton* teamsRadio_ = nullptr;
    OwnerDrawList* schedule_ = nullptr;
    OwnerDrawList* matchList_ = nullptr;
    std::vector<QWidget*> bars_;
    Columns columns_;
};

} // namespace goalvane
