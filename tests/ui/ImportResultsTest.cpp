// A results file imported from the fixtures dialog's import: the file chooser offers the type,
// and the division of new teams is asked once.

#include "FixtureLeague.h"
#include "support/TempDir.h"

#include "base/SettingsFile.h"
#include "ui/exchange/ImportDlg.h"
#include "ui/exchange/ImportRes.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

using namespace goalvane;
using namespace goalvane::test;

namespace {

class ImportResultsTest : public ::testing::Test {
protected:
    ImportResultsTest()
        : previous(QDir::currentPath()), settings(path("gvane32.ini")), league(buildFixtureLeague(db)) {
        QDir::setCurrent(dir.path());
        settings.writeInt("Import", "Flags", ImportAllDates);
        test::writeFile(path("E1.csv"), "Div,Date,HomeTeam,AwayTeam,FTHG,FTAG,FTR,AvgH,AvgD,AvgA\r\n"
                             "E1,16/08/97,Ashford Town,Rushden Diamonds,3,1,H,2.0,3.5,4.0\r\n");
    }
    ~ImportResultsTest() override { QDir::setCurrent(previous); }

    std::string path(const std::string& name) const { return dir.path().toStdString() + "/" + name; }

    // Runs the import dialog on E1.csv, chosen in the file chooser, and answers the division
    // question with answer ("" cancels it).
    bool importWithAnswer(const QString& answer, QStringList* offered, QStringList* filters) {
        // Each handler is set up before the step that opens its dialog, and they nest: import
        // dialog, file chooser, division question, summary. The captures are copies because the
        // handlers run later; offered and filters are copied as pointers and must stay valid until
        // runImport returns.
        onNextModal<ImportDlg>([=, this](ImportDlg* dialog) {
            onNextModal<QFileDialog>([=, this](QFileDialog* files) {
                *filters = files->nameFilters();
                chooseFile(files, QString::fromStdString(path("E1.csv")));
                onNextModal<QInputDialog>([=](QInputDialog* chooser) {
                    *offered = chooser->comboBoxItems();
                    saveScreenshot(*chooser, QStringLiteral("import-new-team-division"));
                    if (answer.isEmpty()) {
                        // A cancelled import shows no summary, so no handler for one is set up.
                        chooser->reject();
                        return;
                    }
                    auto* combo = chooser->findChild<QComboBox*>();
                    // The answer must match an item exactly; findText gives -1 otherwise, and the
                    // box would be left with no selection.
                    combo->setCurrentIndex(combo->findText(answer));
                    onNextModal<ImportRes>([](ImportRes* summary) { summary->command(ImportRes::OkayButton); });
                    chooser->accept();
                });
                dialog->command(ImportDlg::ImportButton);
            });
            dialog->command(ImportDlg::FileButton);
        });
        return runImport(db, settings, nullptr);
    }

