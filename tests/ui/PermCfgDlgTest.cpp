// The perm editor on screen: pixel clicks in the perm list, left and right clicks on the Best
// figures, the combinations shown, the perm radios, Clear and the perm files.

#include "AccessibleTree.h"
#include "MainDlgFixture.h"
#include "PrintTestSupport.h"
#include "UiTestSupport.h"
#include "support/TempDir.h"

#include "base/SettingsFile.h"
#include "league/DataOps.h"
#include "predict/PermFile.h"
#include "ui/define/FileDlg.h"
#include "ui/predict/PermCfgDlg.h"
#include "ui/widgets/OwnerDrawList.h"

#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace goalvane;
using namespace goalvane::test;

namespace {

// Holds the database, the settings file and the perm buffer the dialog works on. Tests prepare the
// database, call open(), then compare three places: the labels on screen, the buffer being edited
// and the perm stored in the database.
class PermCfgDlgTest : public ::testing::Test {
protected:
    PermCfgDlgTest() : settings(dir.path().toStdString() + "/gvane32.ini") {
        // Gives the coupon 30 lines, so perm rows from index 30 up are not in the list.
        db.setSetting16(SettingPoolsMatchCount, 30);
        db.setColour(ColourListBack, 0xF0F0F0);
    }

    // Copies the current perm into buffer and hands that same buffer to the dialog, so clicks can
    // be read back from it before anything is stored. The dialog is shown without a modal loop,
    // which lets the test go on driving it. Database changes meant for the dialog to open on have
    // to come before this call.
    PermCfgDlg& open() {
        db.getPerm(db.getSetting16(SettingCurrentPerm), buffer);
        dlg = std::make_unique<PermCfgDlg>(db, settings, buffer, nullptr);
        dlg->initialise();
        dlg->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
        return *dlg;
    }

    // Clicks x pixels from the left edge of a line and 8 below its top. The rectangle is taken
    // after scrolling, because it is in viewport coordinates and scrolling moves it.
    void click(int line, int x, Qt::MouseButton button = Qt::LeftButton) {
        OwnerDrawList* list = dlg->permList();
        list->scrollToItem(list->item(line));
        const QRect rect = list->visualItemRect(list->item(line));
        QTest::mouseClick(list->viewport(), button, {}, QPoint(rect.left() + x, rect.top() + 8));
    }
    // A left click raises Best by one and a right click lowers it; the Best controls have
    // consecutive ids, one for each column.
    void clickBest(int column, Qt::MouseButton button, int times = 1) {
        for (int i = 0; i < times; ++i) QTest::mouseClick(controlOf(*dlg, PermCfgDlg::FirstBest + column), button);
    }
    QString text(int id) const { return controlOf<QLabel>(*dlg, id)->text(); }
    // Reads the database, not the buffer, so it shows an edit only once the dialog has written it.
    PermRecord stored(int perm) {
        PermRecord p{};
        db.getPerm(perm, p);
        return p;
    }
    std::string path(const char* name) const { return dir.path().toStdString() + "/" + name; }
    // Runs the File command: save or load of name in the Load/Save dialog, the confirmation
    // answered with answer. (A name typed for a load is taken only when it is the one proposed.)
    void file(bool save, const std::string& name, QMessageBox::StandardButton answer = QMessageBox::Yes) {
        // The handlers are set up before the command, since the dialogs open while it runs. The
        // chooser's handler is set inside the one for FileDlg because the chooser opens from that
        // dialog's own command.
        onNextModal<FileDlg>([save, name](FileDlg* files) {
            onNextModal<QFileDialog>([name](QFileDialog* chooser) { chooseFile(chooser, QString::fromStdString(name)); });
            files->command(save ? FileDlg::SaveButton : FileDlg::LoadButton);
        });
        onNextModal<QMessageBox>([this, answer](QMessageBox* box) {
            asked = box->text();
            box->button(answer)->click();
        });
        dlg->command(PermCfgDlg::FileButton);
    }

