// The program's printing under a window manager (openbox on Xvfb, see run-under-openbox.sh), as a
// user prints: the main window's "Print", "Print to File (PDF)" chosen in the printer dialog and
// its "Print" pressed. The file holds the pages gvane-cli print writes of the same report.

#include "MainDlgFixture.h"
#include "PrintTestSupport.h"
#include "SettledWindows.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>

using namespace goalvane;
using namespace goalvane::test;

namespace {

class PrintDialogWmTest : public MainDlgTest {};

TEST_F(PrintDialogWmTest, PrintToFileWritesThePagesOfGvaneCliPrint) {
    writeDataFile([](DataOps& data) { buildDemoLeague(data); });
    open();
    const QString pdf = QString::fromStdString(path("division.pdf"));
    QString printer;
    onNextModal<QPrintDialog>([&](QPrintDialog* dialog) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        ASSERT_NE(printers, nullptr);
        printers->setCurrentIndex(printers->findText(QStringLiteral("Print to File (PDF)")));
        dialog->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(pdf);
        // The options open to the page range, and every page is chosen.
        for (QPushButton* options : dialog->findChildren<QPushButton*>())
            if (options->text().contains(QStringLiteral("Options")))
                QTest::mouseClick(options, Qt::LeftButton);
        auto* all = dialog->findChild<QRadioButton*>(QStringLiteral("printAll"));
        ASSERT_NE(all, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([all] { return all->isVisible(); }));
        settleWindows(); // the dialog has grown to show its options
        QTest::mouseClick(all, Qt::LeftButton, {}, QPoint(8, all->height() / 2)); // on its circle
        EXPECT_TRUE(QTest::qWaitFor([all] { return all->isChecked(); }));
        saveScreenshot(*dialog, QStringLiteral("wm_PrintDialog"));
        printer = printers->currentText();
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    });
    MessageWatch message;
    button(MainDlg::PrintButton)->click();
    EXPECT_EQ(printer, QStringLiteral("Print to File (PDF)"));
    EXPECT_TRUE(message.shown.isEmpty()) << message.shown.toStdString();

    const QString expected = QString::fromStdString(path("division-cli.pdf"));
    ASSERT_EQ(runGvaneCli({QStringLiteral("print"), QString::fromStdString(path("soccer.stk")),
                           QStringLiteral("division"), QStringLiteral("--pdf"), expected}),
              0);
    const PdfPages pages = pdfWords(expected);
    ASSERT_GT(pages.size(), 1u);
    EXPECT_EQ(pdfWordDifferences(pages, pdfWords(pdf)), "");
    // The table runs across and down the A4 page (595 x 842 points), not in one corner of it.
    const auto& first = pages.front();
    EXPECT_TRUE(
        std::any_of(first.begin(), first.end(), [](const PdfWord& w) { return w.x > 400 && w.y > 250; }));
}

} // namespace
