// The main window and gvane-cli on one data file: an import made while the window is open is
// never undone by the window's next save, the window shows it without a click, and where the
// window holds changes of the user's the question comes and each answer does what it says.

#include "FixtureLeague.h"
#include "support/TempDir.h"

#include "reports/DivisionTablesText.h"
#include "ui/fixtures/FixtureDlg.h"
#include "ui/main/DivisionTableList.h"

#include <QProcess>
#include <QPushButton>

namespace goalvane::test {
namespace {

// Two matches of two clubs the league does not know, added to the Premier Division by the import.
constexpr char kImport[] = R"({"matches": [
  {"date": "1998-05-02", "team1": "Newcomers A", "team2": "Newcomers B", "score": {"ft": [2, 1]}},
  {"date": "1998-05-09", "team1": "Newcomers B", "team2": "Newcomers A", "score": {"ft": [0, 0]}}]})";
constexpr int kPremierTeams = 12;

class MainDlgChangedFileTest : public MainDlgTest {
protected:
    MainDlgChangedFileTest() {
        writeDataFile([](DataOps& data) { buildDemoLeague(data); });
        test::writeFile(path("import.json"), kImport);
    }
    // What a nightly job does while the window is open.
    void importWithCli() {
        QProcess cli;
        cli.setWorkingDirectory(dir.path());
        cli.start(QStringLiteral(GVANE_CLI),
                  {QStringLiteral("import"), QStringLiteral("soccer.stk"), QStringLiteral("import.json"),
                   QStringLiteral("--division"), QStringLiteral("Premier Division")});
        ASSERT_TRUE(cli.waitForFinished(30000));
        ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    }
    // The Premier Division's team names in a data file.
    std::set<std::string> teamsIn(const std::string& name) {
        DataOps file(nullptr);
        EXPECT_TRUE(file.load(path(name)));
        std::set<std::string> teams;
        DivisionRecord division;
        for (std::uint32_t i = 0; file.getDivision(i, division); ++i) {
            if (textOf(division.name) != "Premier Division") continue;
            TeamRecord team;
            for (std::uint32_t t = 0; file.getTeam(t, team, division.teamsStack); ++t)
                teams.insert(std::string(textOf(team.name)));
        }
        return teams;
    }
    int rows() const { return dlg->teamList()->count(); }
    // What "gvane-cli tables" prints of the data file, and of the window's database.
    std::string cliTables() {
        QProcess cli;
        cli.setWorkingDirectory(dir.path());
        cli.start(QStringLiteral(GVANE_CLI), {QStringLiteral("tables"), QStringLiteral("soccer.stk")});
        EXPECT_TRUE(cli.waitForFinished(30000));
        return unixLines(cli.readAllStandardOutput().toStdString());
    }
    std::string windowTables() { return unixLines(divisionTablesText(*db, 1, 999)); }
    static std::string unixLines(std::string text) {
        std::erase(text, '\r');
        return text;
    }
    // A goal added to the first result of the first Saturday in the fixtures dialog; during it, the
    // nightly import; then "Return". Every question about the changed file gets answer.
    int enterResultUnderAnImport(const QString& answer) {
        int questions = 0;
        onNextModal<CalendarDlg>([&](CalendarDlg* calendar) {
            pickInCalendar(*calendar, packDate(1997, 8, 16));
            onNextModal<FixtureDlg>([&](FixtureDlg* fixtures) {
                QWidget* viewport = fixtures->fixtureList()->viewport();
                const QRect row = fixtures->fixtureList()->visualItemRect(fixtures->fixtureList()->item(0));
                QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(row.left() + 234, row.top() + 8));
                importWithCli();
                fixtures->command(FixtureDlg::ReturnButton);
            });
        });
        auto* answering = new QTimer(dlg.get());
        QObject::connect(answering, &QTimer::timeout, [&questions, answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box->objectName() != QStringLiteral("ChangedFileQuestion")) return;
            ++questions;
            for (QAbstractButton* button : box->buttons())
                if (button->text() == answer) button->click();
        });
        answering->start(10);
        button(MainDlg::FixturesButton)->click();
        EXPECT_TRUE(waitUntil([&] { return questions > 0 && !QApplication::activeModalWidget(); }));
        // What the question and its answer queued has run too.
        QCoreApplication::processEvents();
        EXPECT_TRUE(waitUntil([&] { return !QApplication::activeModalWidget(); }));
        answering->stop();
        delete answering;
        return questions;
    }
    // A change of the user's, made as the team dialog makes it.
    void renameFirstTeam() {
        TeamRecord team;
        ASSERT_TRUE(db->getTeam(0, team));
        setText(team.name, "Renamed Town");
        ASSERT_TRUE(db->saveTeam(team));
    }
};

TEST_F(MainDlgChangedFileTest, AnImportWhileTheWindowIsOpenIsKeptAndShownWithoutAClick) {
    MainDlg& window = open();
    ASSERT_EQ(rows(), kPremierTeams);
    importWithCli();
    // A click on a team row and a refresh at once, before the window has seen the new file.
    window.rowPicked(3);
    window.refresh();
    EXPECT_EQ(teamsIn("soccer.stk").count("Newcomers A"), 1u);

    EXPECT_TRUE(waitUntil([this] { return rows() == kPremierTeams + 2; }));
    EXPECT_TRUE(text(MainDlg::DiagnosticLine).contains(QStringLiteral("changed by another program")));
    saveScreenshot(window, QStringLiteral("maindlg_import_shown"));
    window.refresh();
    window.command(MainDlg::ExitButton);
    EXPECT_EQ(teamsIn("soccer.stk").size(), std::size_t(kPremierTeams + 2));
}

