#pragma once

// ClipDlg: the dialog that chooses where a text report is copied: the clipboard, a file or both.

#include "exchange/CopyChoice.h"
#include "league/Records.h"
#include "ui/widgets/CommandDialog.h"

class QCheckBox;
class QLineEdit;

namespace goalvane {

// The copy dialog "Copy To ClipBoard/File" of every text report: the clipboard, a file or both,
// and the page range the report may use, over the report's CopySettingsRecord.
class ClipDlg : public CommandDialog {
    Q_OBJECT
public:
    enum Control {
        StartPage = 803,
        EndPage = 804,
        ClipboardBox = 401,
        FileBox = 402,
        ModeText = 407,
        ContinueButton = 802,
        CancelButton = 808,
        HelpButton = 887,
    };

    // unixMode picks the text mode line shown.
    ClipDlg(QWidget* owner, const CopySettingsRecord& settings, bool unixMode);

    // run(): 1 for Continue, 2 for Cancel.
    // The choices made; after Continue with File, the chosen file name with the report's extension.
    const CopySettingsRecord& settings() const { return settings_; }

    // The dialog's commands by control id.
    void command(int id) override;

private:
    void takeControls();
    // The Save As dialog for the report file; false when it was cancelled or the name cannot be
    // stored in the record (the user has been told).
    bool chooseFile();

    CopySettingsRecord settings_;
    QLineEdit* startPage_;
    QLineEdit* endPage_;
    QCheckBox* clipboard_;
    QCheckBox* file_;
};

// The copy choice of the core's report flows, asked with the copy dialog.
class QtCopyChoice final : public CopyChoice {
public:
    explicit QtCopyChoice(QWidget* owner) : owner_(owner) {}
    bool run(CopySettingsRecord& settings, bool unixMode) override;

private:
    QWidget* owner_;
};

} // namespace goalvane
