#include "paint/PdfOutput.h"

#include <cerrno>

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>

#include "base/AtomicFile.h"
#include "base/Cp1252.h"
#include "print/PrintJob.h"
#include "print/PrtDlg.h"
#include "paint/PaperPageSize.h"
#include "paint/RecordedPrint.h"

namespace goalvane {

bool printReportToPdf(const std::string& path, const PrintReport& report, Prompter& prompter,
                      std::string_view faceName, Paper paper) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setPageLayout(QPageLayout(pageSizeOf(paper), QPageLayout::Portrait, QMarginsF()));
        writer.setCreator(QStringLiteral("Goalvane"));
        writer.setTitle(QString::fromStdU16String(cp1252ToUtf16(report.title)));
        const PrinterChoice choice{
            .chosen = true, .firstPage = report.firstPage, .lastPage = report.lastPage, .deviceName = "PDF"};
        if (!printRecorded(writer, choice, report, prompter, nullptr, faceName)) {
            errno = 0;
            return false;
        }
    }
    if (buffer.data().isEmpty()) {
        errno = 0;
        return false;
    }
    return replaceFileContent(path,
                              std::string_view(buffer.data().constData(), std::size_t(buffer.data().size())));
}

} // namespace goalvane
