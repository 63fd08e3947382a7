// The main window's definition commands: a new user's first league, division, fields, officials
// and teams; the copy of a league; the options with and without a recalculation.

#include "DefineTestSupport.h"
#include "MainDlgFixture.h"

#include "ui/define/DivisionDlg.h"
#include "ui/define/FieldDlg.h"
#include "ui/define/LeagueDlg.h"
#include "ui/define/OfficialDlg.h"
#include "ui/define/TeamDlg.h"
#include "ui/main/DivisionTableList.h"
#include "ui/main/ConfigDlg.h"
#include "ui/main/SysOptDlg.h"
#include "league/TableConfigFile.h"

#include <QColorDialog>
#include <QProcess>

#include <cstring>

using namespace goalvane;
using namespace goalvane::test;

namespace {

// The id must belong to a line edit: the lookup goes by the object name "c" plus id and by type,
// gives null when nothing matches, and the callers dereference the result at once.
QLineEdit* editOf(QWidget& dialog, int id) {
    return controlOf<QLineEdit>(dialog, id);
}

// The names come in the order in which the database walks its teams, so the tests use this to
// check the sorting as well as the contents.
std::vector<std::string> teamNames(DataOps& db) {
    std::vector<std::string> names;
    TeamRecord team;
    for (bool more = db.getFirstTeam(team); more; more = db.getNextTeam(team))
        names.emplace_back(textOf(team.name));
    return names;
}

std::vector<std::string> leagueNames(DataOps& db) {
    std::vector<std::string> names;
    LeagueRecord league;
    for (bool more = db.getFirstLeague(league); more; more = db.getNextLeague(league))
        names.emplace_back(textOf(league.name));
    return names;
}

// Answers the next team dialog with a name (and a home field), then "Return".
void returnTeam(const QString& name, const QString& homeField = {}) {
    // The name and field are captured by value because the handler runs only when the dialog
    // opens, after returnTeam has ended. Each call answers one dialog, so it has to come before
    // its own TeamAdd.
    onNextModal<TeamDlg>([name, homeField](TeamDlg* dialog) {
        editOf(*dialog, TeamDlg::NameEdit)->setText(name);
        editOf(*dialog, TeamDlg::HomeFieldEdit)->setText(homeField);
        editOf(*dialog, TeamDlg::kHomeEdits[TeamDlg::TeamPoints])->setText(QStringLiteral("3"));
        dialog->command(TeamDlg::ReturnButton);
    });
}

} // namespace

