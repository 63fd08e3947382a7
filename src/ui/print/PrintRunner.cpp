#include "ui/print/PrintRunner.h"

#include "print/PrintJob.h"
#include "print/PrtDlg.h"
#include "print/RecordingDevice.h"
#include "ui/platform/AnsiText.h"
#include "ui/platform/MessageBox.h"
#include "ui/print/PrinterWindow.h"
#include "ui/print/paint/QtPrintDevice.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

namespace goalvane {
namespace {

// The printer dialog's page range as the engine takes it: the pages chosen, or 1..999 for all.
void chosenPageRange(const QPrinter& printer, int& firstPage, int& lastPage) {
    firstPage = 1;
    lastPage = 999;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        firstPage = printer.fromPage();
        lastPage = std::max(printer.fromPage(), printer.toPage());
    }
}

PrinterChoice choiceOf(QPrinter& printer, PrintDevice& device) {
    PrinterChoice choice{.chosen = true, .device = &device};
    chosenPageRange(printer, choice.firstPage, choice.lastPage);
    choice.deviceName =
        toAnsi(printer.outputFormat() == QPrinter::PdfFormat ? QStringLiteral("Print to File (PDF)")
                                                             : printer.printerName());
    return choice;
}

// Prints report on printer with the "Printer" window. The pages are drawn into a recording and
// reach the printer only once the report is complete: a job handed to the printing system
// cannot be taken back, and a cancelled report must print nothing.
void printOnPrinter(QPrinter& printer, const PrintReport& report, Prompter& prompter, QWidget* owner,
                    std::string_view faceName) {
    QtPrintDevice device(printer);
    RecordingDevice pages(device.metrics());
    PrinterWindow window(owner);
    if (runPrintJob(choiceOf(printer, pages), report, prompter, &window, faceName) && !pages.replayOn(device))
        prompter.ask(3010, StyleStopOk);
}

// Draws report for a preview: straight on its printer, without a window.
void drawPreview(QPrinter& printer, const PrintReport& report, Prompter& prompter,
                 std::string_view faceName) {
    QtPrintDevice device(printer);
    runPrintJob(choiceOf(printer, device), report, prompter, nullptr, faceName);
}

} // namespace

void printReport(QWidget* owner, const PrintReport& report, std::string_view faceName) {
    QtPrompter prompter(owner);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(fromAnsi(report.title));
    printer.setCreator(QStringLiteral("Goalvane"));
    printer.setFromTo(report.firstPage, report.lastPage);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setCollateCopies(true);

    QPrintDialog dialog(&printer, owner);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    dialog.setMinMax(1, 999);
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintCollateCopies |
                      QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    bool preview = false;
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        QPushButton* previewButton =
            buttons->addButton(QStringLiteral("Preview"), QDialogButtonBox::ActionRole);
        previewButton->setObjectName(QStringLiteral("PreviewButton"));
        // Preview takes the dialog's choices as OK does, then shows the pages instead of printing.
        QObject::connect(previewButton, &QPushButton::clicked, &dialog, [&dialog, &preview] {
            preview = true;
            dialog.accept();
        });
    }
    if (dialog.exec() != QDialog::Accepted) {
        runPrintJob(PrinterChoice{}, report, prompter, nullptr, faceName);
        return;
    }
    if (preview) {
        QPrintPreviewDialog previewDialog(&printer, owner);
        previewDialog.setObjectName(QStringLiteral("PrintPreview"));
        previewDialog.setWindowTitle(fromAnsi(report.title));
        QObject::connect(&previewDialog, &QPrintPreviewDialog::paintRequested, &previewDialog,
                         [&](QPrinter* target) { drawPreview(*target, report, prompter, faceName); });
        previewDialog.exec();
        return;
    }
    printOnPrinter(printer, report, prompter, owner, faceName);
}

} // namespace goalvane
