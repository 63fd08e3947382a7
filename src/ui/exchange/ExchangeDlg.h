#pragma once

#include "league/Records.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace goalvane {

class DataOps;

// One team-name replacement: the name as exchange files write it ("Replace") and the team of
// the current league it stands for ("With").
class ExchangeDlg : public QDialog {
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

    // 1 for Accept, 2 for Cancel.
    int run();
    // After Accept: both names, without trailing blanks.
    const TeamAliasRecord& alias() const { return alias_; }

    // The dialog's commands by control id.
    void command(int id);

protected:
    void reject() override;

private:
    TeamAliasRecord alias_;
    QLineEdit* replace_;
    QComboBox* with_;
};

} // namespace goalvane
