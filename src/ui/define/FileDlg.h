#pragma once

// FileDlg: the small Load/Save dialog of the settings kept in files (configuration, perm and
// data files), not a file chooser.

#include "ui/widgets/CommandDialog.h"

namespace goalvane {

// The small Load/Save dialog of every file-based setting (configuration, perm and data files):
// "Save" and "Load" each ask for a file name in the system file dialog; the caller then reads or
// writes the file itself and asks its own confirmations.
class FileDlg : public CommandDialog {
    Q_OBJECT
public:
    enum Control { SaveButton = 838, LoadButton = 825, PublishButton = 839, HelpButton = 9, CancelButton = 2 };

    // fileName is the proposed name; filter is a file dialog filter such as "Config Files (*.CFG)".
    // offerPublish adds "Publish..." (the data files' dialog), which ends the dialog at once.
    FileDlg(QWidget* owner, const QString& fileName, const QString& filter, bool offerPublish = false);

    // run(): 838 when "Save" was pressed and a name chosen, 825 for "Load", 839 for "Publish...",
    // otherwise 2.
    // The chosen name (the proposed one until a name is chosen); no extension is forced on it.
    QString fileName() const { return fileName_; }

    // The dialog's commands by control id.
    void command(int id) override;

private:
    // The system open or save-as dialog, starting in the current directory; true on OK.
    bool chooseFile(bool save);

    QString fileName_;
    QString filter_;
};

} // namespace goalvane