    // Declared before settings, whose path is built from it in the constructor. In the same way
    // buffer comes before dlg, so it outlives the dialog that edits it.
    QTemporaryDir dir;
    SettingsFile settings;
    DataOps db;
    PermRecord buffer{};
    std::unique_ptr<PermCfgDlg> dlg;
    QString asked;
};

// Offsets of cells for the first three columns, 16 pixels apart; clicking them sets bits 0x01,
// 0x02 and 0x04 of the line's row. An offset of 17 lies halfway between the first two and marks
// nothing.
constexpr int kCellA = 9;
constexpr int kCellB = 25;
constexpr int kCellC = 41;

} // namespace

TEST_F(PermCfgDlgTest, ClicksMarkLinesOfTheCouponAndBestStaysWithinOf) {
    open();
    EXPECT_EQ(dlg->permList()->count(), 30);
    for (int line = 0; line < 3; ++line) click(line, kCellA);
    click(3, 17); // between two cells
    EXPECT_EQ(buffer.rows[0], 0x01);
    EXPECT_EQ(buffer.rows[3], 0x00);
    EXPECT_EQ(text(PermCfgDlg::FirstOf), QStringLiteral("3"));
    // Three lines are marked, so the fourth click has no effect and Best stays at 3.
    clickBest(0, Qt::LeftButton, 4); // up to Of
    EXPECT_EQ(text(PermCfgDlg::FirstBest), QStringLiteral("3"));
    clickBest(0, Qt::RightButton);
    EXPECT_EQ(text(PermCfgDlg::FirstBest), QStringLiteral("2"));
    // Two out of three marked lines can be chosen in 3 ways; with one column in use the total is
    // the same.
    EXPECT_EQ(text(PermCfgDlg::FirstNcr), QStringLiteral("3"));
    EXPECT_EQ(text(PermCfgDlg::TotalNcr), QStringLiteral("3"));
    // Best goes from 2 to 1 to 0 and the third click changes nothing. Zero is shown as a dash, for
    // the total as well.
    clickBest(0, Qt::RightButton, 3); // down to 0
    EXPECT_EQ(text(PermCfgDlg::FirstBest), QStringLiteral("-"));
    EXPECT_EQ(text(PermCfgDlg::TotalNcr), QStringLiteral("-"));
    // A right click selects the line under the pointer, then marks it.
    click(5, kCellB, Qt::RightButton);
    EXPECT_EQ(dlg->permList()->currentRow(), 5);
    EXPECT_EQ(buffer.rows[5], 0x02);
    saveScreenshot(*dlg, QStringLiteral("perm_editor_marked"));
}

TEST_F(PermCfgDlgTest, AScreenReaderHearsEachLineWithTheColumnsItIsMarkedIn) {
    open();
    click(0, kCellA);
    click(0, kCellC);
    click(2, kCellB);
    const QStringList rows = accessibleRowNames(*dlg->permList());
    ASSERT_EQ(rows.size(), 30);
    EXPECT_EQ(rows[0], QStringLiteral("line 1, marks A, C"));
    EXPECT_EQ(rows[1], QStringLiteral("line 2, no marks"));
    EXPECT_EQ(rows[2], QStringLiteral("line 3, marks B"));
    EXPECT_EQ(rows[29], QStringLiteral("line 30, no marks"));
    expectDrawnTextsHeard(*dlg);
}

TEST_F(PermCfgDlgTest, BestFollowsOfDownAsLinesAreUnmarked) {
    open();
    for (int line = 0; line < 8; ++line) click(line, kCellA);
    clickBest(0, Qt::LeftButton, 3);
    for (int line = 0; line < 8; ++line) click(line, kCellA);
    click(0, kCellA);
    click(1, kCellA);
    EXPECT_EQ(text(PermCfgDlg::FirstOf), QStringLiteral("2"));
    EXPECT_EQ(text(PermCfgDlg::FirstBest), QStringLiteral("-"));
    EXPECT_EQ(text(PermCfgDlg::TotalNcr), QStringLiteral("-"));
}

