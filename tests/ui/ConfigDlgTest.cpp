// The table configuration dialog: pages of the working copy, statistic titles, and configuration
// files loaded and saved through the Load/Save dialog.

#include "MainDlgFixture.h"
#include "support/TempDir.h"

#include "base/AtomicFile.h"
#include "ui/define/FileDlg.h"
#include "ui/main/ConfigDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QRadioButton>

#include <filesystem>

using namespace goalvane;
using namespace goalvane::test;

namespace {

// The view points into config itself, so config must outlive it. A configuration file is exactly
// these bytes, which is why the tests can compare the two directly.
std::string_view bytesOf(const MainTableConfig& config) {
    return {reinterpret_cast<const char*>(&config), sizeof config};
}

// Keeps the record the dialog is opened with, a temporary folder and an ini file there. The dialog
// edits a working copy, so config stays the reference for "unchanged" throughout a test.
class ConfigDlgTest : public ::testing::Test {
protected:
    ConfigDlgTest() : settings(path("gvane32.ini")) {
        setText(config.legend1[0], "Page One");
        setText(config.titles[0][0], "Pts");
        // The value is the index in the statistics list, where 2 is "Team Points". In sides, 1
        // stands for the home box and 2 for the away box, so 3 ticks both.
        config.statistics[0][0] = 2;
        config.sides[0][0] = 3;
        setText(config.statusNames[0], "Not Played");
        for (int k = 0; k < 5; ++k)
            setText(config.resultIndicators[k], std::string(1, kDefaultResultIndicators[k]));
        // Expected to come through an accepted dialog unchanged, although the tests set no control
        // for it.
        config.couponSize = 58;
    }

    std::string path(const std::string& name) const {
        return dir.filePath(QString::fromStdString(name)).toStdString();
    }

    // A second call destroys the previous dialog, so a reference returned earlier must not be used
    // after it. With ask set, loading and overwriting have to be confirmed first.
    ConfigDlg& open(bool ask = false) {
        dlg = std::make_unique<ConfigDlg>(config, settings, ask, nullptr);
        dlg->show();
        return *dlg;
    }
    QLineEdit* edit(int id) { return controlOf<QLineEdit>(*dlg, id); }
    // The lists have consecutive ids, one per column, so column 2 is FirstStatistic + 2.
    QComboBox* list(int column) { return controlOf<QComboBox>(*dlg, ConfigDlg::FirstStatistic + column); }

    // "File", then "Load" or "Save" under name in the Load/Save dialog.
    void file(int button, const std::string& name) {
        // Two dialogs open one inside the other. The handler for the file chooser is queued from
        // within the FileDlg handler, just before the command that opens the chooser, so that it
        // meets the right dialog. The whole exchange is over when the outer command returns.
        onNextModal<FileDlg>([button, name](FileDlg* files) {
            onNextModal<QFileDialog>(
                [name](QFileDialog* chooser) { chooseFile(chooser, QString::fromStdString(name)); });
            files->command(button);
        });
        dlg->command(ConfigDlg::FileButton);
    }

    // The order of the members matters: path() needs dir while settings is being constructed, and
    // dlg comes last so that it is destroyed before the settings and config it was given.
    QTemporaryDir dir;
    SettingsFile settings;
    MainTableConfig config{};
    std::unique_ptr<ConfigDlg> dlg;
};

} // namespace

TEST_F(ConfigDlgTest, ShowsThePageAndEveryStatisticByItsLongName) {
    ConfigDlg& dialog = open();
    EXPECT_TRUE(controlOf<QRadioButton>(dialog, ConfigDlg::FirstPageRadio)->isChecked());
    EXPECT_EQ(edit(ConfigDlg::Legend1Edit)->text(), QStringLiteral("Page One"));
    EXPECT_EQ(edit(ConfigDlg::FirstTitle)->text(), QStringLiteral("Pts"));
    EXPECT_TRUE(controlOf<QCheckBox>(dialog, ConfigDlg::FirstHomeBox)->isChecked());
    EXPECT_TRUE(controlOf<QCheckBox>(dialog, ConfigDlg::FirstAwayBox)->isChecked());
    EXPECT_EQ(edit(ConfigDlg::FirstStatus)->text(), QStringLiteral("Not Played"));
    EXPECT_EQ(edit(ConfigDlg::DrawXXIndicator)->text(), QStringLiteral("X"));
    // The position in the list is the stored statistic number: 0 is the blank entry, 2 is "Team
    // Points" and 43 the position change over nine weeks.
    ASSERT_EQ(list(0)->count(), ConfigDlg::kStatistics);
    EXPECT_EQ(list(0)->currentText(), QStringLiteral("Team Points"));
    EXPECT_EQ(list(0)->itemText(0), QStringLiteral("  < blank >"));
    EXPECT_EQ(list(5)->itemText(43), QStringLiteral("Position Change (wk-9)"));
}

