// The first league of the user's guide made twice: once from the command line only, once through
// the windows' dialogs (league, division, team, import, options and factor editor).
// Both give the same tables and the same records.

#include "MainDlgFixture.h"
#include "support/TempDir.h"

#include "base/Progress.h"
#include "base/SettingsFile.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "league/Statistics.h"
#include "league/TableConfigFile.h"
#include "ui/define/DefinitionCommands.h"
#include "ui/define/DivisionDlg.h"
#include "ui/define/LeagueDlg.h"
#include "ui/define/TeamDlg.h"
#include "ui/exchange/ImportDlg.h"
#include "ui/exchange/ImportRes.h"
#include "ui/main/SysOptDlg.h"
#include "ui/predict/PredCfgDlg.h"

#include <QCheckBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <cstring>
#include <filesystem>

using namespace goalvane;
using namespace goalvane::test;

namespace {

const char* const kPremier[] = {"Ashby Rovers", "Bramfield Town", "Castlemere United", "Dunmore Athletic"};
const char* const kFirst[] = {"Larkhill Villa", "Marlow Heath", "Northgate Celtic", "Oakridge Swifts"};

// A week of results as an exchange file, the way a first week is entered in bulk.
constexpr const char* kWeek = "2024.08.17.00:Ashby Rovers:2:0:Bramfield Town:1:::::0\r\n"
                              "2024.08.17.00:Castlemere United:1:1:Dunmore Athletic:1:::::0\r\n"
                              "2024.08.17.00:Larkhill Villa:0:0:Marlow Heath:1:::::0\r\n"
                              "2024.08.17.00:Northgate Celtic:3:1:Oakridge Swifts:1:::::0\r\n";

class FirstLeagueBothWays : public ::testing::Test {
protected:
    FirstLeagueBothWays() : settings(path("gvane32.ini")) {
        test::writeFile(path("week.lgx"), kWeek);
        settings.writeInt("Import", "Flags", ImportAllDates);
        settings.writeString("Import", "ImportFile", path("week.lgx"));
    }

    std::string path(const std::string& name) const { return dir.path().toStdString() + "/" + name; }

    // gvane-cli with args; its standard output, after checking that it succeeded.
    std::string cli(QStringList args) {
        QProcess process;
        process.setWorkingDirectory(dir.path());
        process.start(QStringLiteral(GVANE_CLI), args);
        EXPECT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 0) << args.join(QLatin1Char(' ')).toStdString() << ": "
                                         << process.readAllStandardError().toStdString();
        return process.readAllStandardOutput().toStdString();
    }

    void makeFromTheCommandLine() {
        const QString file = QString::fromStdString(path("cli.stk"));
        cli({QStringLiteral("new"), file, QStringLiteral("--league"), QStringLiteral("County League"),
             QStringLiteral("--division"), QStringLiteral("Premier Division"), QStringLiteral("--division"),
             QStringLiteral("First Division")});
        cli({QStringLiteral("division"), file, QStringLiteral("places"), QStringLiteral("Premier Division"),
             QStringLiteral("--demote"), QStringLiteral("1")});
        cli({QStringLiteral("division"), file, QStringLiteral("places"), QStringLiteral("First Division"),
             QStringLiteral("--promote"), QStringLiteral("1")});
        for (int d = 0; d < 2; ++d)
            for (const char* team : d == 0 ? kPremier : kFirst) {
                const char* division = d == 0 ? "Premier Division" : "First Division";
                QStringList args{QStringLiteral("team"),       file,
                                 QStringLiteral("add"),        QString::fromLatin1(team),
                                 QStringLiteral("--division"), QString::fromLatin1(division)};
                if (team == kPremier[0]) args << QStringLiteral("--field") << QStringLiteral("Ashby Park");
                cli(args);
            }
        cli({QStringLiteral("import"), file, QStringLiteral("week.lgx")});
        cli({QStringLiteral("team"), file, QStringLiteral("offsets"), QStringLiteral("Ashby Rovers"),
             QStringLiteral("--points"), QStringLiteral("-9")});
        cli({QStringLiteral("league"), file, QStringLiteral("points"), QStringLiteral("County League"),
             QStringLiteral("--pools"), QStringLiteral("1,2,3,3,2")});
        cli({QStringLiteral("options"), file, QStringLiteral("predictions"), QStringLiteral("on"),
             QStringLiteral("coupon-size"), QStringLiteral("30")});
    }