// A fast double click is two clicks, as the window system delivers it (press, release, press
// with the double click, release): Best moves by two.
TEST_F(PermCfgDlgTest, ADoubleClickOnBestMovesItByTwo) {
    open();
    for (int line = 0; line < 4; ++line) click(line, kCellA);
    // The steps build on each other: Best goes from 0 to 2, to 4, and back to 2. Four lines are
    // marked so that the limit set by Of does not stop it sooner.
    const struct {
        Qt::MouseButton button;
        const char* best;
    } steps[] = {{Qt::LeftButton, "2"}, {Qt::LeftButton, "4"}, {Qt::RightButton, "2"}};
    QWidget* best = controlOf(*dlg, PermCfgDlg::FirstBest);
    for (const auto& step : steps) {
        // Sent to the window with the position mapped to dialog coordinates, not to the control
        // directly, so the clicks take the route of real window system events.
        QTest::mouseDClick(dlg->windowHandle(), step.button, {},
                           best->mapTo(dlg.get(), best->rect().center()));
        EXPECT_EQ(text(PermCfgDlg::FirstBest), QString::fromLatin1(step.best));
    }
}

TEST_F(PermCfgDlgTest, ThreeColumnsOfEightTakingThreeWithTwoBestColumnsMake526848) {
    open();
    for (int line = 0; line < 8; ++line)
        for (const int x : {kCellA, kCellB, kCellC}) click(line, x);
    // Choosing 3 of 8 gives 56 for each column. The product of the three columns is 56 x 56 x 56 =
    // 175,616, and the total expected with the second best-columns radio picked is three times
    // that, 526,848.
    for (int column = 0; column < 3; ++column) clickBest(column, Qt::LeftButton, 3);
    QTest::mouseClick(controlOf(*dlg, PermCfgDlg::FirstBestColumns + 1), Qt::LeftButton);
    EXPECT_EQ(buffer.bestColumns, 1);
    EXPECT_EQ(text(PermCfgDlg::FirstNcr + 2), QStringLiteral("56"));
    EXPECT_EQ(text(PermCfgDlg::TotalNcr), QStringLiteral("526,848"));
    saveScreenshot(*dlg, QStringLiteral("perm_editor_526848"));
}

TEST_F(PermCfgDlgTest, PermRadiosKeepEachPermAndReturnStoresTheOneShown) {
    PermRecord third{};
    // Bit 0x80 is the eighth column, so its mark appears under FirstOf + 7.
    third.rows[0] = 0x80;
    db.putPerm(2, third);
    open();
    click(0, kCellA);
    // Changing perm stores the one being left, makes the new one current and loads it into the
    // same buffer.
    QTest::mouseClick(controlOf(*dlg, PermCfgDlg::FirstPerm + 2), Qt::LeftButton);
    EXPECT_EQ(stored(0).rows[0], 0x01); // written on leaving it
    EXPECT_EQ(db.getSetting16(SettingCurrentPerm), 2);
    EXPECT_EQ(buffer.rows[0], 0x80);
    EXPECT_EQ(text(PermCfgDlg::FirstOf + 7), QStringLiteral("1"));
    // This mark is on the third perm and reaches the database through Return.
    click(1, kCellB);
    dlg->command(PermCfgDlg::ReturnButton);
    EXPECT_EQ(stored(2).rows[1], 0x02);
    EXPECT_EQ(dlg->result(), 1);
}

TEST_F(PermCfgDlgTest, ClearAsksThenUnmarksTheCouponLinesOnly) {
    db.setSetting32(SettingOptions, std::int32_t(AskConfirmation));
    PermRecord perm{};
    perm.rows[0] = 0x03;
    perm.rows[50] = 0x01; // beyond the coupon
    perm.best[0] = 1;
    perm.bestColumns = 3;
    db.putPerm(0, perm);
    open();
    onNextModal<QMessageBox>([&](QMessageBox* box) {
        asked = box->text();
        box->button(QMessageBox::Yes)->click();
    });
    dlg->command(PermCfgDlg::ClearButton);
    EXPECT_EQ(asked, QStringLiteral("Confirm you wish to clear current selections?"));
    const PermRecord cleared = stored(0);
    EXPECT_EQ(cleared.rows[0], 0);
    EXPECT_EQ(cleared.rows[50], 0x01);
    EXPECT_EQ(cleared.best[0], 0); // follows Of down
    EXPECT_EQ(cleared.bestColumns, 3);
    EXPECT_EQ(text(PermCfgDlg::FirstOf), QStringLiteral("-"));
    EXPECT_EQ(text(PermCfgDlg::FirstBest), QStringLiteral("-"));
}