TEST_F(ConfigDlgTest, AStatisticChosenTitlesItsColumnAndPagesKeepTheirEdits) {
    ConfigDlg& dialog = open();
    edit(ConfigDlg::Legend2Edit)->setText(QStringLiteral("Home and Away"));
    // Takes the away bit out of the 3 set by the fixture, leaving the 1 expected for page 0 below.
    controlOf<QCheckBox>(dialog, ConfigDlg::FirstAwayBox)->click();

    controlOf<QRadioButton>(dialog, ConfigDlg::FirstPageRadio + 1)->click();
    EXPECT_EQ(dialog.page(), 1);
    EXPECT_EQ(edit(ConfigDlg::Legend2Edit)->text(), QString());
    list(2)->setCurrentIndex(11);
    // setCurrentIndex() does not emit activated(), which Qt sends only for a choice by the user,
    // so the test emits it to have the column title filled in.
    Q_EMIT list(2)->activated(11);
    EXPECT_EQ(edit(ConfigDlg::FirstTitle + 2)->text(), QStringLiteral("For"));
    controlOf<QCheckBox>(dialog, ConfigDlg::FirstHomeBox + 2)->click();
    saveScreenshot(dialog, QStringLiteral("configdlg_page2"));

    // Changes the page by command instead of a radio click; both ways must store the page being
    // left and show the new one.
    dialog.command(ConfigDlg::FirstPageRadio);
    EXPECT_EQ(edit(ConfigDlg::Legend2Edit)->text(), QStringLiteral("Home and Away"));
    EXPECT_FALSE(controlOf<QCheckBox>(dialog, ConfigDlg::FirstAwayBox)->isChecked());
    // Back to the second page, so the accepted record reports currentPage 1 and carries the edits
    // of both pages. The arrays are indexed by page, then column.
    dialog.command(ConfigDlg::FirstPageRadio + 1);
    dialog.command(ConfigDlg::AcceptButton);
    EXPECT_EQ(dialog.result(), 1);
    const MainTableConfig& result = dialog.config();
    EXPECT_EQ(int(result.currentPage), 1);
    EXPECT_EQ(int(result.statistics[1][2]), 11);
    EXPECT_EQ(textOf(result.titles[1][2]), "For");
    EXPECT_EQ(int(result.sides[1][2]), 1);
    EXPECT_EQ(int(result.sides[0][0]), 1);
    EXPECT_EQ(textOf(result.legend2[0]), "Home and Away");
    EXPECT_EQ(int(result.couponSize), 58);
}

TEST_F(ConfigDlgTest, CancelEndsWithTheCancelResult) {
    ConfigDlg& dialog = open();
    edit(ConfigDlg::Legend1Edit)->setText(QStringLiteral("Changed"));
    // Changing the page moves the edit into the working copy, so the test shows that cancelling
    // discards stored edits as well as text still in a control.
    dialog.command(ConfigDlg::FirstPageRadio + 3);
    dialog.command(ConfigDlg::CancelButton);
    EXPECT_EQ(dialog.result(), 2);
    EXPECT_EQ(textOf(config.legend1[0]), "Page One");
}

TEST_F(ConfigDlgTest, SavesExactlyTheWorkingCopyUnderTheNameWithCfgAndLoadsItBack) {
    ConfigDlg& dialog = open();
    dialog.command(ConfigDlg::FirstPageRadio + 4);
    edit(ConfigDlg::Legend1Edit)->setText(QStringLiteral("Fifth"));
    edit(ConfigDlg::HomeWinIndicator)->setText(QStringLiteral("W"));
    file(FileDlg::SaveButton, path("league"));
    const std::string saved = path("league.CFG");
    ASSERT_TRUE(std::filesystem::exists(saved));
    EXPECT_EQ(std::filesystem::file_size(saved), 1232u);
    EXPECT_EQ(settings.readString("Files", "LastConfigFile", ""), saved);
    MainTableConfig written;
    std::memcpy(&written, test::readFile(saved).data(), sizeof written);
    EXPECT_EQ(int(written.currentPage), 4);
    EXPECT_EQ(textOf(written.legend1[4]), "Fifth");
    EXPECT_EQ(textOf(written.resultIndicators[0]), "W");
    EXPECT_EQ(textOf(written.legend1[0]), "Page One");

    // A fresh dialog on page 1 loads it and shows page 5, indicators included.
    open();
    file(FileDlg::LoadButton, saved);
    EXPECT_EQ(dlg->page(), 4);
    EXPECT_TRUE(controlOf<QRadioButton>(*dlg, ConfigDlg::FirstPageRadio + 4)->isChecked());
    EXPECT_EQ(edit(ConfigDlg::Legend1Edit)->text(), QStringLiteral("Fifth"));
    EXPECT_EQ(edit(ConfigDlg::HomeWinIndicator)->text(), QStringLiteral("W"));
    dlg->command(ConfigDlg::AcceptButton);
    EXPECT_EQ(test::readFile(saved), std::string(bytesOf(dlg->config())));
}