// One continuous story on an empty database: each step builds on the records and the selection
// left by the step before, so moving or removing a step changes the counts and row numbers
// expected further down.
TEST_F(MainDlgTest, ANewUserDefinesALeagueWithADivisionItsFieldsOfficialsAndTeams) {
    MainDlg& window = open();

    // The handler is set before the command because the command returns only when the dialog has
    // closed. The checks after the command can therefore read the result without waiting.
    onNextModal<LeagueDlg>([](LeagueDlg* dialog) {
        EXPECT_EQ(editOf(*dialog, LeagueDlg::NameEdit)->text(), QStringLiteral("<< New League >>>"));
        // A new league starts with the usual team points: 3 a win, 1 each draw, 0 a loss.
        QStringList points;
        for (int id : {LeagueDlg::TeamWin, LeagueDlg::TeamDraw00, LeagueDlg::TeamDraw11, LeagueDlg::TeamDrawXX,
                       LeagueDlg::TeamLose})
            points << editOf(*dialog, id)->text();
        EXPECT_EQ(points.join(QLatin1Char(' ')), QStringLiteral("3.0 1.0 1.0 1.0 0.0"));
        editOf(*dialog, LeagueDlg::NameEdit)->setText(QStringLiteral("Coast League"));
        dialog->command(LeagueDlg::ReturnButton);
    });
    window.command(MainDlg::LeagueAdd);
    EXPECT_EQ(text(MainDlg::LeagueSelector), QStringLiteral("Coast League"));
    EXPECT_EQ(text(MainDlg::DivisionSelector), QStringLiteral("< No Divisions >"));

    onNextModal<DivisionDlg>([](DivisionDlg* dialog) {
        editOf(*dialog, DivisionDlg::NameEdit)->setText(QStringLiteral("North Division"));
        // A new division sorts as a league table does.
        EXPECT_EQ(listLines(*dialog, DivisionDlg::SetList),
                  (QStringList{QStringLiteral("Total: Team Points"), QStringLiteral("Total: Goal Difference"),
                               QStringLiteral("Total: Goals For"), QStringLiteral("Team Name")}));
        editOf(*dialog, DivisionDlg::PromotionEdit)->setText(QStringLiteral("1"));
        // This dialog opens on top of the division dialog, so its answer has to be ready before
        // FieldAdd is sent. The field is made while the new division is still being edited; its
        // division id is checked once the division has been saved.
        acceptNext<FieldDlg>(QStringLiteral("North Park"));
        dialog->command(DivisionDlg::FieldAdd);
        acceptNext<OfficialDlg>(QStringLiteral("Ann Referee"), {OfficialDlg::RefereeBox});
        dialog->command(DivisionDlg::OfficialAdd);
        saveScreenshot(*dialog, QStringLiteral("maindlg_define_division"));
        dialog->command(DivisionDlg::ReturnButton);
    });
    window.command(MainDlg::DivisionAdd);
    EXPECT_EQ(text(MainDlg::DivisionSelector), QStringLiteral("North Division"));
    DivisionRecord division;
    ASSERT_GE(db->findDivision(db->currentDivision(), &division), 0);
    // The criteria are stored as one code per line of the sort list, in the same order: 65 team
    // points, 77 goal difference, 75 goals for, 127 team name. Comparing whole strings also rules
    // out a fifth code.
    EXPECT_EQ(std::string(textOf(division.criteria)), std::string({char(65), char(77), char(75), char(127)}));
    FieldRecord field;
    ASSERT_TRUE(db->getField(0, field));
    EXPECT_EQ(std::uint32_t(field.divisionId), std::uint32_t(division.id));
    OfficialRecord official;
    ASSERT_TRUE(db->getOfficial(0, official));
    EXPECT_EQ(std::uint32_t(official.divisionId), std::uint32_t(division.id));
    // Equality, not a bit test: only the referee box was ticked, so no other flag may be set.
    EXPECT_EQ(int(official.flags), OfficialReferee);

    // Two teams, the first with its home field; equal on points and goals, they go by name.
    returnTeam(QStringLiteral("Seaview United"), QStringLiteral("Seaview Park"));
    window.command(MainDlg::TeamAdd);
    returnTeam(QStringLiteral("Harbour Town"));
    window.command(MainDlg::TeamAdd);
    EXPECT_EQ(teamNames(*db), (std::vector<std::string>{"Harbour Town", "Seaview United"}));
    ASSERT_EQ(window.teamList()->count(), 2);
    EXPECT_EQ(window.promotionRows(), 1);
    // North Park came from the division dialog. The second field was made by the team dialog from
    // the name typed as home field, which is why the team's homeField must not be 0 below.
    EXPECT_EQ(db->fieldCount(), 2u);
    TeamRecord seaview;
    // Index 1 is Seaview United although it was added first, since Harbour Town sorts before it.
    ASSERT_TRUE(db->getTeam(1, seaview));
    EXPECT_NE(std::uint32_t(seaview.homeField), 0u);
    EXPECT_EQ(std::uint32_t(seaview.divisionId), std::uint32_t(division.id));
    // Points are kept in tenths, so the "3" typed into the team dialog is stored as 30. It belongs
    // to last season's home figures, not to the current ones.
    EXPECT_EQ(int(seaview.lastSeason.home.teamPoints), 30);
    saveScreenshot(window, QStringLiteral("maindlg_defined"));

    // A new division cancelled takes the fields made for it along.
    onNextModal<DivisionDlg>([](DivisionDlg* dialog) {
        acceptNext<FieldDlg>(QStringLiteral("Temporary Ground"));
        dialog->command(DivisionDlg::FieldAdd);
        acceptNext<OfficialDlg>(QStringLiteral("Temporary Official"));
        dialog->command(DivisionDlg::OfficialAdd);
        dialog->command(DivisionDlg::CancelButton);
    });
    window.command(MainDlg::DivisionAdd);
    // Both inner dialogs were accepted before the cancel, so records left behind would show here
    // as three fields and two officials.
    EXPECT_EQ(db->divisionCount(), 1u);
    EXPECT_EQ(db->fieldCount(), 2u);
    EXPECT_EQ(db->officialCount(), 1u);

    // The selected team edited: renamed, it moves in the table.
    window.teamList()->setCurrentRow(0);
    // Row 0 is Harbour Town. TeamEdit works on the current team, so the row has to be picked
    // before the command.
    window.rowPicked(0);
    onNextModal<TeamDlg>([](TeamDlg* dialog) {
        editOf(*dialog, TeamDlg::NameEdit)->setText(QStringLiteral("Zeal Harbour"));
        dialog->command(TeamDlg::ReturnButton);
    });
    window.command(MainDlg::TeamEdit);
    EXPECT_EQ(teamNames(*db), (std::vector<std::string>{"Seaview United", "Zeal Harbour"}));
    // The selection follows the team and not the row: after the new name has moved it from row 0
    // to row 1, the id held by row 1 is still the current team's.
    EXPECT_EQ(qint64(db->currentTeam()), window.teamList()->rowData(1));

    // The league and the division edited in place.
    onNextModal<LeagueDlg>([](LeagueDlg* dialog) {
        EXPECT_EQ(editOf(*dialog, LeagueDlg::TeamWin)->text(), QStringLiteral("3.0"));
        editOf(*dialog, LeagueDlg::NameEdit)->setText(QStringLiteral("Coastal League"));
        dialog->command(LeagueDlg::ReturnButton);
    });
    window.command(MainDlg::LeagueEdit);
    EXPECT_EQ(text(MainDlg::LeagueSelector), QStringLiteral("Coastal League"));
    onNextModal<DivisionDlg>([](DivisionDlg* dialog) {
        // The database holds two fields, but Seaview Park, made through a team, is not listed with
        // the division's own. Temporary Ground must not turn up here either.
        EXPECT_EQ(listLines(*dialog, DivisionDlg::FieldList), QStringList{QStringLiteral("North Park")});
        editOf(*dialog, DivisionDlg::DemotionEdit)->setText(QStringLiteral("1"));
        dialog->command(DivisionDlg::ReturnButton);
    });
    window.command(MainDlg::DivisionEdit);
    // Rows count from 0, so with two teams and one demotion place the first demotion row is 2 - 1
    // = 1. Row 0 remains the promotion row.
    EXPECT_EQ(window.firstDemotionRow(), 1);
}