TEST_F(PermCfgDlgTest, PermFilesSaveAndLoadAllFourAskingBeforeOverwriting) {
    db.setSetting32(SettingOptions, std::int32_t(AskConfirmation));
    PermRecord fourth{};
    fourth.rows[60] = 0x05;
    db.putPerm(3, fourth);
    open();
    click(0, kCellC); // shown, not yet stored: the file holds it all the same

    test::writeFile(path("mine.PRM"), "old"); // there already: saving over it asks
    file(true, path("mine.txt"));
    EXPECT_EQ(asked, QStringLiteral("This will OVERWRITE existing file! Confirm save perms to file %1?")
                         .arg(QString::fromStdString(path("mine.PRM"))));
    const std::optional<PermSet> saved = readPermFile(path("mine.PRM"));
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)[0].rows[0], 0x04);
    EXPECT_EQ((*saved)[3].rows[60], 0x05);
    EXPECT_EQ(settings.readString("Files", "LastPermFile", ""), path("mine.PRM"));

    // Answered No, nothing is loaded; a short file is refused and said so.
    click(0, kCellC);
    dlg->command(PermCfgDlg::ReturnButton);
    file(false, path("mine.PRM"), QMessageBox::No);
    EXPECT_EQ(stored(0).rows[0], 0x00);
    test::writeFile(path("short.PRM"), std::string(695, '\x01'));
    settings.writeString("Files", "LastPermFile", path("short.PRM"));
    QString warning;
    onNextModal<FileDlg>([&](FileDlg* files) {
        onNextModal<QFileDialog>([&](QFileDialog* chooser) {
            chooseFile(chooser, QString::fromStdString(path("short.PRM")));
        });
        files->command(FileDlg::LoadButton);
    });
    onNextModal<QMessageBox>([&](QMessageBox* box) {
        asked = box->text();
        box->button(QMessageBox::Yes)->click();
        onNextModal<QMessageBox>([&](QMessageBox* refusal) {
            warning = refusal->text();
            refusal->accept();
        });
    });
    dlg->command(PermCfgDlg::FileButton);
    EXPECT_TRUE(asked.contains(QStringLiteral("short.PRM"))) << asked.toStdString();
    EXPECT_TRUE(warning.contains(QStringLiteral("were not changed"))) << warning.toStdString();
    EXPECT_EQ(stored(3).rows[60], 0x05);

    settings.writeString("Files", "LastPermFile", path("mine.PRM"));
    file(false, path("mine.PRM"));
    EXPECT_EQ(stored(0).rows[0], 0x04);
    EXPECT_EQ(buffer.rows[0], 0x04);
    EXPECT_EQ(text(PermCfgDlg::FirstOf + 2), QStringLiteral("1"));
}

// Only a file that is there can be overwritten: a new name is saved without a question.
TEST_F(PermCfgDlgTest, SavingUnderANewNameAsksNothing) {
    db.setSetting32(SettingOptions, std::int32_t(AskConfirmation));
    open();
    MessageWatch message;
    onNextModal<FileDlg>([this](FileDlg* files) {
        onNextModal<QFileDialog>([this](QFileDialog* chooser) {
            chooseFile(chooser, QString::fromStdString(path("new.PRM")));
        });
        files->command(FileDlg::SaveButton);
    });
    dlg->command(PermCfgDlg::FileButton);
    EXPECT_TRUE(message.shown.isEmpty()) << message.shown.toStdString();
    EXPECT_TRUE(readPermFile(path("new.PRM")));
}

