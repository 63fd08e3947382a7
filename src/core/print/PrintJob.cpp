#include "print/PrintJob.h"

#include "base/Prompter.h"
#include "print/PrintWindow.h"
#include "print/PrtDlg.h"

namespace goalvane {

bool runPrintJob(const PrinterChoice& choice, const PrintReport& report, Prompter& prompter,
                 PrintWindow* window, std::string_view faceName) {
    PrtDlg engine(prompter, window, std::string(faceName));
    if (engine.choosePrinter(choice) && engine.beginDocument(report.title) && report.drawPages)
        report.drawPages(engine);
    if (engine.aborted()) {
        if (window) window->close();
        // A cancel the user chose needs no message; a failure has said what failed already.
        if (!engine.cancelled()) prompter.ask(506, StyleInformationOk);
        return false;
    }
    const bool ended = engine.endDocument();
    if (window) window->close();
    return ended;
}

} // namespace goalvane