    // The same steps through the dialogs, as the main window's commands open them.
    void makeThroughTheWindows() {
        DataOps db(&settings);
        // The layout gvane-cli new takes, beside it, as the window takes it from its home folder.
        const std::optional<MainTableConfig> config =
            readTableConfigFile(std::filesystem::path(GVANE_CLI).parent_path() / "MASTER.CFG");
        ASSERT_TRUE(config);
        takeTableConfig(db, *config);

        onNextModal<LeagueDlg>([](LeagueDlg* dialog) {
            controlOf<QLineEdit>(*dialog, LeagueDlg::NameEdit)->setText(QStringLiteral("County League"));
            const std::pair<int, const char*> pools[] = {{LeagueDlg::PoolsHome, "1"},
                                                         {LeagueDlg::PoolsDraw00, "2"},
                                                         {LeagueDlg::PoolsDraw11, "3"},
                                                         {LeagueDlg::PoolsDrawXX, "3"},
                                                         {LeagueDlg::PoolsAway, "2"}};
            for (const auto& [id, value] : pools)
                controlOf<QLineEdit>(*dialog, id)->setText(QString::fromLatin1(value));
            dialog->command(LeagueDlg::ReturnButton);
        });
        addLeague(db, nullptr);
        std::uint32_t divisions[2] = {};
        const struct {
            const char* name;
            int rank, promotion, demotion;
        } divisionSteps[] = {{"Premier Division", 20, 0, 1}, {"First Division", 10, 1, 0}};
        for (int d = 0; d < 2; ++d) {
            const auto& step = divisionSteps[d];
            onNextModal<DivisionDlg>([&step](DivisionDlg* dialog) {
                controlOf<QLineEdit>(*dialog, DivisionDlg::NameEdit)->setText(QString::fromLatin1(step.name));
                controlOf<QScrollBar>(*dialog, DivisionDlg::RankBar)->setValue(step.rank);
                controlOf<QLineEdit>(*dialog, DivisionDlg::PromotionEdit)
                    ->setText(QString::number(step.promotion));
                controlOf<QLineEdit>(*dialog, DivisionDlg::DemotionEdit)
                    ->setText(QString::number(step.demotion));
                dialog->command(DivisionDlg::ReturnButton);
            });
            addDivision(db, nullptr);
            divisions[d] = db.currentDivision();
        }
        for (int d = 0; d < 2; ++d) {
            ASSERT_TRUE(db.selectDivision(divisions[d]));
            for (const char* team : d == 0 ? kPremier : kFirst) {
                onNextModal<TeamDlg>([team](TeamDlg* dialog) {
                    controlOf<QLineEdit>(*dialog, TeamDlg::NameEdit)->setText(QString::fromLatin1(team));
                    if (team == kPremier[0])
                        controlOf<QLineEdit>(*dialog, TeamDlg::HomeFieldEdit)
                            ->setText(QStringLiteral("Ashby Park"));
                    dialog->command(TeamDlg::ReturnButton);
                });
                addTeam(db, nullptr);
            }
        }
        onNextModal<ImportDlg>([](ImportDlg* dialog) {
            onNextModal<ImportRes>([](ImportRes* summary) { summary->command(ImportRes::OkayButton); });
            dialog->command(ImportDlg::ImportButton);
        });
        ASSERT_TRUE(runImport(db, settings, nullptr));
        onNextModal<TeamDlg>([](TeamDlg* dialog) {
            dialog->command(TeamDlg::OffsetsRadio);
            controlOf<QLineEdit>(*dialog, TeamDlg::kHomeEdits[TeamDlg::TeamPoints])
                ->setText(QStringLiteral("-9"));
            dialog->command(TeamDlg::ReturnButton);
        });
        editTeam(db, db.findTeamByName("Ashby Rovers", true), nullptr);
        onNextModal<SysOptDlg>([](SysOptDlg* dialog) {
            controlOf<QCheckBox>(*dialog, SysOptDlg::FirstOption + 16)
                ->click(); // "Enable  PREDICTION Capability?"
            controlOf<QLineEdit>(*dialog, SysOptDlg::PoolsEdit)->setText(QStringLiteral("30"));
            dialog->command(SysOptDlg::OkButton);
        });
        SysOptDlg(db, settings, nullptr).exec();
        // The factor editor's presets, one per algorithm, each picked under "Presets...".
        PredCfgDlg factors(db, nullptr);
        QTimer::singleShot(0, [&factors] {
            for (int algorithm = 0; algorithm < kPredictionAlgorithms; ++algorithm) {
                factors.command(PredCfgDlg::FirstAlgorithm + algorithm);
                onNextModal<QInputDialog>([algorithm](QInputDialog* ask) {
                    ask->setTextValue(ask->comboBoxItems().at(algorithm));
                    ask->accept();
                });
                factors.command(PredCfgDlg::PresetsButton);
            }
            factors.command(PredCfgDlg::ReturnButton);
        });
        factors.run();
        NoProgress quiet;
        recalculate(db, kResetWindowDate, kResetWindowDate, quiet);
        ASSERT_TRUE(db.save(path("window.stk"), true));
    }

