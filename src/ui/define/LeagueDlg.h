#pragma once

#include "league/Records.h"
#include "ui/widgets/CommandDialog.h"

#include <array>

class QLabel;
class QLineEdit;

namespace goalvane {

// "League Definition": the name of a league and its points system, the team points and the pools
// points of each kind of result, in tenths shown with one decimal. With "Shoot-Out Competition?"
// on, the middle column holds the points of a shoot-out win and the other two draw columns are
// hidden (their values are kept). Edits the caller's record in place; the caller stores it.
class LeagueDlg : public CommandDialog {
    Q_OBJECT
public:
    enum Control {
        NameEdit = 101,
        TeamWin = 102,
        TeamDraw00 = 104,
        TeamDraw11 = 105,
        TeamDrawXX = 106,
        TeamLose = 112,
        PoolsHome = 107,
        PoolsDraw00 = 109,
        PoolsDraw11 = 110,
        PoolsDrawXX = 111,
        PoolsAway = 113,
        TeamHeader00 = 201,  // 201..203: headers over the team draw columns
        PoolsHeader00 = 211, // 211..213: headers over the pools draw columns
        ReturnButton = 1,
        CancelButton = 2,
        HelpButton = 9,
    };

    LeagueDlg(LeagueRecord& league, bool shootOut, QWidget* owner);

    // run(): 1 after "Return", 2 after "Cancel".
    // The dialog's commands by control id.
    void command(int id) override;

private:
    LeagueRecord& league_;
    QLineEdit* name_;
    std::array<QLineEdit*, 5> teamPoints_{};  // by PointsColumn
    std::array<QLineEdit*, 5> poolsPoints_{}; // by PointsColumn
};

} // namespace goalvane
