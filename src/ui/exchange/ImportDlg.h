#pragma once

#include "exchange/ImportFlow.h"
#include "ui/widgets/CommandDialog.h"

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

namespace goalvane {

class DataOps;
class OwnerDrawList;
class SettingsFile;
struct ListRow;

// The import dialog: which dates to take, from which file (or the clipboard), and the list of
// team-name replacements the import looks names up in.
class ImportDlg : public CommandDialog {
    Q_OBJECT
public:
    enum Control {
        FirstFlagBox = 401, // 401..403: bit (id - 401) of the import flags
        TakeCouponBox = 404,  // off each time the dialog opens: kept with no settings
        MarkChangedBox = 405,
        StartDate = 804,
        EndDate = 805,
        FileButton = 881,
        ReplacementList = 107,
        AddButton = 110,
        EditButton = 114,
        DeleteButton = 112,
        ModeText = 407,
        ImportButton = 104,
        CancelButton = 808,
        HelpButton = 887,
    };
    static constexpr int kFlagBoxes = 3;
    // Where a replacement's two names are drawn in the list, [left, right) in pixels.
    static constexpr int kReplaceRight = 140;
    static constexpr int kWithLeft = 147;
    static constexpr int kWithRight = 287;

    ImportDlg(DataOps& db, const ImportParameters& parameters, QWidget* owner);

    // 1 for Import, 2 for Cancel.
    int run();
    // What run() does before the dialog is shown: centre it, set the boxes and show the choices.
    void initialise();
    const ImportParameters& parameters() const { return parameters_; }
    // "Take Coupon Numbers And Venues" and "Mark Imported Fixtures Changed" (ImportOptions).
    bool takeCoupon() const;
    bool markChanged() const;

    // The dialog's commands by control id.
    void command(int id) override;
    OwnerDrawList* replacementList() const { return list_; }
    void drawReplacement(QPainter& painter, const ListRow& row);

private:
    void refresh();
    void editReplacement(bool add);

    DataOps& db_;
    ImportParameters parameters_;
    std::array<QCheckBox*, kFlagBoxes> flags_{};
    QCheckBox* takeCoupon_;
    QCheckBox* markChanged_;
    QPushButton* startDate_;
    QPushButton* endDate_;
    QPushButton* file_;
    OwnerDrawList* list_;
};

// The import of the fixtures dialog: the settings, the import dialog (left out when the program
// was started on an exchange file), for a results file the division of new teams, the import and
// its summary. True when a file (or the
// clipboard) was read, so that the statistics must follow. firstDate, when given, receives the
// earliest date imported (0 when none).
bool runImport(DataOps& db, SettingsFile& settings, QWidget* owner, PackedDate* firstDate = nullptr);

} // namespace goalvane
