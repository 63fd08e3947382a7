// The options dialog: what "OK" stores and how it ends, what is stored at once, and the way to
// the table configuration.

#include "AccessibleTree.h"
#include "MainDlgFixture.h"

#include "exchange/ExchangeSettings.h"
#include "exchange/OutputFile.h"
#include "ui/define/FileDlg.h"
#include "ui/main/ConfigDlg.h"
#include "ui/main/SysOptDlg.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>

using namespace goalvane;
using namespace goalvane::test;

namespace {

// Member order matters here: dir is constructed before settings, whose file lies in it, and dlg
// comes last so that it is destroyed while the database and settings it was opened on still exist.
class SysOptDlgTest : public ::testing::Test {
protected:
    SysOptDlgTest() : settings(dir.filePath(QStringLiteral("gvane32.ini")).toStdString()) {}

    // Replaces the dialog of an earlier call, so a reference returned by that call is dead
    // afterwards. The database and settings stay, which lets a second opening show what the first
    // one stored.
    SysOptDlg& open() {
        dlg = std::make_unique<SysOptDlg>(db, settings, nullptr);
        dlg->show();
        return *dlg;
    }
    // Both lookups go through the current dlg, so open() has to come first.
    QCheckBox* box(int id) { return controlOf<QCheckBox>(*dlg, id); }
    QLineEdit* edit(int id) { return controlOf<QLineEdit>(*dlg, id); }

    QTemporaryDir dir;
    SettingsFile settings;
    DataOps db;
    std::unique_ptr<SysOptDlg> dlg;
};

} // namespace

TEST_F(SysOptDlgTest, OpensWithTheStoredOptionsTimesAndCouponSize) {
    db.setSetting32(SettingOptions, ShowFormScores | WeeklyPositions | OfficialsItalic);
    db.setSetting16(SettingRecalcWeekday, 5);
    db.setSetting16(SettingPoolsMatchCount, 49);
    db.setRoundStart(0, 7, 5);
    db.setRoundStart(7, 19, 45);
    settings.writeString("Export", "UserName", "Jo Bloggs");
    SysOptDlg& dialog = open();
    saveScreenshot(dialog, QStringLiteral("sysoptdlg"));
    test::expectDrawnTextsHeard(dialog); // the colour buttons say their caption
    for (int k = 0; k < kOptionCount; ++k)
        EXPECT_EQ(box(SysOptDlg::FirstOption + k)->isChecked(), k == 0 || k == 5 || k == 19) << k;
    EXPECT_TRUE(controlOf<QRadioButton>(dialog, SysOptDlg::FirstWeekday + 5)->isChecked());
    EXPECT_TRUE(controlOf<QRadioButton>(dialog, SysOptDlg::FirstWeekday)->isEnabled());
    EXPECT_EQ(edit(SysOptDlg::PoolsEdit)->text(), QStringLiteral("49"));
    EXPECT_EQ(edit(SysOptDlg::FirstRoundStart)->text(), QStringLiteral("07:05"));
    EXPECT_EQ(edit(SysOptDlg::FirstRoundStart + 7)->text(), QStringLiteral("19:45"));
    EXPECT_EQ(edit(SysOptDlg::UserNameEdit)->text(), QStringLiteral("Jo Bloggs"));
    EXPECT_EQ(box(416)->text(), QStringLiteral("Enable Unix\u00AE Mode For Export?"));
}

