#include "ui/print/paint/PdfOutput.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>

#include "app/AtomicFile.h"
#include "app/Cp1252.h"
#include "print/PrintJob.h"
#include "print/PrtDlg.h"
#include "ui/print/paint/RecordedPrint.h"

namespace goalvane {

bool printReportToPdf(const std::string& path, const PrintReport& report, Prompter& prompter,
                      std::string_view faceName) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        writer.setCreator(QStringLiteral("Goalvane"));
        writer.setTitle(QString::fromStdU16String(cp1252ToUtf16(report.title)));
        const PrinterChoice choice{
            .chosen = true, .firstPage = report.firstPage, .lastPage = report.lastPage, .deviceName = "PDF"};
        if (!printRecorded(writer, choice, report, prompter, nullptr, faceName)) return false;
    }
    if (buffer.data().isEmpty()) return false;
    return replaceFileContent(path,
                              std::string_view(buffer.data().constData(), std::size_t(buffer.data().size())));
}

} // namespace goalvane
