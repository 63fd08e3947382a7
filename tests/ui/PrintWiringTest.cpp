// Where the printed reports are started: "Print" and "Summary" in the main window, "Print" in the
// fixtures dialog and in the team review. Each opens the printer dialog over the report.
#include "FixtureLeague.h"
#include "MainDlgFixture.h"
#include "PrintTestSupport.h"

#include "../cli/PdfText.h"

#include "reports/TeamReviewList.h"
#include "ui/fixtures/FixtureDlg.h"
#include "ui/fixtures/TeamRvwDlg.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QScreen>
#include <QPrintPreviewWidget>
#include <QPushButton>

using namespace goalvane;
using namespace goalvane::test;
using goalvane::test::MessageWatch;

namespace {

// Prints the next printer dialog's pages into a PDF file at path.
void printNextToFile(const QString& path, int* first = nullptr, int* last = nullptr) {
    // The handler runs when the printer dialog opens, after this function has returned, so it
    // captures by value. The ints behind first and last must outlive the click that opens the
    // dialog; a null pointer means that page number is not wanted.
    onNextModal<QPrintDialog>([=](QPrintDialog* dialog) {
        if (first) *first = dialog->fromPage();
        if (last) *last = dialog->toPage();
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        // The path goes into the dialog's own line edit, looked up by object name, and must be
        // there before accept(). A dialog without that field is accepted as it stands.
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) name->setText(path);
        dialog->accept();
    });
}

bool isPdf(const QString& path) {
    QFile file(path);
    // The tests run left to right, so nothing is read from a file that did not open: a missing
    // file gives false. More than 1000 bytes are asked for so that a bare header does not count as
    // a report.
    return file.open(QIODevice::ReadOnly) && file.size() > 1000 && file.read(5) == "%PDF-";
}

// Starts the window on a division whose page is not the first, so that a page range left at 1
// cannot pass for the current division's.
class MainDlgPrint : public MainDlgTest {
protected:
    // The demo league with its second division current.
    void openOnFirstDivision() {
        // The file is written before open(), so the window comes up with this league and this
        // selection.
        writeDataFile([](DataOps& db) {
            buildDemoLeague(db);
            DivisionRecord second;
            // Index 1 is the second division, which the printer dialog shows as page 2. A failed
            // ASSERT leaves only this lambda; the test itself goes on.
            ASSERT_TRUE(db.getDivision(1, second));
            db.selectDivision(second.id);
        });
        open();
    }
};

TEST_F(MainDlgPrint, PrintPreviewsTheCurrentDivisionsPage) {
    openOnFirstDivision();
    int first = 0, last = 0, pages = -1;
    onNextModal<QPrintDialog>([&](QPrintDialog* dialog) {
        first = dialog->fromPage();
        last = dialog->toPage();
        dialog->findChild<QPushButton*>(QStringLiteral("PreviewButton"))->click();
    });
    QSize previewSize;
    QPrintPreviewWidget::ZoomMode zoom = QPrintPreviewWidget::CustomZoom;
    onNextModal<QPrintPreviewDialog>([&](QPrintPreviewDialog* preview) {
        auto* widget = preview->findChild<QPrintPreviewWidget*>();
        EXPECT_TRUE(waitUntil([widget] { return widget->pageCount() > 0; }));
        pages = widget->pageCount();
        previewSize = preview->size();
        zoom = preview->findChild<QPrintPreviewWidget*>()->zoomMode();
        saveScreenshot(*preview, QStringLiteral("main_print_preview"));
        preview->reject();
    });
    MessageWatch message;
    button(MainDlg::PrintButton)->click(); // the dialogs run before it returns
    EXPECT_EQ(first, 2);
    EXPECT_EQ(last, 2);
    EXPECT_EQ(pages, 1);
    // As large as the main window at least, the page across its width.
    EXPECT_GE(previewSize.width(), dlg->width());
    EXPECT_GE(previewSize.height(), dlg->height());
    // and most of the screen's height, so that a page can be read.
    EXPECT_GE(previewSize.height(), dlg->screen()->availableGeometry().height() * 9 / 10);
    EXPECT_EQ(zoom, QPrintPreviewWidget::FitToWidth);
    EXPECT_EQ(message.shown, QString()); // a closed preview prints nothing and says nothing
    EXPECT_TRUE(button(MainDlg::ExitButton)->isEnabled());
}