TEST_F(SysOptDlgTest, OkStoresTheOptionsTimesClampedCouponSizeAndUserName) {
    // The limits are 30 and 70: 25 and -5 are raised to 30, 99 is cut to 70, and 45 is kept. Text
    // that is no number ends at the lower limit as well.
    const struct {
        const char* typed;
        int stored;
    } sizes[] = {{"25", 30}, {"99", 70}, {"45", 45}, {"-5", 30}, {"abc", 30}};
    for (const auto& size : sizes) {
        SysOptDlg& dialog = open();
        // The database outlives the dialog, so the click flips what the previous pass stored and
        // OK has a changed option on every pass.
        box(SysOptDlg::FirstOption + 8)->click(); // "Display/Print Zeroes?"
        edit(SysOptDlg::PoolsEdit)->setText(QString::fromLatin1(size.typed));
        // Hour and minute are judged separately, and one that is out of range becomes 0 instead of
        // the nearest limit: "12:75" keeps its hour and gives 12:00, "25:00" gives 00:00. "7:5" is
        // valid and is padded to 07:05.
        edit(SysOptDlg::FirstRoundStart)->setText(QStringLiteral("7:5"));
        edit(SysOptDlg::FirstRoundStart + 1)->setText(QStringLiteral("25:00"));
        edit(SysOptDlg::FirstRoundStart + 2)->setText(QStringLiteral("12:75"));
        edit(SysOptDlg::UserNameEdit)->setText(QStringLiteral("Jo Bloggs"));
        dialog.command(SysOptDlg::OkButton);
        EXPECT_EQ(dialog.result(), 1) << size.typed;
        EXPECT_EQ(db.getSetting16(SettingPoolsMatchCount), size.stored) << size.typed;
        EXPECT_EQ(db.poolsMatchCount(), size.stored) << size.typed;
    }
    EXPECT_EQ(db.roundStartText(0), "07:05");
    EXPECT_EQ(db.roundStartText(1), "00:00");
    EXPECT_EQ(db.roundStartText(2), "12:00");
    EXPECT_EQ(readUserName(settings), "Jo Bloggs");
}

TEST_F(SysOptDlgTest, EachOptionIsItsBitAndTurningMultiRoundOffResetsTheRound) {
    // MultiRound is the one option set at the start, so the exact comparison below shows both that
    // its bit is cleared and that the three clicked boxes set no bits but their own.
    db.setSetting32(SettingOptions, MultiRound);
    db.setCurrentRound(3);
    SysOptDlg& dialog = open();
    box(SysOptDlg::FirstOption + 9)->click(); // multi-round off
    for (int k : {2, 15, 19}) box(SysOptDlg::FirstOption + k)->click();
    dialog.command(SysOptDlg::OkButton);
    EXPECT_EQ(db.options(), std::uint32_t(AutoMoveCursor | UnixMode | OfficialsItalic));
    // The setting and the accessor are compared because both have to follow an OK.
    EXPECT_EQ(std::uint32_t(db.getSetting32(SettingOptions)), db.options());
    EXPECT_EQ(db.currentRound(), 0);
}

