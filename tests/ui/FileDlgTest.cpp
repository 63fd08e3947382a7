/*
 * Answers the nested QFileDialog from a handler queued beforehand, then reads the result code and
 * file name that the dialog under test keeps. The handler must be queued before the button is
 * pressed, because the nested dialog is modal and the checks run only after it has closed.
 */
#include "UiTestSupport.h"

#include "ui/define/FileDlg.h"

#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace goalvane;

TEST(FileDlg, LoadCancelledInTheOpenDialogEndsWithCancel) {
    FileDlg dialog(nullptr, QStringLiteral("MASTER.CFG"), QStringLiteral("Config Files (*.CFG)"));
    dialog.show();
    saveScreenshot(dialog, QStringLiteral("filedlg"));
    bool opening = false;
    onNextModal<QFileDialog>([&](QFileDialog* files) {
        opening = files->acceptMode() == QFileDialog::AcceptOpen;
        files->reject();
    });
    // Buttons are found by object name, the letter c plus the control id. A completed load gives
    // 825 as the result, a cancelled one gives 2 and keeps the initial name.
    dialog.findChild<QPushButton*>(QStringLiteral("c825"))->click();
    EXPECT_TRUE(opening);
    EXPECT_EQ(dialog.result(), 2);
    EXPECT_EQ(dialog.fileName(), QStringLiteral("MASTER.CFG"));
}

TEST(FileDlg, SaveReturnsTheTypedNameWithoutForcingAnExtension) {
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    FileDlg dialog(nullptr, QStringLiteral("MASTER.CFG"), QStringLiteral("Config Files (*.CFG)"));
    dialog.show();
    QString startedIn;
    onNextModal<QFileDialog>([&](QFileDialog* files) {
        startedIn = files->directory().absolutePath();
        chooseFile(files, dir.filePath(QStringLiteral("league")));
    });
    dialog.command(FileDlg::SaveButton);
    // The save dialog starts in the current directory, and choosing a file elsewhere must leave
    // that directory unchanged, as the last check confirms.
    EXPECT_EQ(startedIn, QDir(before).absolutePath());
    EXPECT_EQ(dialog.result(), 838);
    EXPECT_EQ(dialog.fileName(), dir.filePath(QStringLiteral("league")));
    EXPECT_EQ(QDir::currentPath(), before);
}

TEST(FileDlg, LoadAcceptsANameThatDoesNotExistYet) {
    QTemporaryDir dir;
    FileDlg dialog(nullptr, QString(), QStringLiteral("Perm Files (*.PRM)"));
    dialog.show();
    onNextModal<QFileDialog>(
        [&](QFileDialog* files) { chooseFile(files, dir.filePath(QStringLiteral("missing.PRM"))); });
    dialog.command(FileDlg::LoadButton);
    EXPECT_EQ(dialog.result(), 825);
    EXPECT_EQ(dialog.fileName(), dir.filePath(QStringLiteral("missing.PRM")));
}

TEST(FileDlg, CancelButtonEndsWithTwo) {
    FileDlg dialog(nullptr, QString(), QStringLiteral("Config Files (*.CFG)"));
    dialog.show();
    dialog.findChild<QPushButton*>(QStringLiteral("c2"))->click();
    EXPECT_EQ(dialog.result(), 2);
}
