/*
 * Drives the clipboard-or-file copy dialog through its real controls and checks the settings
 * record it hands back. The tests start from the same small preset record, act on controls found
 * by numeric id, then send a button command. Where that command opens a file dialog or message
 * box, the handler is queued beforehand, because the command returns only after the nested dialog
 * has closed. Some tests compare whole records byte for byte, so a field changed by accident fails
 * them even if no check names it.
 */
#include "UiTestSupport.h"

#include "league/FixedText.h"
#include "ui/exchange/ClipDlg.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

#include <gtest/gtest.h>

using namespace goalvane;

namespace {

// Asks for pages 3 to 12 on the clipboard only, with a pattern instead of a real file name, so the
// save dialog has to propose a name itself. It is built afresh on each call, which lets a test
// compare against an untouched copy.
CopySettingsRecord fixtureListSettings() {
    CopySettingsRecord settings{};
    settings.reportId = 6;
    settings.firstPage = 3;
    settings.lastPage = 12;
    settings.flags = CopyToClipboard;
    setText(settings.fileName, "*.txt");
    setText(settings.extension, "txt");
    return settings;
}

// Finds the control by object name: id 803 becomes "c803". Both the id and T must match an
// existing control, or the result is null.
template <class T> T* control(QWidget& dialog, int id) {
    return dialog.findChild<T*>(QStringLiteral("c%1").arg(id));
}

// Covers the bytes behind the end of a text as well, which a comparison of the texts would miss.
bool sameBytes(const CopySettingsRecord& a, const CopySettingsRecord& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

TEST(ClipDlg, ShowsTheRecord) {
    ClipDlg dialog(nullptr, fixtureListSettings(), false);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Copy To ClipBoard/File"));
    EXPECT_EQ(control<QLineEdit>(dialog, 803)->text(), QStringLiteral("3"));
    EXPECT_EQ(control<QLineEdit>(dialog, 804)->text(), QStringLiteral("12"));
    EXPECT_TRUE(control<QCheckBox>(dialog, 401)->isChecked());
    EXPECT_FALSE(control<QCheckBox>(dialog, 402)->isChecked());
    EXPECT_EQ(control<QLabel>(dialog, 407)->text(), QStringLiteral("DOS mode is ON!"));
    saveScreenshot(dialog, QStringLiteral("clipdlg_dos_mode"));

    ClipDlg unix(nullptr, fixtureListSettings(), true);
    EXPECT_EQ(control<QLabel>(unix, 407)->text(), QStringLiteral("Unix® mode is ON!"));
}

TEST(ClipDlg, ContinueWithClipboardOnlyKeepsEveryOtherByte) {
    CopySettingsRecord settings = fixtureListSettings();
    settings.fileName[200] = 'x'; // bytes after the text travel unchanged
    ClipDlg dialog(nullptr, settings, false);
    dialog.show();
    dialog.command(ClipDlg::ContinueButton);
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_TRUE(sameBytes(dialog.settings(), settings));
}

TEST(ClipDlg, FileChoiceIsStoredWithTheReportsExtension) {
    QTemporaryDir dir;
    ClipDlg dialog(nullptr, fixtureListSettings(), false);
    dialog.show();
    auto* start = control<QLineEdit>(dialog, 803);
    // The preset 3 is cleared first, so the keys give 57 and not 357. Key events are used because
    // setText() would bypass a validator.
    start->clear();
    QTest::keyClicks(start, QStringLiteral("5a7")); // digits only
    control<QCheckBox>(dialog, 402)->setChecked(true);
    const QString chosen = dir.filePath(QStringLiteral("tables.csv"));
    QString filter, offered;
    onNextModal<QFileDialog>([&](QFileDialog* files) {
        filter = files->nameFilters().value(0);
        offered = QFileInfo(files->selectedFiles().value(0)).fileName();
        chooseFile(files, chosen);
    });
    dialog.command(ClipDlg::ContinueButton);

    EXPECT_EQ(filter, QStringLiteral("Clipboard Files (*.txt)"));
    EXPECT_EQ(offered, QStringLiteral("Fixture List.txt")); // the report's name, for a pattern preset
    EXPECT_EQ(dialog.result(), 1);
    CopySettingsRecord expected = fixtureListSettings();
    // "5a7" loses its letter and becomes page 57; the chosen tables.csv is expected as tables.txt.
    expected.firstPage = 57;
    expected.flags = CopyToClipboard | CopyToFile;
    setText(expected.fileName, dir.filePath(QStringLiteral("tables.txt")).toStdString());
    EXPECT_EQ(textOf(dialog.settings().fileName), textOf(expected.fileName));
    EXPECT_TRUE(sameBytes(dialog.settings(), expected));
}

TEST(ClipDlg, CancelledSaveAsKeepsTheDialogOpen) {
    ClipDlg dialog(nullptr, fixtureListSettings(), false);
    dialog.show();
    control<QCheckBox>(dialog, 402)->setChecked(true);
    onNextModal<QFileDialog>([](QFileDialog* files) { files->reject(); });
    dialog.command(ClipDlg::ContinueButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(textOf(dialog.settings().fileName), "*.txt");
}

TEST(ClipDlg, NeitherClipboardNorFileIsRefusedWithMessage512) {
    ClipDlg dialog(nullptr, fixtureListSettings(), false);
    dialog.show();
    control<QCheckBox>(dialog, 401)->setChecked(false);
    // Both stay empty if no box appears, so the comparisons below would then fail.
    QString caption, text;
    onNextModal<QMessageBox>([&](QMessageBox* box) {
        caption = box->windowTitle();
        text = box->text();
        saveScreenshot(*box, QStringLiteral("clipdlg_message_512"));
        box->accept();
    });
    dialog.command(ClipDlg::ContinueButton);
    EXPECT_EQ(caption, QStringLiteral("Information (#512)"));
    EXPECT_EQ(text,
              QStringLiteral(
                  "You must select one or both of CLIPBOARD or FILE, otherwise this export cannot occur!"));
    EXPECT_TRUE(dialog.isVisible());
}

TEST(ClipDlg, PageNumbersAreSixteenBitValues) {
    ClipDlg dialog(nullptr, fixtureListSettings(), false);
    // Empty text is read as 0. 99999 is held at the 16-bit maximum of 65535; keeping only its low
    // 16 bits would give 34463.
    control<QLineEdit>(dialog, 803)->setText(QString());
    control<QLineEdit>(dialog, 804)->setText(QStringLiteral("99999"));
    dialog.command(ClipDlg::ContinueButton);
    EXPECT_EQ(dialog.settings().firstPage, 0);
    EXPECT_EQ(dialog.settings().lastPage, 65535);
}

TEST(ClipDlg, CancelLeavesTheCallersRecordAlone) {
    CopySettingsRecord settings = fixtureListSettings();
    onNextModal<ClipDlg>([](ClipDlg* dialog) {
        // Ticking the file box gives the cancel an edit to discard; run() must then return false
        // and leave the record as it was.
        control<QCheckBox>(*dialog, 402)->setChecked(true);
        dialog->command(ClipDlg::CancelButton);
    });
    QtCopyChoice choice(nullptr);
    EXPECT_FALSE(choice.run(settings, false));
    EXPECT_TRUE(sameBytes(settings, fixtureListSettings()));
}