    QTemporaryDir dir;
    SettingsFile settings;
};

// Records compared without their ids, stack numbers and selections, which depend on the order
// things were made in.
template <class Record> void blank(Record& record) {
    record.id = 0;
}

TEST_F(FirstLeagueBothWays, TheSameTablesAndRecords) {
    makeFromTheCommandLine();
    makeThroughTheWindows();

    for (const char* page : {"1", "5"})
        EXPECT_EQ(cli({QStringLiteral("tables"), QString::fromStdString(path("cli.stk")),
                       QStringLiteral("--page"), QString::fromLatin1(page)}),
                  cli({QStringLiteral("tables"), QString::fromStdString(path("window.stk")),
                       QStringLiteral("--page"), QString::fromLatin1(page)}))
            << page;
    EXPECT_NE(cli({QStringLiteral("tables"), QString::fromStdString(path("cli.stk"))})
                  .find("  4  Ashby Rovers                      1       1       -       -       2       -    "
                        "   2      -6"),
              std::string::npos);

    DataOps made, window;
    ASSERT_TRUE(made.load(path("cli.stk")));
    ASSERT_TRUE(window.load(path("window.stk")));
    EXPECT_EQ(made.options(), window.options());
    EXPECT_EQ(made.getSetting16(SettingPoolsMatchCount), window.getSetting16(SettingPoolsMatchCount));
    EXPECT_EQ(made.getSetting32(SettingDrawLower), window.getSetting32(SettingDrawLower));
    for (int algorithm = 0; algorithm < kPredictionAlgorithms; ++algorithm)
        for (int slot = 0; slot < kPredictionFactors; ++slot) {
            PredictionFactor a{}, b{};
            made.getPredictionFactor(algorithm, slot, a);
            window.getPredictionFactor(algorithm, slot, b);
            EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << algorithm << " " << slot;
        }

    LeagueRecord leagues[2];
    ASSERT_TRUE(made.getLeague(0, leagues[0]) && window.getLeague(0, leagues[1]));
    EXPECT_EQ(std::memcmp(leagues[0].name, leagues[1].name, sizeof leagues[0].name), 0);
    EXPECT_EQ(std::memcmp(leagues[0].teamPoints, leagues[1].teamPoints, sizeof leagues[0].teamPoints), 0);
    EXPECT_EQ(std::memcmp(leagues[0].poolsPoints, leagues[1].poolsPoints, sizeof leagues[0].poolsPoints), 0);
    EXPECT_EQ(leagues[0].windowStart, leagues[1].windowStart);

    ASSERT_EQ(made.divisionCount(), window.divisionCount());
    for (std::uint32_t d = 0; d < made.divisionCount(); ++d) {
        DivisionRecord a, b;
        ASSERT_TRUE(made.getDivision(d, a) && window.getDivision(d, b));
        EXPECT_EQ(std::string(textOf(a.name)), std::string(textOf(b.name)));
        EXPECT_EQ(+a.rank, +b.rank) << textOf(a.name);
        EXPECT_EQ(+a.places, +b.places) << textOf(a.name);
        EXPECT_EQ(std::string(textOf(a.criteria)), std::string(textOf(b.criteria)));
        EXPECT_EQ(+a.colourNormal, +b.colourNormal);
        EXPECT_EQ(+a.colourDisable, +b.colourDisable);
        ASSERT_EQ(made.teamCount(a.teamsStack), window.teamCount(b.teamsStack));
        for (std::uint32_t t = 0; t < made.teamCount(a.teamsStack); ++t) {
            TeamRecord ta, tb;
            ASSERT_TRUE(made.getTeam(t, ta, a.teamsStack) && window.getTeam(t, tb, b.teamsStack));
            EXPECT_EQ(std::string(textOf(ta.name)), std::string(textOf(tb.name)));
            FieldRecord fa{}, fb{};
            EXPECT_EQ(made.findField(ta.homeField, &fa) >= 0, window.findField(tb.homeField, &fb) >= 0);
            EXPECT_EQ(std::string(textOf(fa.name)), std::string(textOf(fb.name)));
            EXPECT_EQ(+fa.flags, +fb.flags);
            // Everything from the rank on but the ids inside: the statistics, offsets and colours.
            blank(ta);
            blank(tb);
            ta.divisionId = tb.divisionId = 0;
            ta.homeField = tb.homeField = 0;
            EXPECT_EQ(std::memcmp(&ta, &tb, sizeof ta), 0) << textOf(ta.name);
        }
    }
}

} // namespace
