// The printer dialog, its preview and the "Printer" window around a report, offscreen.
#include <gtest/gtest.h>

#include "PrintTestSupport.h"
#include "UiTestSupport.h"
#include "print/PrintJob.h"
#include "print/PrtDlg.h"
#include "ui/print/PrintRunner.h"
#include "ui/print/PrinterWindow.h"
#include "paint/QtPrintDevice.h"

#include <QBuffer>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTemporaryDir>

namespace goalvane {
namespace {

// Three pages, each with a ruled, boxed and shaded line of text.
PrintReport threePages(int* draws = nullptr) {
    // The preset range is page 2 to page 2, yet the function draws all three pages and leaves the
    // choice to the engine. The counter goes up once per run, not per page; it is held by pointer,
    // so it must outlive the report, and null means no counting.
    return {"Test Report", 2, 2, [draws](PrtDlg& engine) {
                if (draws) ++*draws;
                // Checking aborted before each page ends the drawing early once the job has been
                // stopped.
                for (int page = 1; page <= 3 && !engine.aborted(); ++page) {
                    engine.beginPage("Test Report", page);
                    engine.text("Page text " + std::to_string(page), 500, 100, 14, TextAlign::Centre, true);
                    engine.box(100, 200, 900, 260, 2, 7);
                    engine.line(0, 300, 1000, 300, 3);
                    engine.endPage();
                }
            }};
}

using test::MessageWatch;

TEST(PrintRunner, ACancelledPrinterDialogSaysNothing) {
    QWidget owner;
    int rangeFirst = 0, rangeLast = 0;
    onNextModal<QPrintDialog>([&](QPrintDialog* dialog) {
        rangeFirst = dialog->fromPage();
        rangeLast = dialog->toPage();
        saveScreenshot(*dialog, QStringLiteral("print_dialog"));
        dialog->reject();
    });
    MessageWatch message;
    int draws = 0;
    printReport(&owner, threePages(&draws));
    EXPECT_EQ(rangeFirst, 2);
    EXPECT_EQ(rangeLast, 2);
    EXPECT_EQ(draws, 0);
    EXPECT_TRUE(message.shown.isEmpty()) << message.shown.toStdString();
}

// The printer dialog starts from the locale's paper, as gvane-cli print does.
TEST(PrintRunner, ThePrinterDialogStartsOnTheLocalesPaper) {
    // LC_ALL belongs to the whole process, so its value is put back at the end for the tests that
    // run later. The checks in the loop are EXPECT ones, which do not leave the test before that
    // happens.
    const QByteArray saved = qgetenv("LC_ALL");
    for (const auto& [locale, paper] : {std::pair{"en_US.UTF-8", QPageSize::Letter}, std::pair{"fr_CA", QPageSize::Letter},
                                        std::pair{"de_DE.UTF-8", QPageSize::A4}}) {
        // The variable is set before printReport, since the dialog created there is what takes up
        // the locale's paper.
        qputenv("LC_ALL", locale);
        QWidget owner;
        // Custom is none of the expected sizes, so the comparison also fails if the dialog never
        // opens.
        QPageSize::PageSizeId shown = QPageSize::Custom;
        onNextModal<QPrintDialog>([&](QPrintDialog* dialog) {
            shown = dialog->printer()->pageLayout().pageSize().id();
            dialog->reject();
        });
        MessageWatch message;
        printReport(&owner, threePages());
        EXPECT_EQ(shown, paper) << locale;
    }
    // qgetenv returns a null array for a variable that was not set and an empty one for a variable
    // set to nothing; only the first case calls for removing it again.
    if (saved.isNull())
        qunsetenv("LC_ALL");
    else
        qputenv("LC_ALL", saved);
}

TEST(PrintRunner, PreviewShowsThePagesAndACancelledPreviewPrintsNothingAndSaysNothing) {
    QWidget owner;
    onNextModal<QPrintDialog>([](QPrintDialog* dialog) {
        dialog->findChild<QPushButton*>(QStringLiteral("PreviewButton"))->click();
    });
    int previewPages = 0;
    onNextModal<QPrintPreviewDialog>([&](QPrintPreviewDialog* preview) {
        auto* pages = preview->findChild<QPrintPreviewWidget*>();
        EXPECT_TRUE(QTest::qWaitFor([pages] { return pages->pageCount() > 0; }));
        previewPages = pages->pageCount();
        saveScreenshot(*preview, QStringLiteral("print_preview"));
        preview->reject();
    });
    MessageWatch message;
    int draws = 0;
    printReport(&owner, threePages(&draws)); // a message would be shown before it returns
    EXPECT_GE(draws, 1);
    EXPECT_EQ(previewPages, 1); // the preset range 2..2
    EXPECT_TRUE(message.shown.isEmpty());
}

TEST(PrintRunner, PrintToFileWritesTheChosenPages) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    QWidget owner;
    onNextModal<QPrintDialog>([&](QPrintDialog* dialog) {
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) name->setText(path);
        dialog->accept();
    });
    MessageWatch message;
    printReport(&owner, threePages());
    EXPECT_TRUE(message.shown.isEmpty()) << message.shown.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("%PDF"));
}

