#pragma once

// ImportRes: the dialog with an import's result: its summary and the way to the error file.

#include "exchange/ImportFlow.h"
#include "ui/widgets/CommandDialog.h"

#include <string>

namespace goalvane {

// The import summary: the file imported, the range of dates, how many fixtures were new,
// updated and rejected, and "View Errors" for the error file with the rejected lines.
class ImportRes : public CommandDialog {
    Q_OBJECT
public:
    enum Control {
        FileName = 825,
        StartDate = 821,
        EndDate = 822,
        NewRecords = 823,
        UpdatedRecords = 103,
        ErrorsFound = 824,
        OkayButton = 802,
        ViewErrors = 102,
        HelpButton = 887,
    };

    // errorFile is where the import wrote the rejected lines.
    ImportRes(const ImportSummary& summary, const std::string& errorFile, QWidget* owner);

    // The dialog's commands by control id.
    void command(int id) override;

private:
    std::string errorFile_;
};

} // namespace goalvane