TEST_F(MainDlgPrint, SummaryPrintsToAPdfFile) {
    openOnFirstDivision();
    const QString pdf = QString::fromStdString(path("summary.pdf"));
    int first = 0, last = 0;
    printNextToFile(pdf, &first, &last);
    // The file is checked straight after this line, so the printer dialog and the printing have to
    // be over when click() returns.
    button(MainDlg::SummaryButton)->click();
    EXPECT_EQ(first, 2);
    EXPECT_EQ(last, 2);
    EXPECT_TRUE(isPdf(pdf));
}

TEST_F(MainDlgPrint, WithoutADivisionSays513) {
    writeDataFile([](DataOps& db) {
        // Only the league is stored, so there is no division to print. No printer dialog handler
        // is set here, since the message is expected in its place.
        LeagueRecord league{};
        setText(league.name, "Empty League");
        db.saveLeague(league);
    });
    open();
    QString shown;
    answerNextMessage(QMessageBox::Ok, &shown);
    button(MainDlg::PrintButton)->click();
    EXPECT_EQ(shown, QStringLiteral("Information (#513)|There are currently no divisions!"));
}

// Two fixtures on one match day in a database held in memory. The members are initialised in the
// order of their declaration: settings needs the path of dir, and league is built into db, so dir
// and db must stay ahead of them.
class FixturePrintWiring : public ::testing::Test {
protected:
    FixturePrintWiring()
        : settings(dir.path().toStdString() + "/gvane32.ini"), league(buildFixtureLeague(db)) {
        addFixture(db, kMatchDay, league.teams[0], league.teams[1], 2, 1, 1, true);
        addFixture(db, kMatchDay, league.teams[2], league.teams[3]);
    }
    QTemporaryDir dir;
    SettingsFile settings;
    DataOps db;
    FixtureLeague league;
};

TEST_F(FixturePrintWiring, FixturesDialogPrintsTheListedFixtures) {
    FixtureDlg dlg(db, settings, nullptr);
    dlg.initialise();
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    dlg.setFixtureDate(kMatchDay);
    const QString pdf = dir.filePath(QStringLiteral("fixtures.pdf"));
    int first = 0, last = 0;
    printNextToFile(pdf, &first, &last);
    static_cast<QAbstractButton*>(controlOf(dlg, FixtureDlg::PrintButton))->click();
    EXPECT_EQ(first, 1);
    // The range offered runs from 1 to 999, unlike the single page of the main window's division
    // table.
    EXPECT_EQ(last, 999);
    EXPECT_TRUE(isPdf(pdf));
    // Printing leaves the font name in the settings. The default given here is empty, so an entry
    // that was never written fails the comparison.
    EXPECT_EQ(settings.readString("Printer", "Font", ""), "Arial");
}

TEST_F(FixturePrintWiring, TheLastMeetingBoxPrintsEachFixturesLastMeeting) {
    FixtureDlg dlg(db, settings, nullptr);
    dlg.initialise();
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    dlg.setFixtureDate(kMatchDay);
    for (const bool ticked : {false, true}) {
        if (ticked) static_cast<QAbstractButton*>(controlOf(dlg, FixtureDlg::FirstDetailBox + 3))->click();
        const QString pdf = dir.filePath(QStringLiteral("fixtures-%1.pdf").arg(ticked));
        printNextToFile(pdf);
        static_cast<QAbstractButton*>(controlOf(dlg, FixtureDlg::PrintButton))->click();
        // The league has one season: the teams never met before.
        const std::vector<std::string> lines =
            collapsedLines(popplerOutput("pdftotext -layout '" + pdf.toStdString() + "' -"));
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "Last met never"), ticked ? 2 : 0);
    }
}

TEST_F(FixturePrintWiring, TeamReviewPrintsAndACancelledPrinterDialogSaysNothing) {
    db.setSetting16(SettingTeamReview, 0xFF | ReviewHome | ReviewAway);
    TeamRvwDlg dlg(db, league.teams[0]);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    const QString pdf = dir.filePath(QStringLiteral("review.pdf"));
    printNextToFile(pdf);
    static_cast<QAbstractButton*>(controlOf(dlg, TeamRvwDlg::PrintButton))->click();
    EXPECT_TRUE(isPdf(pdf));

    onNextModal<QPrintDialog>([](QPrintDialog* dialog) { dialog->reject(); });
    MessageWatch message;
    static_cast<QAbstractButton*>(controlOf(dlg, TeamRvwDlg::PrintButton))->click();
    EXPECT_TRUE(message.shown.isEmpty()) << message.shown.toStdString();
}

} // namespace
