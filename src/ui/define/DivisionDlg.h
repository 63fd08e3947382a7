#pragma once

#include "league/Records.h"
#include "ui/define/SortCriteria.h"
#include "ui/widgets/CommandDialog.h"

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QScrollBar;

namespace goalvane {

class ColourButton;
class DataOps;

// "Division Definition": the name, colours, rank and promotion and demotion places of a division,
// its fields and officials, and the criteria its teams are sorted by. The division record is
// edited in place and stored by the caller after "Return"; fields and officials are stored in
// the database at once, whatever the dialog's end (a new division's have division id 0 until the
// caller gives them the new id).
class DivisionDlg : public CommandDialog {
    Q_OBJECT
public:
    enum Control {
        NameEdit = 101,
        RankBar = 102,
        Available = 103, // "Indexes Available"
        SetList = 104,   // "Indexes Set (Top = 1st Sort Order)"
        RankText = 105,
        HomeRadio = 106,
        AwayRadio = 107,
        TotalRadio = 108,
        DisableColour = 109,
        FieldAdd = 110,
        PromotionEdit = 111,
        FieldDelete = 112,
        DemotionEdit = 113,
        FieldEdit = 114,
        FieldList = 115,
        OfficialList = 116,
        OfficialAdd = 117,
        OfficialEdit = 118,
        OfficialDelete = 119,
        AddCriterion = 120,    // "-->"
        RemoveCriterion = 121, // "<--"
        NormalColour = 455,
        ReturnButton = 802,
        CancelButton = 808,
        HelpButton = 887,
    };
    static constexpr int kMaxRank = kMaxDivisionRank;

    DivisionDlg(DataOps& db, DivisionRecord& division, QWidget* owner);

    // run(): 1 after "Return", 2 after "Cancel".
    // The dialog's commands by control id (double clicks in the lists send theirs).
    void command(int id) override;

    CriterionSide side() const { return side_; }

private:
    void fill();
    void commit();
    bool commitChecked();
    void rankChanged(int rank);
    void addCriterionCommand();
    void removeCriterionCommand();
    std::uint32_t selectedEntry(const QListWidget* list) const;
    // The field and the official commands (Kind says which) and their lists.
    template <class Kind> void fillMembers(QListWidget* list);
    template <class Kind> void addMember(QListWidget* list);
    template <class Kind> void editMember(QListWidget* list);
    template <class Kind> void deleteMember(QListWidget* list);
    template <class Kind> void storeFromDialog(typename Kind::Record& record, QListWidget* list);

    DataOps& db_;
    DivisionRecord& division_;
    CriterionSide side_ = CriterionSide::Total;

    QLineEdit* name_;
    ColourButton* normal_;
    ColourButton* disable_;
    QScrollBar* rank_;
    QLabel* rankText_;
    QLineEdit* promotion_;
    QLineEdit* demotion_;
    QListWidget* fields_;
    QListWidget* officials_;
    QListWidget* available_;
    QListWidget* set_;
    std::array<QRadioButton*, 3> sides_{}; // by CriterionSide
};

} // namespace goalvane