    QTemporaryDir dir;
    QString previous;
    SettingsFile settings;
    DataOps db;
    FixtureLeague league;
};

TEST_F(ImportResultsTest, TheChooserOffersResultsFilesAndTheNewTeamsGoToTheDivisionChosen) {
    QStringList offered, filters;
    EXPECT_TRUE(importWithAnswer(QStringLiteral("First Division"), &offered, &filters));
    EXPECT_TRUE(filters.contains(QStringLiteral("Football-Data Results (*.csv)")));
    EXPECT_TRUE(filters.contains(QStringLiteral("Openfootball Results (*.json)")));
    EXPECT_EQ(offered, (QStringList{QStringLiteral("none"), QStringLiteral("Premier Division"),
                                    QStringLiteral("First Division")}));
    ASSERT_EQ(db.fixtureCount(kMatchDay), 1u);
    const FixtureRecord fixture = fixtureAt(db, kMatchDay, 0);
    EXPECT_EQ(+fixture.homeTeam, league.teams[0]);
    TeamRecord made;
    ASSERT_TRUE(db.findTeam(fixture.awayTeam, made));
    EXPECT_EQ(textOf(made.name), "Rushden Diamonds");
    EXPECT_EQ(+made.divisionId, +league.first.id);
    // The row's odds are kept for the fixture, the margin taken out.
    const MarketOdds* odds = findOdds(db.odds(), db.currentLeague(), kMatchDay, fixture.homeTeam, fixture.awayTeam);
    ASSERT_NE(odds, nullptr);
    EXPECT_NEAR(odds->home + odds->draw + odds->away, 1.0, 1e-12);
    EXPECT_NEAR(odds->home, 0.5 / (0.5 + 1 / 3.5 + 0.25), 1e-12);
}

TEST_F(ImportResultsTest, NoneRejectsTheMatchesOfUnknownTeamsAndCancelImportsNothing) {
    QStringList offered, filters;
    EXPECT_FALSE(importWithAnswer(QString(), &offered, &filters));
    EXPECT_EQ(db.fixtureCount(kMatchDay), 0u);
    EXPECT_TRUE(importWithAnswer(QStringLiteral("none"), &offered, &filters));
    EXPECT_EQ(db.fixtureCount(kMatchDay), 0u);
    EXPECT_NE(test::readFile(path("IMPORT.ERR")).find("no team is named \"Rushden Diamonds\""), std::string::npos);
}

// The window says what the command line says: a file that is no results or exchange file is
// refused with its reason, and the names that had to be transliterated are listed.
TEST_F(ImportResultsTest, TheWindowRefusesWhatIsNoResultsFileAndListsTransliteratedNames) {
    test::writeFile(path("players.csv"), "Name,Club,Position,Goals\nKane,Bayern,FW,36\n");
    settings.writeString("Files", "AutoImportFile", path("players.csv"));
    QString message;
    onNextModal<QMessageBox>([&](QMessageBox* box) {
        message = box->windowTitle() + QLatin1Char('|') + box->text();
        box->accept();
    });
    EXPECT_FALSE(runImport(db, settings, nullptr));
    EXPECT_EQ(message, QString::fromStdString("Error (#3017)|Nothing was imported from " + path("players.csv") +
                                              ": its columns are not those of a results layout the import "
                                              "knows: it needs columns for the date, home, away, home-goals and "
                                              "away-goals (or one score column), which gvane-cli import --column "
                                              "ROLE=NAME names; its columns are Name, Club, Position, Goals."));

    test::writeFile(path("tr.json"), R"([{"date": "1997-08-16", "team1": "Beşiktaş", "team2": "Ashford Town", "score": {"ft": [2, 0]}}])");
    settings.writeString("Files", "AutoImportFile", path("tr.json"));
    QString notes;
    bool viewErrors = false;
    onNextModal<QInputDialog>([](QInputDialog* chooser) {
        auto* combo = chooser->findChild<QComboBox*>();
        combo->setCurrentIndex(combo->findText(QStringLiteral("First Division")));
        chooser->accept();
    });
    onNextModal<ImportRes>([&](ImportRes* summary) {
        notes = summary->findChild<QLabel*>(QStringLiteral("notes"))->text();
        viewErrors = summary->findChild<QPushButton*>(QStringLiteral("c102"))->isEnabled();
        saveScreenshot(*summary, QStringLiteral("import-summary-notes"));
        summary->command(ImportRes::OkayButton);
    });
    EXPECT_TRUE(runImport(db, settings, nullptr));
    EXPECT_EQ(notes, QStringLiteral("the name \"Beşiktaş\" is imported as \"Besiktas\""));
    EXPECT_TRUE(viewErrors);
}

TEST_F(ImportResultsTest, TheSummarySaysSoWhenMostLinesWereRejected) {
    test::writeFile(path("US.csv"), "Div,Date,HomeTeam,AwayTeam,FTHG,FTAG\n"
                         "E1,08/16/1997,Ashford Town,Rushden Diamonds,3,1\n"
                         "E1,08/16/1997,,Rushden Diamonds,3,1\n"
                         "E1,08/17/1997,,Rushden Diamonds,3,1\n");
    settings.writeString("Files", "AutoImportFile", path("US.csv"));
    QString notes;
    onNextModal<QInputDialog>([&](QInputDialog* chooser) {
        auto* combo = chooser->findChild<QComboBox*>();
        combo->setCurrentIndex(combo->findText(QStringLiteral("First Division")));
        onNextModal<ImportRes>([&](ImportRes* summary) {
            notes = summary->findChild<QLabel*>(QStringLiteral("notes"))->text();
            summary->command(ImportRes::OkayButton);
        });
        chooser->accept();
    });
    EXPECT_TRUE(runImport(db, settings, nullptr));
    EXPECT_EQ(notes, QStringLiteral("the import failed: more than half of its lines were rejected (2 of 3)\n"
                                    "the dates of its Date column are read as mm/dd/yyyy (US order), as some of "
                                    "them can be read no other way"));
}

} // namespace
