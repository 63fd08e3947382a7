// The export and import dialogs over the exchange flows: their choices, the team-name
// replacements, the import summary and the imports and exports the fixtures dialog starts.

#include "AccessibleTree.h"
#include "FixtureLeague.h"
#include "support/TempDir.h"

#include "base/SettingsFile.h"
#include "league/Statistics.h"
#include "store/Clock.h"
#include "store/DateClass.h"
#include "ui/exchange/ExchangeDlg.h"
#include "ui/exchange/ExportDlg.h"
#include "ui/exchange/ImportDlg.h"
#include "ui/exchange/ImportRes.h"
#include "ui/widgets/OwnerDrawList.h"
#include "ui/widgets/TextFileViewer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

using namespace goalvane;
using namespace goalvane::test;

namespace {

// A click on a check box's tick.
void tick(QWidget& window, int id) {
    // The click lands 8 pixels from the left edge at half height, on the tick itself. The default
    // spot, the widget's centre, can lie to the right of a short label, where a check box ignores
    // the click.
    QWidget* box = controlOf(window, id);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

// Reads labels and buttons, check boxes among them. For another kind of widget it gives a null
// string, which Qt compares equal to an empty one, so an expectation of blank text means something
// only for a label or a button.
QString text(QWidget& window, int id) {
    QWidget* widget = controlOf(window, id);
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
    return {};
}

// The files the flows write beside the program (IMPORT.ERR, the default export file) land in the
// test's folder: it is the current directory while the test runs.
class ExchangeTest : public ::testing::Test {
protected:
    ExchangeTest()
        : previous(QDir::currentPath()), settings(path("gvane32.ini")), league(buildFixtureLeague(db)) {
        QDir::setCurrent(dir.path());
    }
    // The body runs before the members are destroyed, so the current directory is moved back
    // before dir removes its folder.
    ~ExchangeTest() override { QDir::setCurrent(previous); }

    std::string path(const std::string& name) const { return dir.path().toStdString() + "/" + name; }

    // The replacements in the order the database keeps them, each as "name=team". Indexes run from
    // 0 until getAlias returns false, so an empty table gives an empty list.
    std::vector<std::string> replacements() {
        std::vector<std::string> out;
        TeamAliasRecord alias;
        for (std::uint32_t i = 0; db.getAlias(i, alias); ++i)
            out.push_back(std::string(textOf(alias.replaceName)) + "=" + std::string(textOf(alias.withName)));
        return out;
    }

    // Members are initialised in this order, and the constructor needs it: path() reads dir to
    // name the settings file, previous must be taken before the directory changes, and db must
    // exist before the league is built in it.
    QTemporaryDir dir;
    QString previous;
    SettingsFile settings;
    DataOps db;
    FixtureLeague league;
};

// Answers the next replacement dialog with a name and a team.
void answerReplacement(const QString& replace, const QString& with) {
    // Call this before the command that opens the dialog, since the opening call waits until the
    // dialog is closed. The names are copied into the handler because it runs after this function
    // has returned. The team must be spelt as in the list: findText gives -1 for an unknown one,
    // and that clears the choice.
    onNextModal<ExchangeDlg>([replace, with](ExchangeDlg* dialog) {
        controlOf<QLineEdit>(*dialog, ExchangeDlg::ReplaceEdit)->setText(replace);
        auto* teams = controlOf<QComboBox>(*dialog, ExchangeDlg::WithCombo);
        teams->setCurrentIndex(teams->findText(with));
        dialog->command(ExchangeDlg::AcceptButton);
    });
}

} // namespace

TEST_F(ExchangeTest, ExportDialogShowsTheChoicesAndEnablesTheFileButtons) {
    ExportParameters parameters;
    parameters.exportFile = "19970816.LGX";
    parameters.flags = ExportCalcValues;
    {
        // No range stored and no statistics window: today.
        const FixedClock clock(FixedClock::localNoon(2025, 3, 1));
        ExportDlg first(db, parameters, nullptr);
        first.initialise();
        EXPECT_EQ(text(first, ExportDlg::StartDate), QStringLiteral("Sat 01 Mar 2025"));
        EXPECT_EQ(text(first, ExportDlg::EndDate), QStringLiteral("Sat 01 Mar 2025"));
    }
    // No range stored: the league's statistics window, the season its tables show.
    const PackedDate lastDay = DateClass::addDays(kMatchDay, 35);
    setStatisticsWindow(db, kMatchDay, lastDay);
    ExportDlg dialog(db, parameters, nullptr);
    dialog.initialise();
    dialog.show();
    EXPECT_EQ(text(dialog, ExportDlg::StartDate), QString::fromStdString(DateClass::longText(kMatchDay)));
    EXPECT_EQ(text(dialog, ExportDlg::EndDate), QString::fromStdString(DateClass::longText(lastDay)));
    EXPECT_EQ(text(dialog, ExportDlg::FileButton), QStringLiteral("19970816.LGX"));
    EXPECT_EQ(text(dialog, ExportDlg::ModeText), QStringLiteral("DOS mode is ON!"));
    EXPECT_TRUE(controlOf<QCheckBox>(dialog, 401)->isChecked());
    EXPECT_TRUE(controlOf(dialog, ExportDlg::FileButton)->isEnabled());
    EXPECT_FALSE(controlOf(dialog, ExportDlg::HeaderButton)->isEnabled());

    tick(dialog, 404); // to the clipboard
    EXPECT_FALSE(controlOf(dialog, ExportDlg::FileButton)->isEnabled());
    dialog.command(406); // with a header
    EXPECT_TRUE(controlOf(dialog, ExportDlg::HeaderButton)->isEnabled());
    EXPECT_TRUE(controlOf<QCheckBox>(dialog, 406)->isChecked());
    EXPECT_EQ(dialog.parameters().flags, ExportCalcValues | ExportToClipboard | ExportUseHeader);
    saveScreenshot(dialog, QStringLiteral("export_dialog"));
    dialog.command(ExportDlg::ExportButton);
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(dialog.parameters().start, kMatchDay);
}

TEST_F(ExchangeTest, TheExportWritesTheChosenFileAndRemembersItsChoices) {
    addFixture(db, kMatchDay, league.teams[0], league.teams[1], 1, 2, 1, true);
    FixtureRecord numbered = fixtureAt(db, kMatchDay, 0);
    numbered.couponNumber = 1;
    db.putFixture(kMatchDay, 0, numbered);
    settings.writeInt("Export", "StartDate", kMatchDay);
    settings.writeInt("Export", "EndDate", kMatchDay);
    const std::string target = path("round one.lgx");
    onNextModal<ExportDlg>([&](ExportDlg* dialog) {
        EXPECT_EQ(text(*dialog, ExportDlg::FileButton), QStringLiteral("19970816.LGX"));
        onNextModal<QFileDialog>([&, dialog](QFileDialog* files) {
            chooseFile(files, QString::fromStdString(target));
            dialog->command(ExportDlg::ExportButton);
        });
        dialog->command(ExportDlg::FileButton);
    });
    QString told;
    QTimer::singleShot(0, [&told] { answerNextMessage(QMessageBox::Ok, &told); });
    runExport(db, settings, kMatchDay, nullptr);
    EXPECT_EQ(test::readFile(target), "1997.08.16.00:Ashford Town:2:1:Bramley Athletic:1:::::1\r\n");
    EXPECT_TRUE(told.startsWith(QStringLiteral("Information (#530)|Fixtures exported to "))) << told.toStdString();
    EXPECT_TRUE(told.endsWith(QStringLiteral("round one.lgx: 1"))) << told.toStdString();
    EXPECT_EQ(settings.readString("Export", "ExportFile", ""), target);
    EXPECT_EQ(settings.readString("Export", "Separator", ""), ":");
}

// A team named before names were checked: its fixture stays out of the file, and the window says
// how many and why before it tells what was exported.
TEST_F(ExchangeTest, AFixtureWhoseNameWouldNotReadBackIsLeftOutWithTheReason) {
    TeamRecord team;
    ASSERT_TRUE(db.findTeam(league.teams[2], team));
    setText(team.name, "Alpha:Beta");
    ASSERT_TRUE(db.saveTeam(team));
    addFixture(db, kMatchDay, league.teams[0], league.teams[1], 1, 2, 1, true);
    addFixture(db, kMatchDay, league.teams[2], league.teams[3], 1, 0, 0, true);
    settings.writeInt("Export", "StartDate", kMatchDay);
    settings.writeInt("Export", "EndDate", kMatchDay);
    onNextModal<ExportDlg>([](ExportDlg* dialog) { dialog->command(ExportDlg::ExportButton); });
    QString refused, exported;
    QTimer::singleShot(0, [&] {
        onNextModal<QMessageBox>([&](QMessageBox* box) {
            refused = box->windowTitle() + QLatin1Char('|') + box->text();
            answerNextMessage(QMessageBox::Ok, &exported);
            box->button(QMessageBox::Ok)->click();
        });
    });
    runExport(db, settings, kMatchDay, nullptr);
    EXPECT_EQ(test::readFile(path("19970816.LGX")), "1997.08.16.00:Ashford Town:2:1:Bramley Athletic:1:::::0\r\n");
    EXPECT_EQ(refused, QStringLiteral("Error (#3018)|1 fixture(s) were not exported, because an exchange file cannot "
                                      "carry a name of theirs; the first: the name \"Alpha:Beta\" holds \":\", the "
                                      "separator of exchange files."));
    EXPECT_TRUE(exported.endsWith(QStringLiteral("19970816.LGX: 1"))) << exported.toStdString();
}

TEST_F(ExchangeTest, ImportDialogBlanksTheDatesForAllDatesAndTheFileForTheClipboard) {
    ImportParameters parameters;
    parameters.fileName = "*.LGX";
    parameters.end = kLastImportDate;
    const FixedClock clock(FixedClock::localNoon(2025, 3, 1));
    ImportDlg dialog(db, parameters, nullptr);
    dialog.initialise();
    dialog.show();
    EXPECT_EQ(text(dialog, ImportDlg::StartDate), QStringLiteral("Sat 01 Mar 2025"));
    EXPECT_EQ(text(dialog, ImportDlg::EndDate), QStringLiteral("Sat 01 Mar 2025"));
    EXPECT_EQ(text(dialog, ImportDlg::FileButton), QStringLiteral("*.LGX"));
    tick(dialog, 401);
    EXPECT_EQ(text(dialog, ImportDlg::StartDate), QString());
    EXPECT_FALSE(controlOf(dialog, ImportDlg::EndDate)->isEnabled());
    EXPECT_EQ(dialog.parameters().end, kLastImportDate);
    dialog.command(402);
    EXPECT_FALSE(controlOf(dialog, ImportDlg::FileButton)->isEnabled());
    EXPECT_EQ(dialog.parameters().flags, ImportAllDates | ImportFromClipboard);
    dialog.command(401);
    EXPECT_EQ(dialog.parameters().start, packDate(2025, 3, 1));
    EXPECT_EQ(dialog.parameters().end, packDate(2025, 3, 1));
}

TEST_F(ExchangeTest, ReplacementsAreAddedEditedAndDeleted) {
    ImportDlg dialog(db, ImportParameters{}, nullptr);
    dialog.initialise();
    dialog.show();
    answerReplacement(QStringLiteral("Ashford T."), QStringLiteral("Ashford Town"));
    dialog.command(ImportDlg::AddButton);
    answerReplacement(QStringLiteral("Bramley"), QStringLiteral("Bramley Athletic"));
    dialog.command(ImportDlg::AddButton);
    EXPECT_EQ(replacements(),
              (std::vector<std::string>{"Ashford T.=Ashford Town", "Bramley=Bramley Athletic"}));
    EXPECT_EQ(dialog.replacementList()->count(), 2);
    EXPECT_EQ(test::accessibleRowNames(*dialog.replacementList()),
              QStringList({QStringLiteral("Replace Ashford T. with Ashford Town"),
                           QStringLiteral("Replace Bramley with Bramley Athletic")}));
    saveScreenshot(dialog, QStringLiteral("import_dialog_replacements"));

    // A team's own name cannot stand for another team.
    QString message;
    answerReplacement(QStringLiteral("Castleton Rovers"), QStringLiteral("Dunmore United"));
    answerNextMessage(QMessageBox::Ok, &message);
    dialog.command(ImportDlg::AddButton);
    EXPECT_EQ(message, QStringLiteral("Warning (#2007)|Unable to add this item!"));
    EXPECT_EQ(replacements().size(), 2u);

    // Edit by double-click: the selected one makes way for the edited one...
    OwnerDrawList* list = dialog.replacementList();
    const QPoint second = list->visualItemRect(list->item(1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
    answerReplacement(QStringLiteral("Bramley Ath"), QStringLiteral("Bramley Athletic"));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(replacements(),
              (std::vector<std::string>{"Ashford T.=Ashford Town", "Bramley Ath=Bramley Athletic"}));
    // ... and a refused edit keeps it as it was.
    list->setCurrentRow(0);
    answerReplacement(QStringLiteral("Eastfield City"), QStringLiteral("Ashford Town"));
    answerNextMessage(QMessageBox::Ok, &message);
    dialog.command(ImportDlg::EditButton);
    EXPECT_EQ(message, QStringLiteral("Warning (#2007)|Unable to add this item!"));
    EXPECT_EQ(replacements(),
              (std::vector<std::string>{"Ashford T.=Ashford Town", "Bramley Ath=Bramley Athletic"}));

    list->setCurrentRow(0);
    dialog.command(ImportDlg::DeleteButton);
    EXPECT_EQ(replacements(), (std::vector<std::string>{"Bramley Ath=Bramley Athletic"}));
    EXPECT_EQ(list->currentRow(), 0);
}

TEST_F(ExchangeTest, AReplacementNeedsBothNames) {
    TeamAliasRecord alias{};
    setText(alias.replaceName, "Netherby");
    setText(alias.withName, "Netherby Town");
    ExchangeDlg dialog(db, alias, nullptr);
    dialog.show();
    auto* teams = controlOf<QComboBox>(dialog, ExchangeDlg::WithCombo);
    ASSERT_EQ(teams->count(), 10); // every team of the league, by name
    EXPECT_EQ(teams->itemText(0), QStringLiteral("Ashford Town"));
    EXPECT_EQ(teams->itemText(9), QStringLiteral("Queensway Star"));
    EXPECT_EQ(teams->currentText(), QStringLiteral("Netherby Town"));
    // The chosen entry carries the team's id as its data, so the team can be known without looking
    // its name up again.
    EXPECT_EQ(teams->currentData().toUInt(), league.firstTeams[0]);
    // A team's name holds at most 24 characters, and the edit takes no more than that.
    EXPECT_EQ(controlOf<QLineEdit>(dialog, ExchangeDlg::ReplaceEdit)->maxLength(), 24);

    // Three blanks are not an empty string, yet they count as no name: the dialog reports the
    // length and stays open for another try.
    controlOf<QLineEdit>(dialog, ExchangeDlg::ReplaceEdit)->setText(QStringLiteral("   "));
    QString message;
    answerNextMessage(QMessageBox::Ok, &message);
    dialog.command(ExchangeDlg::AcceptButton);
    EXPECT_EQ(message, QStringLiteral("Error (#3014)|Illegal string length!"));
    EXPECT_TRUE(dialog.isVisible());
    // The blanks at the end are dropped, so "Netherby T  " is stored as "Netherby T".
    controlOf<QLineEdit>(dialog, ExchangeDlg::ReplaceEdit)->setText(QStringLiteral("Netherby T  "));
    dialog.command(ExchangeDlg::AcceptButton);
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(textOf(dialog.alias().replaceName), "Netherby T");
}

TEST_F(ExchangeTest, TheSummaryShowsTheFiguresAndOpensTheErrorFile) {
    ImportSummary summary;
    summary.read = true;
    summary.fileName = "results.lgx";
    summary.end = kLastImportDate;
    summary.added = 3;
    ImportRes clean(summary, "IMPORT.ERR", nullptr);
    clean.show();
    EXPECT_EQ(text(clean, ImportRes::FileName), QStringLiteral("results.lgx"));
    EXPECT_EQ(text(clean, ImportRes::StartDate), QStringLiteral("???"));
    EXPECT_EQ(text(clean, ImportRes::EndDate), QStringLiteral("???"));
    EXPECT_EQ(text(clean, ImportRes::NewRecords), QStringLiteral("3"));
    EXPECT_EQ(text(clean, ImportRes::UpdatedRecords), QStringLiteral("-"));
    EXPECT_EQ(text(clean, ImportRes::ErrorsFound), QStringLiteral("-"));
    EXPECT_FALSE(controlOf(clean, ImportRes::ViewErrors)->isEnabled());

    test::writeFile(path("IMPORT.ERR"), "Bad data was identified at line 2. This data was ignored!\r\n");
    summary.start = kMatchDay;
    summary.end = kMatchDay;
    summary.updated = 1;
    summary.rejected = 1;
    ImportRes errors(summary, "IMPORT.ERR", nullptr);
    errors.show();
    EXPECT_EQ(text(errors, ImportRes::StartDate), QStringLiteral("Sat 16 Aug 1997"));
    EXPECT_EQ(text(errors, ImportRes::ErrorsFound), QStringLiteral("1"));
    saveScreenshot(errors, QStringLiteral("import_summary"));
    EXPECT_TRUE(controlOf(errors, ImportRes::ViewErrors)->isEnabled());

    // Fixtures moved and lines outside the range are told below the figures.
    summary.moved = 1;
    summary.outsideRange = 2;
    ImportRes told(summary, "IMPORT.ERR", nullptr);
    EXPECT_EQ(told.findChild<QLabel*>(QStringLiteral("notes"))->text(),
              QStringLiteral("1 unplayed fixtures moved to the date the file gives them\n"
                             "2 lines dated outside the range were passed over"));
}

TEST_F(ExchangeTest, AnExchangeFileNamedAtStartIsImportedWithoutTheDialog) {
    addFixture(db, kMatchDay, league.teams[0], league.teams[1]);
    test::writeFile(path("cup.lgx"), "FILE(CUP.STK)\r\n"
                         "1997.08.16.00:Ashford Town:2:1:Bramley Athletic:1:County Ground::::0\r\n"
                         "1997.08.16.00:Nobody:1:1:Bramley Athletic:1:::::0\r\n"
                         "1996.01.02.00:Castleton Rovers:0:3:Dunmore United:1:::::4\r\n");
    settings.writeString("Files", "AutoImportFile", path("cup.lgx"));
    QString figures;
    onNextModal<ImportRes>([&](ImportRes* summary) {
        for (const int id : {ImportRes::NewRecords, ImportRes::UpdatedRecords, ImportRes::ErrorsFound})
            figures += text(*summary, id) + QLatin1Char(' ');
        EXPECT_TRUE(controlOf(*summary, ImportRes::ViewErrors)->isEnabled());
        summary->command(ImportRes::OkayButton);
    });
    EXPECT_TRUE(runImport(db, settings, nullptr));
    EXPECT_EQ(figures, QStringLiteral("1 1 1 "));
    const FixtureRecord merged = fixtureAt(db, kMatchDay, 0);
    EXPECT_EQ(merged.status, 1);
    EXPECT_EQ(merged.homeGoals, 2);
    EXPECT_EQ(db.fixtureCount(packDate(1996, 1, 2)), 1u);
    EXPECT_EQ(settings.readString("Files", "AutoImportFile", "x"), "");
    EXPECT_EQ(settings.readString("Files", "LastImportFile", ""), path("cup.lgx"));
    EXPECT_NE(test::readFile(path("IMPORT.ERR")).find("Nobody"), std::string::npos);
}

TEST_F(ExchangeTest, TheImportDialogPicksTheFileAndItsNamesGoThroughTheReplacements) {
    TeamAliasRecord alias{};
    setText(alias.replaceName, "Ashford T.");
    setText(alias.withName, "Ashford Town");
    ASSERT_TRUE(db.saveAlias(alias));
    test::writeFile(path("week.lgx"), "SEPARATOR=59\n1997.08.16.00;Ashford T.;1;0;Eastfield City;1;;;;;2\n"
                         "1997.08.23.00;Ashford T.;5;0;Eastfield City;1;;;;;2\n");
    settings.writeInt("Import", "StartDate", kMatchDay);
    settings.writeInt("Import", "EndDate", kMatchDay);
    onNextModal<ImportDlg>([&](ImportDlg* dialog) {
        EXPECT_EQ(text(*dialog, ImportDlg::StartDate), QStringLiteral("Sat 16 Aug 1997"));
        onNextModal<QFileDialog>([&, dialog](QFileDialog* files) {
            chooseFile(files, QString::fromStdString(path("week.lgx")));
            onNextModal<ImportRes>([](ImportRes* summary) { summary->command(ImportRes::OkayButton); });
            dialog->command(ImportDlg::ImportButton);
        });
        dialog->command(ImportDlg::FileButton);
    });
    EXPECT_TRUE(runImport(db, settings, nullptr));
    ASSERT_EQ(db.fixtureCount(kMatchDay), 1u);
    EXPECT_EQ(fixtureAt(db, kMatchDay, 0).homeTeam, league.teams[0]);
    EXPECT_EQ(fixtureAt(db, kMatchDay, 0).couponNumber, 2);
    EXPECT_FALSE(db.hasMatchDay(packDate(1997, 8, 23))); // outside the range
    EXPECT_EQ(settings.readString("Import", "ImportFile", ""), path("week.lgx"));
}

// Without a league, or with a league of no division, every line would be refused: the import
// says what is missing before it asks anything or reads a line.
TEST(ImportWithoutALeague, SaysWhatIsMissingAndReadsNothing) {
    const struct {
        const char* name;
        bool league;
        const char* said;
    } cases[] = {{"no league", false, "No league is currently selected!"},
                 {"a league without divisions", true, "There are currently no divisions!"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QTemporaryDir dir;
        SettingsFile settings(dir.path().toStdString() + "/gvane32.ini");
        DataOps db;
        if (c.league) defineLeague(db, "County League");
        const std::string file = dir.path().toStdString() + "/week.lgx";
        test::writeFile(file, "1997.08.16.00:Ashford Town:2:1:Bramley Athletic:1:::::0\r\n");
        settings.writeString("Files", "AutoImportFile", file);
        QString said;
        onNextModal<QMessageBox>([&](QMessageBox* box) {
            said = box->text();
            box->accept();
        });
        EXPECT_FALSE(runImport(db, settings, nullptr));
        EXPECT_EQ(said, QString::fromLatin1(c.said));
        EXPECT_EQ(settings.readString("Files", "AutoImportFile", ""), file); // still to be imported
    }
}

// A results file naming a new team asks for its division, proposing the only one there is; one
// whose teams the league has all is imported without the question.
TEST_F(ExchangeTest, TheDivisionOfNewTeamsIsAskedOnlyForNewTeamsAndProposesASoleDivision) {
    ASSERT_TRUE(db.deleteDivision(league.first.id));
    const std::string header = "Div,Date,HomeTeam,AwayTeam,FTHG,FTAG,FTR\r\n";
    const struct {
        const char* name;
        const char* match;
        const char* proposed; // by the question, or nullptr when it is not asked
    } cases[] = {{"a new team", "E0,16/08/97,Ashford Town,Grange Rovers,2,1,H\r\n", "Premier Division"},
                 {"known teams", "E0,16/08/97,Ashford Town,Bramley Athletic,2,1,H\r\n", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::writeFile(path("season.csv"), header + c.match);
        settings.writeString("Files", "AutoImportFile", path("season.csv"));
        QString proposed;
        onNextModal<QInputDialog>([&](QInputDialog* question) {
            proposed = question->textValue();
            onNextModal<ImportRes>([](ImportRes* summary) { summary->command(ImportRes::OkayButton); });
            question->accept();
        });
        if (!c.proposed)
            onNextModal<ImportRes>([](ImportRes* summary) { summary->command(ImportRes::OkayButton); });
        EXPECT_TRUE(runImport(db, settings, nullptr));
        EXPECT_EQ(proposed, QString::fromLatin1(c.proposed ? c.proposed : ""));
    }
    EXPECT_NE(db.findTeamByName("Grange Rovers"), 0u);
}

TEST_F(ExchangeTest, ACancelledImportReadsNothing) {
    onNextModal<ImportDlg>([](ImportDlg* dialog) { dialog->command(ImportDlg::CancelButton); });
    EXPECT_FALSE(runImport(db, settings, nullptr));
    // Getting the default back shows that the setting was never written; a blank value would have
    // come back as an empty string.
    EXPECT_EQ(settings.readString("Import", "ImportFile", "unwritten"), "unwritten");
}

// "View Errors" hands the error file to the desktop's opener; with no opener installed (none on
// the search path), or one that finds no program for a text file (xdg-open without a terminal for
// the editor ends with 3), it shows the file in a read-only window of the program.
TEST_F(ExchangeTest, ViewErrorsOpensTheFileOnTheDesktopOrInAWindowOfItsOwn) {
    test::writeFile(path("IMPORT.ERR"), "Bad data was identified at line 2. This data was ignored!\r\n"
                         "1997.08.16.00:Carlton United:x:y:Dunmore Athletic:1\r\n");
    ImportSummary summary;
    summary.read = true;
    summary.rejected = 1;
    const std::string handed = path("handed");
    const std::string working = "#!/bin/sh\necho \"$1\" > '" + handed + "'\n";
    const struct {
        const char* name;
        std::string opener; // the script installed as xdg-open, or none
        bool ownWindow;
    } cases[] = {{"no opener", "", true},
                 {"a failing opener", "#!/bin/sh\nexit 3\n", true},
                 {"a working opener", working, false}}; // last: its watch for a window outlives it
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(QString::fromStdString(handed));
        const QTemporaryDir bin;
        if (!c.opener.empty()) {
            const std::string script = bin.path().toStdString() + "/xdg-open";
            test::writeFile(script, c.opener);
            QFile::setPermissions(QString::fromStdString(script), QFile::ReadOwner | QFile::ExeOwner);
        }
        ImportRes dialog(summary, "IMPORT.ERR", nullptr);
        dialog.show();
        const QByteArray searchPath = qgetenv("PATH");
        qputenv("PATH", bin.path().toLocal8Bit());
        QString shown;
        bool readOnly = false;
        onNextModal<TextFileViewer>([&](TextFileViewer* viewer) {
            shown = viewer->text();
            readOnly = viewer->findChild<QPlainTextEdit*>()->isReadOnly();
            saveScreenshot(*viewer, QStringLiteral("import_errors_viewer"));
            viewer->reject();
        });
        QTest::mouseClick(controlOf(dialog, ImportRes::ViewErrors), Qt::LeftButton);
        if (c.ownWindow) {
            EXPECT_TRUE(waitUntil([&] { return !shown.isEmpty(); }));
            EXPECT_EQ(shown, QStringLiteral("Bad data was identified at line 2. This data was ignored!\n"
                                            "1997.08.16.00:Carlton United:x:y:Dunmore Athletic:1\n"));
            EXPECT_TRUE(readOnly);
        } else {
            EXPECT_TRUE(waitUntil([&] { return !test::readFile(handed).empty(); }));
            EXPECT_EQ(test::readFile(handed), path("IMPORT.ERR") + "\n");
            // The opener has ended, and with it the choice of a window of our own.
            EXPECT_TRUE(waitUntil([] { return QCoreApplication::instance()->findChildren<QProcess*>().isEmpty(); }));
            EXPECT_EQ(shown, QString());
        }
        qputenv("PATH", searchPath);
    }
}

// Two copies open: the header's FILE() names the file this window keeps, not the one another copy
// left in the settings, so the exchange file is imported back into the right data file.
TEST_F(ExchangeTest, TheExportHeaderNamesThisWindowsDataFile) {
    addFixture(db, kMatchDay, league.teams[0], league.teams[1], 1, 2, 1, true);
    db.setDataFileName(path("mine.stk"));
    settings.writeString("Files", "LastDataFile", path("other.stk"));
    test::writeFile(path("file.hdr"), "FILE(%FileName%)\r\n");
    settings.writeString("Export", "HeaderFile", path("file.hdr"));
    settings.writeInt("Export", "Flags", ExportUseHeader);
    settings.writeInt("Export", "StartDate", kMatchDay);
    settings.writeInt("Export", "EndDate", kMatchDay);
    onNextModal<ExportDlg>([](ExportDlg* dialog) { dialog->command(ExportDlg::ExportButton); });
    QTimer::singleShot(0, [] { answerNextMessage(QMessageBox::Ok); });
    runExport(db, settings, kMatchDay, nullptr);
    EXPECT_EQ(test::readFile(path("19970816.LGX")).substr(0, 16), "FILE(mine.stk)\r\n");
}

// From the window, IMPORT.ERR and the proposed export file go beside the data file, wherever the
// program was started.
TEST_F(ExchangeTest, ImportErrorsAndTheExportGoBesideTheDataFile) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("data")));
    settings.writeString("Files", "LastDataFile", path("data/soccer.stk"));
    DataOps placed(&settings);
    buildFixtureLeague(placed);
    test::writeFile(path("cup.lgx"), "1997.08.16.00:Nobody:1:1:Bramley Athletic:1:::::0\r\n");
    settings.writeString("Files", "AutoImportFile", path("cup.lgx"));
    onNextModal<ImportRes>([](ImportRes* summary) { summary->command(ImportRes::OkayButton); });
    EXPECT_TRUE(runImport(placed, settings, nullptr));
    EXPECT_NE(test::readFile(path("data/IMPORT.ERR")).find("Nobody"), std::string::npos);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("IMPORT.ERR"))));

    QString proposed;
    onNextModal<ExportDlg>([&](ExportDlg* dialog) {
        proposed = text(*dialog, ExportDlg::FileButton);
        dialog->command(ExportDlg::CancelButton);
    });
    runExport(placed, settings, kMatchDay, nullptr);
    EXPECT_EQ(proposed, QString::fromStdString(path("data/19970816.LGX")));
}