TEST_F(ConfigDlgTest, AShortOrMissingFileLeavesTheWorkingCopy) {
    const std::string shortFile = path("SHORT.CFG");
    MainTableConfig other{};
    setText(other.legend1[0], "Other");
    // One byte less than the full 1232. If the dialog took over a partial record, "Other" would
    // appear as the legend.
    ASSERT_TRUE(replaceFileContent(shortFile, bytesOf(other).substr(0, 1231)));
    ConfigDlg& dialog = open();
    file(FileDlg::LoadButton, shortFile);
    EXPECT_EQ(edit(ConfigDlg::Legend1Edit)->text(), QStringLiteral("Page One"));
    file(FileDlg::LoadButton, path("MISSING.CFG"));
    dialog.command(ConfigDlg::AcceptButton);
    // Compares the whole record, so traces of either failed load would show in fields without a
    // check of their own.
    EXPECT_EQ(std::string(bytesOf(dialog.config())), std::string(bytesOf(config)));
}

TEST_F(ConfigDlgTest, ANameBeyondAsciiIsSavedLoadedAndProposedAsItStands) {
    // The message box shows cp1252 text, so it alone loses a character that cp1252 lacks.
    const struct {
        std::string base;
        const char* shownBase;
    } cases[] = {{"Résultats", "Résultats"}, {"Ωmega", "?mega"}};
    for (const auto& c : cases) {
        const std::string saved = path(c.base + ".CFG");
        // No earlier name proposed: the file dialog would select it once it has listed its folder.
        settings.writeString("Files", "LastConfigFile", "");
        test::writeFile(saved, "an older configuration"); // there, so that saving asks
        ConfigDlg& dialog = open(true);
        QString shown;
        answerNextMessage(QMessageBox::Yes, &shown);
        file(FileDlg::SaveButton, path(c.base));
        EXPECT_EQ(test::readFile(saved), std::string(bytesOf(config))) << c.base;
        EXPECT_EQ(settings.readString("Files", "LastConfigFile", ""), saved);
        EXPECT_EQ(shown, QStringLiteral("Confirm (#1002)|This will OVERWRITE existing file! Confirm save "
                                        "configuration information to file %1?")
                             .arg(QString::fromStdString(path(c.shownBase + std::string(".CFG")))));

        edit(ConfigDlg::Legend1Edit)->setText(QStringLiteral("Typed"));
        QString proposed;
        onNextModal<FileDlg>([&](FileDlg* files) {
            proposed = files->fileName();
            answerNextMessage(QMessageBox::Yes);
            onNextModal<QFileDialog>([&](QFileDialog* chooser) { chooseFile(chooser, proposed); });
            files->command(FileDlg::LoadButton);
        });
        dialog.command(ConfigDlg::FileButton);
        EXPECT_EQ(proposed, QString::fromStdString(saved));
        EXPECT_EQ(edit(ConfigDlg::Legend1Edit)->text(), QStringLiteral("Page One")) << c.base;
    }
}

TEST_F(ConfigDlgTest, WithConfirmationOnLoadAndSaveAskFirst) {
    const std::string name = path("ASKED.CFG");
    open(true);
    QString shown;
    // A new name overwrites nothing: saved without a question (the answer waits for the next one).
    answerNextMessage(QMessageBox::No, &shown);
    file(FileDlg::SaveButton, name);
    EXPECT_EQ(shown, QString());
    EXPECT_EQ(std::filesystem::file_size(name), 1232u);
    const std::string first = test::readFile(name);

    edit(ConfigDlg::Legend1Edit)->setText(QStringLiteral("Changed"));
    file(FileDlg::SaveButton, name);
    EXPECT_EQ(shown,
              QStringLiteral("Confirm (#1002)|This will OVERWRITE existing file! Confirm save configuration "
                             "information to file %1?")
                  .arg(QString::fromStdString(name)));
    EXPECT_EQ(test::readFile(name), first); // answered No
    edit(ConfigDlg::Legend1Edit)->setText(QStringLiteral("Page One"));
    answerNextMessage(QMessageBox::Yes);
    file(FileDlg::SaveButton, name);
    EXPECT_EQ(std::filesystem::file_size(name), 1232u);

    edit(ConfigDlg::Legend1Edit)->setText(QStringLiteral("Typed"));
    answerNextMessage(QMessageBox::No, &shown);
    file(FileDlg::LoadButton, name);
    EXPECT_EQ(shown, QStringLiteral("Confirm (#1003)|This will OVERWRITE existing information! Confirm load "
                                    "configuration information from file %1?")
                         .arg(QString::fromStdString(name)));
    EXPECT_EQ(edit(ConfigDlg::Legend1Edit)->text(), QStringLiteral("Typed"));
    answerNextMessage(QMessageBox::Yes);
    file(FileDlg::LoadButton, name);
    EXPECT_EQ(edit(ConfigDlg::Legend1Edit)->text(), QStringLiteral("Page One"));
}
