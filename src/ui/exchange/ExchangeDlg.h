#pragma once

// ExchangeDlg: the dialog that edits one team-name replacement of the import, not the
// exchange itself.

#include "league/Records.h"
#include "ui/widgets/CommandDialog.h"

class QComboBox;
class QLineEdit;

namespace goalvane {

class DataOps;

// One team-name replacement: the name as exchange files write it ("Replace") and the team of
// the current league it stands for ("With").
class ExchangeDlg : public CommandDialog {
    Q_OBJECT
public:
    enum Control {
        ReplaceEdit = 101,
        WithCombo = 102,
        AcceptButton = 802,
        CancelButton = 808,
        HelpButton = 887,
    };

    ExchangeDlg(DataOps& db, const TeamAliasRecord& alias, QWidget* owner);

    // run(): 1 for Accept, 2 for Cancel.
    // After Accept: both names, without trailing blanks.
    const TeamAliasRecord& alias() const { return alias_; }

    // The dialog's commands by control id.
    void command(int id) override;

private:
    TeamAliasRecord alias_;
    QLineEdit* replace_;
    QComboBox* with_;
};

} // namespace goalvane
