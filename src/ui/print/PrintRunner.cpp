#include "ui/print/PrintRunner.h"

#include "print/PrintJob.h"
#include "print/PrtDlg.h"
#include "ui/platform/AnsiText.h"
#include "ui/platform/MessageBox.h"
#include "ui/platform/ProductName.h"
#include "ui/print/PreviewWindow.h"
#include "ui/print/PrinterWindow.h"
#include "paint/PaperPageSize.h"
#include "paint/PdfOutput.h"
#include "paint/RecordedPrint.h"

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

// The choice the engine takes from a printer: its page range and its name.
PrinterChoice choiceOf(const QPrinter& printer) {
    PrinterChoice choice{.chosen = true};
    chosenPageRange(printer, choice.firstPage, choice.lastPage);
    choice.deviceName =
        toAnsi(printer.outputFormat() == QPrinter::PdfFormat ? QStringLiteral("Print to File (PDF)")
                                                             : printer.printerName());
    return choice;
}

} // namespace

void printReport(QWidget* owner, const PrintReport& report, std::string_view faceName) {
    QtPrompter prompter(owner);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(fromAnsi(report.title));
    printer.setCreator(productName());
    printer.setFromTo(report.firstPage, report.lastPage);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setCollateCopies(true);
    // The locale's paper, as gvane-cli print takes it.
    printer.setPageSize(pageSizeOf(localePaper()));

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
    if (dialog.exec() != QDialog::Accepted) return; // the user's cancel: nothing to say
    // A file is drawn as gvane-cli draws its PDF: the whole paper (a file has no edge a printer
    // cannot reach) at the same resolution, so that both give the same pages.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        printer.setFullPage(true);
        printer.setResolution(kPdfResolution);
    }
    if (preview) {
        QPrintPreviewDialog previewDialog(&printer, owner);
        previewDialog.setObjectName(QStringLiteral("PrintPreview"));
        previewDialog.setWindowTitle(fromAnsi(report.title));
        // The preview draws without a window: nothing of it is a job to cancel.
        QObject::connect(&previewDialog, &QPrintPreviewDialog::paintRequested, &previewDialog,
                         [&](QPrinter* target) {
                             printRecorded(*target, choiceOf(*target), report, prompter, nullptr, faceName);
                         });
        fitPreview(previewDialog, owner);
        previewDialog.exec();
        return;
    }
    PrinterWindow window(owner);
    printRecorded(printer, choiceOf(printer), report, prompter, &window, faceName);
}

} // namespace goalvane
