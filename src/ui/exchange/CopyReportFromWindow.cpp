#include "ui/exchange/CopyReportFromWindow.h"

#include "base/StringTable.h"
#include "league/DataOps.h"
#include "ui/exchange/ClipDlg.h"
#include "ui/platform/MessageBox.h"
#include "ui/platform/QtClipboard.h"

namespace goalvane {

void copyReportFromWindow(QWidget* owner, DataOps& data, std::uint16_t reportId,
                          const std::function<std::string(const CopySettingsRecord&)>& report) {
    QtCopyChoice choice(owner);
    QtClipboard clipboard(owner);
    const CopyOutcome outcome = copyReport(data, choice, clipboard, reportId, report);
    CopySettingsRecord settings;
    // The outcome does not say which destination was chosen, so the settings are read back by
    // reportId.
    if (outcome == CopyOutcome::Failed && data.getCopySettings(reportId, settings) && (settings.flags & CopyToFile))
        messageBox(owner, kUnableToOpenFile, StyleStopOk);
}

} // namespace goalvane