TEST(PrintRunner, CancelInThePrinterWindowPrintsNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cancelled.pdf"));
    QWidget owner;
    onNextModal<QPrintDialog>([&](QPrintDialog* dialog) {
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) name->setText(path);
        dialog->accept();
    });
    MessageWatch message;
    QString caption;
    int pagesDrawn = 0;
    const PrintReport report{
        "Cancelled", 1, 999, [&](PrtDlg& engine) {
            for (int page = 1; page <= 3 && !engine.aborted(); ++page) {
                engine.beginPage("Cancelled", page);
                engine.text("Text", 500, 100, 10, TextAlign::Centre, false);
                ++pagesDrawn;
                for (QWidget* window : QApplication::topLevelWidgets())
                    if (window->objectName() == QStringLiteral("PrinterWindow") && window->isVisible()) {
                        caption = window->windowTitle();
                        saveScreenshot(*window, QStringLiteral("printer_window_printing"));
                        window->findChild<QPushButton*>(QStringLiteral("c2"))->click();
                    }
                engine.line(0, 200, 1000, 200, 1);
                engine.endPage();
            }
        }};
    printReport(&owner, report);
    EXPECT_EQ(caption, QStringLiteral("Print to File (PDF) - page: 1"));
    EXPECT_EQ(pagesDrawn, 1);
    EXPECT_TRUE(message.shown.isEmpty()) << message.shown.toStdString(); // the user's own cancel
    EXPECT_FALSE(QFile::exists(path));
}

// The faces come from Debian's fonts-liberation2 and fonts-dejavu-core, which scripts/deps.sh
// installs; a machine with neither draws in another face and fails here.
TEST(QtPrintDevice, AMissingFaceFallsBackToASansSerifFaceOfTheAskedHeight) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(600);
    for (const char* face : {"Arial", "No Such Face Anywhere"}) {
        const QFont font = QtPrintDevice::fontFor({67, true, 0, face}, &writer);
        const QFontInfo info(font);
        EXPECT_TRUE(info.family() == QStringLiteral("Liberation Sans") ||
                    info.family() == QStringLiteral("DejaVu Sans"))
            << face << " drawn in " << info.family().toStdString()
            << " (fonts-liberation2 or fonts-dejavu-core, from scripts/deps.sh, are missing)";
        EXPECT_TRUE(info.bold());
        // The height asked for is the text cell, ascent and descent, within a pixel or two.
        EXPECT_NEAR(QFontMetricsF(font, &writer).height(), 67, 2) << face;
    }
}

TEST(PrinterWindow, ShowsTheBarAndCancelStopsTheJob) {
    QWidget owner;
    PrinterWindow window(&owner);
    window.show("Laser - page: 1");
    // The checks below go through this pointer, so a null one has to end the test here.
    ASSERT_NE(window.window(), nullptr);
    EXPECT_EQ(window.window()->windowTitle(), QStringLiteral("Laser - page: 1"));
    window.setProgress(500 + 1000 * 500);
    saveScreenshot(*window.window(), QStringLiteral("printer_window"));
    EXPECT_EQ(window.window()->minimumSize(), window.window()->maximumSize()); // a fixed size
    // pumpMessages reports whether the job is to stop: false while nothing has been pressed, true
    // after the click on the cancel button.
    EXPECT_FALSE(window.pumpMessages());
    window.window()->findChild<QPushButton*>(QStringLiteral("c2"))->click();
    EXPECT_TRUE(window.pumpMessages());
    EXPECT_TRUE(window.cancelled());
    window.close();
    // Closing gives up the widget, so window() is null again and a pointer taken from it earlier
    // must no longer be used.
    EXPECT_EQ(window.window(), nullptr);
}

} // namespace
} // namespace goalvane