TEST_F(MainDlgTest, ANewLeagueMayStartAsACopyOfTheCurrentOne) {
    // The file has to exist before open(), which loads the data file named in the settings.
    writeDataFile([](DataOps& db) { buildDemoLeague(db); });
    MainDlg& window = open();

    // Yes: the copy takes the structure and the points, under the name typed.
    answerNextMessage(QMessageBox::Yes);
    onNextModal<LeagueDlg>([](LeagueDlg* dialog) {
        EXPECT_EQ(editOf(*dialog, LeagueDlg::TeamWin)->text(), QStringLiteral("3.0"));
        editOf(*dialog, LeagueDlg::NameEdit)->setText(QStringLiteral("County League 1998"));
        dialog->command(LeagueDlg::ReturnButton);
    });
    window.command(MainDlg::LeagueAdd);
    EXPECT_EQ(text(MainDlg::LeagueSelector), QStringLiteral("County League 1998"));
    std::vector<std::uint32_t> teams;
    DivisionRecord division;
    // The copy is now the current league, so this walks its divisions and not those of the
    // original. getDivision returns false past the last one, which ends the loop.
    for (std::uint32_t d = 0; db->getDivision(d, division); ++d)
        teams.push_back(db->teamCount(division.teamsStack));
    EXPECT_EQ(teams, (std::vector<std::uint32_t>{12, 8}));
    EXPECT_GT(window.teamList()->count(), 0);
    LeagueRecord copy;
    db->findLeague(db->currentLeague(), &copy);
    EXPECT_EQ(int(copy.teamPoints[PointsWin]), 30);

    // No: an empty league; a cancelled dialog adds nothing.
    answerNextMessage(QMessageBox::No);
    // The dialog is returned untouched, so the league is saved under the proposed name, which the
    // selector shows next.
    onNextModal<LeagueDlg>([](LeagueDlg* dialog) { dialog->command(LeagueDlg::ReturnButton); });
    window.command(MainDlg::LeagueAdd);
    EXPECT_EQ(text(MainDlg::LeagueSelector), QStringLiteral("<< New League >>>"));
    EXPECT_EQ(text(MainDlg::DivisionSelector), QStringLiteral("< No Divisions >"));
    QString shown;
    answerNextMessage(QMessageBox::No, &shown);
    onNextModal<LeagueDlg>([](LeagueDlg* dialog) { dialog->command(LeagueDlg::CancelButton); });
    window.command(MainDlg::LeagueAdd);
    // The text is the box's title and message joined by a bar. The question comes even though the
    // current league is the empty one just made.
    EXPECT_EQ(shown,
              QStringLiteral("Confirm (#1004)|Do you wish to duplicate the existing league structure?"));
    // The three are County League, its copy and the untouched new league; the cancelled dialog
    // added no fourth.
    EXPECT_EQ(leagueNames(*db).size(), 3u);
}

