#pragma once

#include "league/Records.h"
#include "ui/widgets/CommandDialog.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace goalvane {

class ColourButton;
class DataOps;

// "Team Definition": the name, division, colours and home field of a team, and its starting
// statistics, the end of last season or the offsets to this season (one page at a time). The team
// record is edited in place and stored by the caller after "Return"; the home field is stored (or
// deleted) by the dialog whenever it commits, which a page switch also does.
class TeamDlg : public CommandDialog {
    Q_OBJECT
public:
    enum Control {
        LastSeasonRadio = 101, // "Statistics At End Of Last Season"
        OffsetsRadio = 102,    // "Offsets To Be Applied To This Season"
        NameEdit = 121,
        DivisionCombo = 791,
        HomeFieldEdit = 803,
        GlobalBox = 401, // "Field Is GLOBAL"
        NormalColour = 455,
        DisableColour = 109,
        ReturnButton = 1,
        CancelButton = 2,
        HelpButton = 9,
    };
    // The twenty statistic edits: home and away of each item.
    enum Item {
        Played,
        TeamPoints,
        Won,
        Drawn00,
        Drawn11,
        DrawnXX,
        Lost,
        GoalsFor,
        GoalsAgainst,
        PoolsPoints
    };
    static constexpr int kItems = 10;
    static constexpr int kHomeEdits[kItems] = {113, 114, 127, 104, 122, 128, 105, 106, 107, 108};
    static constexpr int kAwayEdits[kItems] = {116, 103, 110, 111, 112, 115, 117, 118, 119, 120};

    TeamDlg(DataOps& db, TeamRecord& team, QWidget* owner);

    // run(): 1 after "Return", 2 after "Cancel".
    // The dialog's commands by control id.
    void command(int id) override;

    // 0 while the last season is shown, 1 for the offsets.
    int page() const { return page_; }

private:
    void showBlock(const TeamStatistics& block);
    void commit(TeamStatistics& block);
    TeamStatistics& shownBlock() { return page_ == 0 ? team_.lastSeason : team_.offsets; }
    bool nameAccepted();

    DataOps& db_;
    TeamRecord& team_;
    FieldRecord homeField_{}; // the team's home field, as last read or stored
    int page_ = 0;

    QLineEdit* name_;
    QComboBox* division_;
    ColourButton* normal_;
    ColourButton* disable_;
    QLineEdit* fieldName_;
    QCheckBox* fieldGlobal_;
    std::array<QRadioButton*, 2> pages_{};
    std::array<QLineEdit*, kItems> home_{};
    std::array<QLineEdit*, kItems> away_{};
};

} // namespace goalvane
