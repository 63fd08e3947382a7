#include "paint/RecordedPrint.h"

#include "base/Prompter.h"
#include "paint/QtPrintDevice.h"
#include "print/PrintJob.h"
#include "print/PrintSpool.h"
#include "print/PrtDlg.h"

namespace goalvane {

bool printRecorded(QPagedPaintDevice& target, PrinterChoice choice, const PrintReport& report,
                   Prompter& prompter, PrintWindow* window, std::string_view faceName) {
    QtPrintDevice device(target);
    PrintSpool spool(device);
    choice.device = &spool;
    if (!runPrintJob(choice, report, prompter, window, faceName)) return false;
    if (spool.replayOn(device)) return true;
    prompter.ask(3010, StyleStopOk);
    return false;
}

} // namespace goalvane
