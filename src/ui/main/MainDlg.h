#pragma once

#include "league/SettingsBlock.h"
#include "league/StatisticCellText.h"
#include "ui/main/DataFileKeeper.h"
#include "ui/main/DataFileMessageBoxes.h"
#include "ui/main/Edition.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <string>

class QAbstractButton;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpacerItem;
class QTimer;

namespace goalvane {

class DataOps;
class DivisionTableList;
class SelectorButton;
class SettingsFile;
struct ListRow;

// The program's main window: the current league and division with the table of the division's
// teams on the current page of the table configuration, the totals row, the statistics window,
// the round selector and the command buttons from which every other dialog is opened. It is the
// owner of every dialog and message box. Each activation refreshes it from the database, and
// each refresh ends by saving the user's changes of data (moved selections go with them, or at
// the end). Its data file is kept by a DataFileKeeper, which asks the user through questions
// (when none are given, the message boxes).
class MainDlg : public QDialog {
    Q_OBJECT
public:
    enum Control {
        DiagnosticLine = 180,
        PageNumber = 201,
        TotalsLabel = 202,
        Legend2 = 203,
        Legend1 = 204,
        FirstTitle = 301,      // 301..312
        FirstTotal = 401,      // 401..412
        FirstRoundRadio = 651, // 651..658: rounds 0..7
        Logo = 99,
        VersionText = 111,
        DivisionSelector = 791,
        LeagueSelector = 792,
        TeamList = 793,
        DivisionAdd = 803,
        LeagueAdd = 804,
        TeamAdd = 805,
        DivisionDelete = 811,
        LeagueDelete = 812,
        TeamDelete = 813,
        DivisionEdit = 815,
        LeagueEdit = 816,
        TeamEdit = 817,
        LeagueSeasons = 818,
        StartDate = 821,
        EndDate = 822,
        NextPage = 829,
        PreviousPage = 835,
        ExitButton = 880,
        FileButton = 881,
        FixturesButton = 882,
        ScheduleButton = 883,
        SummaryButton = 884,
        PredictButton = 885,
        PrintButton = 886,
        HelpButton = 887,
    };
    static constexpr int kColumns = kTableColumns;
    static constexpr int kRounds = 8;
    static constexpr int kNoRow = 9999; // last clicked row: none

    MainDlg(DataOps& db, SettingsFile& settings, const Edition& edition, DataFileQuestions* questions = nullptr,
            QWidget* parent = nullptr);
    ~MainDlg() override;

    // Start-up: loads the data file, centres the window with its controls disabled and refreshes;
    // once the window is on screen a short timer finishes (the first-start help topic, controls
    // enabled, the automatic import of an exchange file).
    void start();
    // What the start-up timer does.
    void finishStart();

    // Rebuilds everything shown from the database, then saves a modified database.
    void refresh();
    // The commands by control id, as the buttons send them; ids above 1000 are the selector
    // popups' choices.
    void command(int id);
    // The team list's notifications: a row picked (click or key), a double click.
    void rowPicked(int row);
    void rowDoubleClicked();
    // A mouse button down on the window's surface at pos (window coordinates): the date labels
    // open the calendar, anywhere else copies the division tables.
    void surfaceClick(const QPoint& pos);

    // What the table shows, for the tests and the drawing.
    const MainTableConfig& tableConfig() const { return config_; }
    bool highlightVisible() const { return highlightVisible_; }
    int lastClickedRow() const { return lastClickedRow_; }
    int promotionRows() const { return promotionRows_; }
    int firstDemotionRow() const { return firstDemotionRow_; }
    DivisionTableList* teamList() const { return list_; }
    // True when the data file that failed to load at start could not be set aside, so that the
    // database is not saved under its name until it is saved under another one.
    bool savingBlocked() const;
    // Another program changed the data file: taken when the window holds no change of the user's
    // and is idle (run when the file changes and at each activation).
    void takeChangedFile();

    // Paints one row of the division table.
    void drawTeamRow(QPainter& painter, const ListRow& row);
    // What a row of the division table says to a screen reader.
    QString teamRowText(int row) const;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Return presses the focused button: the main window has no default button.
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Escape closes nothing: the main window ends only by "Exit" or its close button.
    void reject() override {}

private:
    void buildControls();
    // The team of a row of the division table; false when it cannot be read.
    bool rowTeam(int row, TeamRecord& team) const;
    void layoutButtons();
    void placeButtons();
    void updateCaption();
    void showSelectors();
    void fillTeamList();
    void takeMasterConfig();
    void withdrawStatus(const QString& line);

    void runBusy(int id);
    void predict();
    void selectorPopup(bool leagues);
    void deleteLeague();
    void deleteDivision();
    void deleteTeam();
    bool confirmTeamDeletion(std::uint32_t id);
    void turnPage(int step);
    void selectRound(int round);
    void pickWindowDate(bool start);
    void copyDivisionTables();
    void fileCommand();
    void exitCommand();
    void recalculateAll();
    void showFreeResources();

    QWidget* control(int id) const;

    DataOps& db_;
    SettingsFile& settings_;
    const Edition edition_;

    MainTableConfig config_{};
    int promotionRows_ = 0;
    int firstDemotionRow_ = 0;
    int lastClickedRow_ = kNoRow;
    bool highlightVisible_ = true;
    int popupChoice_ = 0;
    bool refreshing_ = false;
    bool started_ = false;
    bool ending_ = false;
    DataFileMessageBoxes messageBoxes_{this};
    DataFileKeeper keeper_;

    SelectorButton* leagueSelector_ = nullptr;
    SelectorButton* divisionSelector_ = nullptr;
    DivisionTableList* list_ = nullptr;
    QLabel* pageNumber_ = nullptr;
    QLabel* legend1_ = nullptr;
    QLabel* legend2_ = nullptr;
    QLabel* version_ = nullptr;
    QLabel* startDate_ = nullptr;
    QLabel* endDate_ = nullptr;
    QLabel* diagnostic_ = nullptr;
    std::array<QLabel*, kColumns> titles_{};
    std::array<QLabel*, kColumns> totals_{};
    std::array<QRadioButton*, kRounds> rounds_{};
    std::array<QPushButton*, 8> buttons_{}; // 880..887
    QSpacerItem* buttonRow_ = nullptr;
    QTimer* resourcesTimer_ = nullptr;
};

} // namespace goalvane