TEST_F(SysOptDlgTest, WeeklyPositionsAskBeforeOkAndTheWeekdayIsStoredAtOnce) {
    SysOptDlg& dialog = open();
    auto* monday = controlOf<QRadioButton>(dialog, SysOptDlg::FirstWeekday);
    EXPECT_FALSE(monday->isEnabled());
    box(SysOptDlg::WeeklyBox)->click();
    EXPECT_TRUE(monday->isEnabled());
    // The click alone writes the weekday; OK has not been pressed when the setting is read back.
    controlOf<QRadioButton>(dialog, SysOptDlg::FirstWeekday + 2)->click();
    EXPECT_EQ(db.getSetting16(SettingRecalcWeekday), 2);

    QString shown;
    // The answer has to be arranged before the command, because the message box is modal and
    // command() does not return until it is closed.
    answerNextMessage(QMessageBox::No, &shown);
    dialog.command(SysOptDlg::OkButton);
    EXPECT_EQ(shown, QStringLiteral("Confirm (#1014)|Recalculating team positions may be extremely slow on "
                                    "some systems. Is this acceptable?"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(db.hasOption(WeeklyPositions)); // stored all the same
    answerNextMessage(QMessageBox::Yes);
    dialog.command(SysOptDlg::OkButton);
    EXPECT_EQ(dialog.result(), 1);

    // Escape keeps the weekday stored at once and drops the rest; clearing the box disables the
    // weekdays at once.
    open();
    // The dialog reference above died with the second open(), hence *dlg from here on.
    // WeeklyPositions was stored by the first dialog, so the weekdays are enabled without a click
    // on the box.
    controlOf<QRadioButton>(*dlg, SysOptDlg::FirstWeekday + 6)->click();
    box(SysOptDlg::WeeklyBox)->click();
    EXPECT_FALSE(controlOf<QRadioButton>(*dlg, SysOptDlg::FirstWeekday + 6)->isEnabled());
    dlg->close(); // as Escape or the close button
    EXPECT_EQ(dlg->result(), 2);
    EXPECT_EQ(db.getSetting16(SettingRecalcWeekday), 6);
    EXPECT_TRUE(db.hasOption(WeeklyPositions));
}

TEST_F(SysOptDlgTest, AColourChangeAloneIsStoredAtOnceAndEndsWithTheCancelResult) {
    SysOptDlg& dialog = open();
    QSignalSpy changes(&dialog, &SysOptDlg::colourChanged);
    // Arranged before the command for the same reason as a message answer: the chooser runs inside
    // command().
    onNextModal<QColorDialog>([](QColorDialog* chooser) {
        chooser->setCurrentColor(QColor(0x20, 0x40, 0x60));
        chooser->accept();
    });
    dialog.command(461); // "ListBox" "Normal"
    // Colours are stored with red in the lowest byte, so red 0x20, green 0x40 and blue 0x60 read
    // back as 0x604020.
    EXPECT_EQ(db.getColour(ColourListNormal), 0x604020u);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes.front().front().toInt(), int(ColourListNormal));

    // A rejected chooser leaves the colour at its default and emits nothing, so the spy still
    // holds the one earlier change. The table of defaults starts at kFirstColourId, hence the
    // subtraction.
    onNextModal<QColorDialog>([](QColorDialog* chooser) { chooser->reject(); });
    dialog.command(114); // "Promote"
    EXPECT_EQ(db.getColour(ColourPromote), kDefaultColours[ColourPromote - kFirstColourId]);
    EXPECT_EQ(changes.size(), 1);

    // Italics alone do not call for a recalculation either.
    box(419)->click();
    dialog.command(SysOptDlg::OkButton);
    // Closing the dialog gives 2 as well, so a caller cannot take 2 to mean that nothing was
    // stored: the option and the colour below both were.
    EXPECT_EQ(dialog.result(), 2);
    EXPECT_TRUE(db.hasOption(VenuesItalic));
    EXPECT_EQ(db.getColour(ColourListNormal), 0x604020u);

    // The two functions translate between button and colour in opposite directions; a button that
    // chooses no colour, such as 113, gives 0.
    EXPECT_EQ(SysOptDlg::colourIdOfButton(455), int(ColourHomeWin));
    EXPECT_EQ(SysOptDlg::colourButtonId(ColourDemote), 115);
    EXPECT_EQ(SysOptDlg::colourIdOfButton(113), 0);
}

TEST_F(SysOptDlgTest, AnAcceptedConfigurationIsStoredWithItsCouponSize) {
    SysOptDlg& dialog = open();
    // The legend is typed and then cancelled, so the stored configuration must still have an empty
    // one.
    onNextModal<ConfigDlg>([](ConfigDlg* config) {
        saveScreenshot(*config, QStringLiteral("configdlg"));
        controlOf<QLineEdit>(*config, ConfigDlg::Legend1Edit)->setText(QStringLiteral("League Table"));
        config->command(ConfigDlg::CancelButton);
    });
    dialog.command(SysOptDlg::ConfigButton);
    MainTableConfig stored;
    db.getTableConfig(stored);
    EXPECT_EQ(textOf(stored.legend1[0]), "");

    // A configuration brought in from a file carries its coupon size along.
    MainTableConfig fromFile{};
    fromFile.couponSize = 44;
    const std::string path = dir.filePath(QStringLiteral("SIZE.CFG")).toStdString();
    // The file is the bare bytes of the record. Apart from the coupon size it is zeroed, so its
    // legends are empty.
    ASSERT_TRUE(replaceFileContent(
        path, std::string_view(reinterpret_cast<const char*>(&fromFile), sizeof fromFile)));
    settings.writeString("Files", "LastConfigFile", path);
    // Three modal dialogs nest here, and each handler arranges the next one just before the
    // command that opens it.
    onNextModal<ConfigDlg>([](ConfigDlg* config) {
        onNextModal<FileDlg>([](FileDlg* files) {
            onNextModal<QFileDialog>(
                [files](QFileDialog* chooser) { chooseFile(chooser, files->fileName()); });
            files->command(FileDlg::LoadButton);
        });
        config->command(ConfigDlg::FileButton);
        // Typed after the file is loaded, so that the file's empty legend does not replace it.
        controlOf<QLineEdit>(*config, ConfigDlg::Legend1Edit)->setText(QStringLiteral("League Table"));
        config->command(ConfigDlg::AcceptButton);
    });
    dialog.command(SysOptDlg::ConfigButton);
    db.getTableConfig(stored);
    EXPECT_EQ(textOf(stored.legend1[0]), "League Table");
    EXPECT_EQ(db.poolsMatchCount(), 44);
    // The open options dialog has to take over the new size too, since its own OK stores whatever
    // stands in this edit.
    EXPECT_EQ(edit(SysOptDlg::PoolsEdit)->text(), QStringLiteral("44"));
}

// Neither the options dialog nor its table configuration is the size of its owner here: centring
// each over its owner as it opens must not shift the owner; only a move on screen takes the
// owners along, by as much as the dialog moved.
TEST_F(SysOptDlgTest, OpeningLeavesTheOwnersWhereTheyAreAndAMoveTakesThemAlong) {
    QWidget owner;
    owner.setGeometry(300, 200, 500, 300);
    owner.show();
    // Lets the window reach its final place before the position is taken as the reference.
    QApplication::processEvents();
    const QPoint ownerAt = owner.frameGeometry().topLeft();
    SysOptDlg dialog(db, settings, &owner);
    QPoint ownerWhileOpen, optionsBeforeConfig, optionsWhileConfig;
    onNextModal<ConfigDlg>([&](ConfigDlg* config) {
        QApplication::processEvents();
        optionsWhileConfig = dialog.frameGeometry().topLeft();
        const QPoint configAt = config->frameGeometry().topLeft();
        // The shift is measured from the frame instead of taken as (-40, -30), as the window
        // system may place the window differently. It must not be null, or the two comparisons
        // after it would prove nothing.
        config->move(config->pos() - QPoint(40, 30));
        QApplication::processEvents();
        const QPoint moved = config->frameGeometry().topLeft() - configAt;
        EXPECT_FALSE(moved.isNull());
        EXPECT_EQ(dialog.frameGeometry().topLeft(), optionsWhileConfig + moved);
        EXPECT_EQ(owner.frameGeometry().topLeft(), ownerAt + moved);
        config->command(ConfigDlg::CancelButton);
    });
    // run() blocks until the dialog is closed, so the steps are queued beforehand and carried out
    // by its event loop; the close() at their end lets run() return.
    QTimer::singleShot(0, &dialog, [&] {
        QApplication::processEvents();
        ownerWhileOpen = owner.frameGeometry().topLeft();
        optionsBeforeConfig = dialog.frameGeometry().topLeft();
        dialog.command(SysOptDlg::ConfigButton);
        dialog.close();
    });
    dialog.run();
    EXPECT_EQ(ownerWhileOpen, ownerAt);
    EXPECT_EQ(optionsWhileConfig, optionsBeforeConfig);
}