// Each answer is scripted; "Save As..." is also given as the user gives it, in the question's box
// and the file dialog.
TEST_F(MainDlgChangedFileTest, TheUsersChangesOverAnImportAskAndEachAnswerDoesWhatItSays) {
    using Answer = DataFileQuestions::ChangedFileAnswer;
    const struct {
        const char* button;
        Answer answer;
        bool inTheBoxes;    // answered in the message box and the file dialog
        bool importOnDisk;  // in soccer.stk afterwards
        bool renamedOnDisk; // the user's change in soccer.stk
        bool renamedInCopy; // ... in copy.stk
        int rowsShown;
    } cases[] = {
        {"Reload", Answer::Reload, false, true, false, false, kPremierTeams + 2},
        {"Replace", Answer::Replace, false, false, true, false, kPremierTeams},
        {"Save As...", Answer::SaveCopy, false, true, false, true, kPremierTeams},
        {"Save As...", Answer::SaveCopy, true, true, false, true, kPremierTeams},
        {"Later", Answer::Later, false, true, false, false, kPremierTeams},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.inTheBoxes ? " in the boxes" : ""));
        writeDataFile([](DataOps& data) { buildDemoLeague(data); });
        std::filesystem::remove(path("copy.stk"));
        settings->writeString("Files", "LastDataFile", path("soccer.stk"));
        MainDlg& window = open();
        renameFirstTeam();
        importWithCli();

        QString question;
        questions = ScriptedQuestions();
        questions.showUnscriptedOn(&window);
        if (c.inTheBoxes) {
            onNextModal<QMessageBox>([&](QMessageBox* box) {
                question = box->text();
                if (c.button == std::string("Save As...")) chooseInNextFileDialog(path("copy.stk"));
                for (QAbstractButton* button : box->buttons())
                    if (button->text() == QString::fromLatin1(c.button)) button->click();
            });
        } else {
            questions.onChangedFile = [&](const QString& text, bool) {
                question = text;
                return c.answer;
            };
            questions.onCopyName = [this] { return QString::fromStdString(path("copy.stk")); };
        }
        window.refresh();
        ASSERT_TRUE(waitUntil([&] { return !question.isEmpty() && !QApplication::activeModalWidget(); }));
        EXPECT_TRUE(question.contains(QStringLiteral("changed by another program"))) << question.toStdString();
        waitUntil([&] { return rows() == c.rowsShown; }); // the window shows what the answer chose

        const std::set<std::string> onDisk = teamsIn("soccer.stk");
        EXPECT_EQ(onDisk.count("Newcomers A") == 1, c.importOnDisk);
        EXPECT_EQ(onDisk.count("Renamed Town") == 1, c.renamedOnDisk);
        EXPECT_EQ(std::filesystem::exists(path("copy.stk")) && teamsIn("copy.stk").count("Renamed Town") == 1,
                  c.renamedInCopy);
        EXPECT_EQ(rows(), c.rowsShown);
        if (c.button == std::string("Save As...")) {
            EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral("(COPY.STK)")));
        }
        if (c.button == std::string("Later")) {
            // Not asked again until the user changes more; nothing replaces the file meanwhile.
            EXPECT_FALSE(opensModalDialog([&] { window.refresh(); }));
            EXPECT_EQ(questions.asked.size(), 1);
            EXPECT_EQ(teamsIn("soccer.stk").count("Newcomers A"), 1u);
        }
        dlg.reset();
    }
}

// The question comes while the window works out the tables of the result just entered: a reload
// then shows the file as a fresh start on it would, not its figures added on top again.
TEST_F(MainDlgChangedFileTest, AReloadAfterEnteringAResultShowsTheTablesOfAFreshStart) {
    open();
    EXPECT_EQ(enterResultUnderAnImport(QStringLiteral("Reload")), 1);
    EXPECT_TRUE(waitUntil([this] { return rows() == kPremierTeams + 2; }));
    dlg->refresh();
    EXPECT_EQ(windowTables(), cliTables());
    // And the file holds no doubled figures for the next start.
    dlg.reset();
    open();
    EXPECT_EQ(windowTables(), cliTables());
}

// "Later" is one answer to one change on disk, and the status line says what is so.
TEST_F(MainDlgChangedFileTest, LaterIsAskedOnceAndTheStatusLineSaysNothingWasSaved) {
    MainDlg& window = open();
    EXPECT_EQ(enterResultUnderAnImport(QStringLiteral("Later")), 1);
    window.refresh();
    EXPECT_FALSE(opensModalDialog([&] { window.refresh(); }));
    const QString status = text(MainDlg::DiagnosticLine);
    EXPECT_FALSE(status.contains(QStringLiteral("loaded again"))) << status.toStdString();
    EXPECT_TRUE(status.contains(QStringLiteral("not saved"))) << status.toStdString();
    EXPECT_EQ(teamsIn("soccer.stk").count("Newcomers A"), 1u);
}

} // namespace
} // namespace goalvane::test