// A false figure is planted in the first team's record as a marker: it survives as long as nothing
// recalculates, and a recalculation from the fixtures replaces it with the true one.
TEST_F(MainDlgTest, OptionsRecalculateOnlyWhenAnOptionChanged) {
    writeDataFile([](DataOps& db) { buildDemoLeague(db); });
    MainDlg& window = open();
    // A figure no recalculation would leave.
    TeamRecord team;
    ASSERT_TRUE(db->getTeam(0, team));
    const int played = team.current.home.played;
    // The demo season has six match days, so a team cannot reach 99 home games by any
    // recalculation.
    team.current.home.played = 99;
    DivisionRecord division;
    ASSERT_GE(db->findDivision(db->currentDivision(), &division), 0);
    // The record is written straight back to place 0 of the division's team stack, and the later
    // reads of team 0 expect it there.
    ASSERT_TRUE(db->putTeam(division.teamsStack, 0, team));

    onNextModal<SysOptDlg>([](SysOptDlg* dialog) {
        // The colour chooser opens from within the options dialog, so its handler is set before
        // the colour button is pressed.
        onNextModal<QColorDialog>([](QColorDialog* chooser) {
            chooser->setCurrentColor(QColor(0xE0, 0xFF, 0xE0));
            chooser->accept();
        });
        dialog->command(SysOptDlg::colourButtonId(ColourListBack));
        dialog->command(SysOptDlg::OkButton);
    });
    window.command(MainDlg::Logo);
    // Red and blue are both 0xE0, so the expected value is the same whichever of them is stored in
    // the low byte.
    EXPECT_EQ(db->getColour(ColourListBack), 0xE0FFE0u);
    ASSERT_TRUE(db->getTeam(0, team));
    EXPECT_EQ(int(team.current.home.played), 99);
    saveScreenshot(window, QStringLiteral("maindlg_list_colour"));

    onNextModal<SysOptDlg>([](SysOptDlg* dialog) {
        // A click toggles the box. The demo database leaves this option off, so the click turns it
        // on, and the check below ties the ninth box to DisplayZeroes.
        controlOf<QCheckBox>(*dialog, SysOptDlg::FirstOption + 8)->click();
        dialog->command(SysOptDlg::OkButton);
    });
    window.command(MainDlg::Logo);
    EXPECT_TRUE(db->hasOption(DisplayZeroes));
    ASSERT_TRUE(db->getTeam(0, team));
    // The planted 99 is gone and the count saved at the start is back, so this change did
    // recalculate.
    EXPECT_EQ(int(team.current.home.played), played);
}

// A database made by gvane-cli new opens in the window with MASTER.CFG's pages and status names:
// the folder here holds no MASTER.CFG, so the layout can only have come from gvane-cli's.
TEST_F(MainDlgTest, ADatabaseFromGvaneCliNewShowsTheMasterConfigPages) {
    QProcess cli;
    // The file is created at the path the fixture's settings name as the last data file, so open()
    // loads it without further set-up.
    cli.start(QStringLiteral(GVANE_CLI), {QStringLiteral("new"), QString::fromStdString(path("soccer.stk")),
                                          QStringLiteral("--league"), QStringLiteral("Coast League"),
                                          QStringLiteral("--division"), QStringLiteral("North")});
    // The wait also fails if the program could not be started; the exit code means something only
    // after it has succeeded.
    ASSERT_TRUE(cli.waitForFinished(60000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    const std::optional<MainTableConfig> master = readTableConfigFile(shippedMasterConfig());
    ASSERT_TRUE(master);

    MainDlg& window = open();
    EXPECT_EQ(text(MainDlg::LeagueSelector), QStringLiteral("Coast League"));
    // The handlers fill these by reference, which is sound because the command below returns only
    // after both dialogs have closed.
    QString legend, status;
    onNextModal<SysOptDlg>([&](SysOptDlg* options) {
        onNextModal<ConfigDlg>([&](ConfigDlg* config) {
            legend = controlOf<QLineEdit>(*config, ConfigDlg::Legend1Edit)->text();
            status = controlOf<QLineEdit>(*config, ConfigDlg::FirstStatus)->text();
            // Both dialogs are left by cancelling, so the layout compared at the end is the one
            // loaded from the file and not one written back by a dialog.
            config->command(ConfigDlg::CancelButton);
        });
        options->command(SysOptDlg::ConfigButton);
        static_cast<QDialog*>(options)->reject(); // as Cancel
    });
    window.command(MainDlg::Logo);
    // Checked first because the string stays empty if the inner handler never ran.
    EXPECT_FALSE(legend.isEmpty());
    EXPECT_EQ(legend, QString::fromLatin1(textOf(master->legend1[0]).data(), qsizetype(textOf(master->legend1[0]).size())));
    EXPECT_EQ(status, QString::fromLatin1(textOf(master->statusNames[0]).data(), qsizetype(textOf(master->statusNames[0]).size())));
    // The dialog showed only the first legend and status name; this compares the whole layout byte
    // for byte.
    EXPECT_EQ(std::memcmp(&window.tableConfig(), &*master, sizeof(MainTableConfig)), 0);
    // The coupon size is also held as a setting of its own, outside the table layout, so the
    // comparison above does not cover it.
    EXPECT_EQ(db->getSetting16(SettingPoolsMatchCount), master->couponSize);
}
