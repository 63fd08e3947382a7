#pragma once

#include "exchange/ExportFlow.h"
#include "ui/widgets/CommandDialog.h"

#include <array>

class QCheckBox;
class QPushButton;

namespace goalvane {

class DataOps;
class SettingsFile;

// The export dialog: the range of dates, the exchange file (or the clipboard), the header
// template and the export options.
class ExportDlg : public CommandDialog {
    Q_OBJECT
public:
    enum Control {
        StartDate = 104,
        EndDate = 105,
        FileButton = 881,
        HeaderButton = 102,
        FirstFlagBox = 401, // 401..406: bit (id - 401) of the export flags
        ModeText = 407,
        ExportButton = 103,
        CancelButton = 808,
        HelpButton = 887,
    };
    static constexpr int kFlagBoxes = 6;

    ExportDlg(DataOps& db, const ExportParameters& parameters, QWidget* owner);

    // 1 for Export, 2 for Cancel.
    int run();
    // What run() does before the dialog is shown: dates of 0 become today, the boxes are set from
    // the flags, the choices shown; centred.
    void initialise();
    const ExportParameters& parameters() const { return parameters_; }

    // The dialog's commands by control id.
    void command(int id) override;

private:
    void refresh();

    DataOps& db_;
    ExportParameters parameters_;
    std::array<QCheckBox*, kFlagBoxes> flags_{};
    QPushButton* startDate_;
    QPushButton* endDate_;
    QPushButton* file_;
    QPushButton* header_;
};

// The export of the fixtures dialog, whose date names the proposed file: the settings, the
// export dialog, then the export with its progress bar.
void runExport(DataOps& db, SettingsFile& settings, PackedDate fixtureDate, QWidget* owner);

} // namespace goalvane
