#include "exchange/CopyReport.h"

#include "base/AtomicFile.h"
#include "base/Cp1252.h"
#include "exchange/Clipboard.h"
#include "exchange/CopyChoice.h"
#include "exchange/LineEnds.h"
#include "league/DataOps.h"
#include "league/FixedText.h"

namespace goalvane {

CopySettingsRecord copySettingsFor(DataOps& data, std::uint16_t reportId, std::string_view presetFileName) {
    CopySettingsRecord settings{};
    if (!data.getCopySettings(reportId, settings)) {
        // Cleared again, so that nothing a failed read may have left in the record is carried
        // over.
        settings = CopySettingsRecord{};
        settings.reportId = reportId;
        settings.firstPage = 1;
        settings.lastPage = 999;
        setText(settings.extension, "txt");
    }
    setText(settings.fileName, presetFileName);
    return settings;
}

CopyOutcome copyReport(DataOps& data, CopyChoice& choice, Clipboard& clipboard, std::uint16_t reportId,
                       const std::function<std::string(const CopySettingsRecord&)>& report,
                       std::string_view presetFileName) {
    CopySettingsRecord settings = copySettingsFor(data, reportId, presetFileName);
    const bool unixMode = data.hasOption(UnixMode);
    if (!choice.run(settings, unixMode)) return CopyOutcome::Cancelled;
    // Stored before delivery, so the choices are kept even when the clipboard or file fails.
    data.putCopySettings(settings);

    const std::string text = withLineEnds(report(settings), unixMode);
    // Stays true when neither flag is set, which counts as Copied. A failed clipboard does not
    // stop the file, since its write stands left of the &&.
    bool ok = true;
    if (settings.flags & CopyToClipboard) ok = clipboard.setText(text);
    // The record keeps the name as cp1252 text, as the data file does every text.
    if (settings.flags & CopyToFile)
        ok = replaceFileContent(cp1252ToUtf8(textOf(settings.fileName)), text) && ok;
    return ok ? CopyOutcome::Copied : CopyOutcome::Failed;
}

} // namespace goalvane
