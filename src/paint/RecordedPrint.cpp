#include "paint/RecordedPrint.h"

#include "base/Prompter.h"
#include "print/PrintJob.h"
#include "print/PrtDlg.h"
#include "print/RecordingDevice.h"
#include "paint/QtPrintDevice.h"

namespace goalvane {

bool printRecorded(QPagedPaintDevice& target, PrinterChoice choice, const PrintReport& report,
                   Prompter& prompter, PrintWindow* window, std::string_view faceName) {
    QtPrintDevice device(target);
    RecordingDevice pages(device.metrics());
    pages.measureOn(&device);
    choice.device = &pages;
    if (!runPrintJob(choice, report, prompter, window, faceName)) return false;
    if (pages.replayOn(device)) return true;
    prompter.ask(3010, StyleStopOk);
    return false;
}

} // namespace goalvane
