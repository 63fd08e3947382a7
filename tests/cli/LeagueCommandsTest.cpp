// gvane-cli new with a league, and the league, division, team and replace commands that change
// one: what they store, what they refuse (and that a refusal leaves the file as it was).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "cli/CliRun.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "league/TableConfigFile.h"
#include "support/TempDir.h"
#include "support/TestLeague.h"

namespace goalvane {
namespace {

using test::CliRun;
using test::readFile;
using test::TestLeague;
using test::writeFile;

// Has no SetUp of its own: tests based directly on it start without a database and create one with
// the new command.
class LeagueCommands : public test::CliTest {
protected:
    // Reads a saved file back through DataOps to check what was stored and not only what was
    // printed. It uses EXPECT_TRUE because ASSERT_TRUE needs a function that returns void, so a
    // failed load is reported and the test goes on.
    std::unique_ptr<DataOps> load(const std::string& name) {
        auto data = std::make_unique<DataOps>();
        EXPECT_TRUE(data->load(dir.file(name)));
        return data;
    }
};

// A football-data results file: accented names, a win, draws, a 3-3.
constexpr std::string_view kResults = "\xEF\xBB\xBF"
                                      "Div,Date,HomeTeam,AwayTeam,FTHG,FTAG,FTR\r\n"
                                      "SP1,17/08/24,Atl\xC3\xA9tico,Bayern M\xC3\xBCnchen,2,1,H\r\n"
                                      "SP1,18/08/24,Sevilla,Real Madrid,0,0,D\r\n"
                                      "SP1,24/08/24,Bayern M\xC3\xBCnchen,Sevilla,3,3,D\r\n"
                                      "SP1,25/08/24,Real Madrid,Atl\xC3\xA9tico,0,2,A\r\n";

TEST_F(LeagueCommands, ANewLeagueTakesAResultsFileAndGivesItsPointsTable) {
    // --division may be repeated. Only Primera receives teams, and Segunda stays as an empty
    // division.
    const CliRun made = cli({"new", "NEW.STK", "--league", "Liga", "--division", "Primera", "--division", "Segunda"});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    writeFile(dir.file("SP1.csv"), kResults);
    // None of the four teams exists yet; the import adds them to the division named.
    ASSERT_EQ(cli({"import", "NEW.STK", "SP1.csv", "--division", "Primera"}).out, "4 new, 0 updated, 0 rejected\n");

    // 3 points a win, 1 a draw; by points, then goal difference: Atletico 6, Sevilla 2,
    // Bayern 1 (-1), Real Madrid 1 (-2).
    const CliRun tables = cli({"tables", "NEW.STK"});
    EXPECT_EQ(tables.exitCode, 0) << tables.err;
    std::vector<std::size_t> at;
    // Each search text includes the place number, and the names are in UTF-8 as printed.
    for (const char* team : {"  1  Atl\xC3\xA9tico ", "  2  Sevilla ", "  3  Bayern M\xC3\xBCnchen ", "  4  Real Madrid "})
        at.push_back(tables.out.find(team));
    // The positions must rise for the teams to be in this order. A text not found gives npos, the
    // largest value, which either breaks the order or ends up last, so checking the last element
    // is enough.
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end()) && at.back() != std::string::npos) << tables.out;

    const std::unique_ptr<DataOps> data = load("NEW.STK");
    TeamRecord team;
    // In the database names are in Windows-1252, where é is the single byte E9, unlike the two
    // bytes in the results file.
    ASSERT_TRUE(data->findTeam(data->findTeamByName("Atl\xE9tico", true), team));
    // Points are stored in tenths. Atlético won once at home, 2-1, and once away, 2-0, so 30 and
    // 30 make 60.
    EXPECT_EQ(team.current.home.teamPoints + team.current.away.teamPoints, 60);
    EXPECT_EQ(data->divisionCount(), 2u);
}

TEST_F(LeagueCommands, EveryNewDatabaseStartsFromMasterCfg) {
    const std::optional<MainTableConfig> master = readTableConfigFile(GOALVANE_SOURCE_DIR "/resources/MASTER.CFG");
    ASSERT_TRUE(master);
    // Covers a database with no league and one with a league, as both have to start from the same
    // configuration.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"new", "EMPTY.STK"}, {"new", "LEAGUE.STK", "--league", "L"}}) {
        ASSERT_EQ(cli(args).exitCode, 0) << args[1];
        const std::unique_ptr<DataOps> data = load(args[1]);
        MainTableConfig config;
        data->getTableConfig(config);
        // Compares the whole structure byte for byte, so a field added to it later is covered
        // without a change here.
        EXPECT_EQ(std::memcmp(&config, &*master, sizeof config), 0) << args[1];
        // The coupon size is also kept as a setting of its own, which has to agree with the
        // configuration.
        EXPECT_EQ(data->getSetting16(SettingPoolsMatchCount), master->couponSize);
    }
}

TEST_F(LeagueCommands, NewRefusesWhatWouldNotMakeAUsableLeagueAndCreatesNothing) {
    // Each case pairs the options after "new NEW.STK" with a part of the message expected. The
    // points cases have four numbers, six numbers, a second decimal, a word and a value out of
    // range. A name of 25 characters is one over the limit, and the check mark has no place in
    // Windows-1252.
    const struct {
        std::vector<std::string> options;
        std::string message;
    } cases[] = {
        {{"--division", "North"}, "need --league"},
        {{"--league", "L", "--points", "3,1,1,1"}, "--points takes five numbers"},
        {{"--league", "L", "--points", "3,1,1,1,0,0"}, "--points takes five numbers"},
        {{"--league", "L", "--points", "3,1.25,1,1,0"}, "--points takes five numbers"},
        {{"--league", "L", "--points", "3,one,1,1,0"}, "--points takes five numbers"},
        {{"--league", "L", "--points", "1000,1,1,1,0"}, "--points takes five numbers"},
        {{"--league", "L", "--division", "North", "--division", "North"}, "named twice"},
        {{"--league", std::string(25, 'x')}, "longer than 24 characters"},
        {{"--league", "L", "--division", ""}, "is empty"},
        {{"--league", "Liga \xE2\x82\xAC\xE2\x9C\x93"}, "cannot keep"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"new", "NEW.STK"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliRun run = cli(args);
        EXPECT_EQ(run.exitCode, 1) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // The cases share one file name, and new refuses a file that exists, so a file left by one
        // case would also give the next a different message.
        EXPECT_FALSE(std::filesystem::exists(dir.file("NEW.STK"))) << c.message;
    }
    // Other points systems, decimals and shoot-outs included; the euro sign is Windows-1252.
    ASSERT_EQ(cli({"new", "NEW.STK", "--league", "Liga \xE2\x82\xAC", "--points", "2,1,1,1,0.5"}).exitCode, 0);
    LeagueRecord league;
    ASSERT_TRUE(load("NEW.STK")->getLeague(0, league));
    // The three UTF-8 bytes of the euro sign are stored as the one byte 80.
    EXPECT_EQ(std::string(textOf(league.name)), "Liga \x80");
    // Stored in tenths as 16-bit integers: 2 becomes 20, 1 becomes 10 and 0.5 becomes 5.
    std::int16_t points[5];
    std::memcpy(points, league.teamPoints, sizeof points); // out of the packed record
    EXPECT_EQ(std::vector<int>(std::begin(points), std::end(points)), (std::vector<int>{20, 10, 10, 10, 5}));
}

// The test league of the exchange tests in SOCCER.STK, with a second league "Other".
class EditCommands : public LeagueCommands {
protected:
    void SetUp() override {
        TestLeague league;
        test::addLeague(league.data, "Other");
        league.data.selectLeague(league.league);
        ASSERT_TRUE(league.data.save(dir.file("SOCCER.STK"), true));
    }
    std::string database() const { return readFile(dir.file("SOCCER.STK")); }
    // A fixture of Town A, not yet played.
    void addFixture() {
        writeFile(dir.file("in.lgx"), "1997.08.16.00:Town A:0:0:City C:0:::::0\r\n");
        ASSERT_EQ(cli({"import", "SOCCER.STK", "in.lgx"}).out, "1 new, 0 updated, 0 rejected\n");
    }
};

TEST_F(EditCommands, EachRefusalSaysWhyAndLeavesTheFileAsItWas) {
    addFixture();
    const std::string before = database();
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"league", "SOCCER.STK", "adjust"}, "unknown action \"adjust\"; one of: list, add, rename, delete, points"},
        {{"league", "SOCCER.STK", "add"}, "add takes NAME"},
        {{"league", "SOCCER.STK", "add", "Other"}, "there is a league named \"Other\" already"},
        {{"league", "SOCCER.STK", "add", std::string(25, 'x')}, "longer than 24 characters"},
        {{"league", "SOCCER.STK", "rename", "Nowhere", "X"}, "there is no league named \"Nowhere\""},
        {{"league", "SOCCER.STK", "rename", "Test League", "Other"}, "there is a league named \"Other\" already"},
        {{"league", "SOCCER.STK", "delete", "Test League"}, "holds 2 division(s)"},
        {{"league", "SOCCER.STK", "points", "Test League", "3,1,1,0"}, "--points takes five numbers"},
        {{"division", "SOCCER.STK", "add", "North"}, "there is a division named \"North\" in the league already"},
        {{"division", "SOCCER.STK", "add", "North", "--league", "Nowhere"}, "there is no league named \"Nowhere\""},
        {{"division", "SOCCER.STK", "add", "X", "--league", "Other", "extra"}, "add takes NAME"},
        {{"division", "SOCCER.STK", "rename", "North", "South"}, "there is a division named \"South\""},
        {{"division", "SOCCER.STK", "rename", "East", "West"}, "there is no division named \"East\""},
        {{"division", "SOCCER.STK", "delete", "North"}, "has 3 team(s); --force deletes it with them"},
        {{"division", "SOCCER.STK", "list", "--league", "Other", "x"}, "list takes nothing more"},
        {{"team", "SOCCER.STK", "move", "Nobody", "South"}, "there is no team named \"Nobody\""},
        {{"team", "SOCCER.STK", "move", "Town A", "East"}, "there is no division named \"East\""},
        {{"team", "SOCCER.STK", "offsets", "Town A", "--points", "-9.25"}, "--points takes a number"},
        {{"team", "SOCCER.STK", "offsets", "Town A", "--won", "1.5"}, "--won takes a whole number"},
        {{"team", "SOCCER.STK", "offsets", "Town A", "--won", "10000"}, "--won takes a whole number"},
        {{"replace", "SOCCER.STK", "add", "Town B", "Town A"}, "\"Town B\" is the name of a team"},
        {{"replace", "SOCCER.STK", "add", "Town A FC", "Nobody"}, "there is no team named \"Nobody\""},
        {{"replace", "SOCCER.STK", "add", std::string(25, 'y'), "Town A"}, "longer than 24 characters"},
        {{"replace", "SOCCER.STK", "remove", "Town A FC"}, "there is no replacement of \"Town A FC\""},
        {{"team", "SOCCER.STK", "add", "New Town"}, "add needs --division NAME"},
        {{"team", "SOCCER.STK", "add", "New Town", "--division", "East"}, "there is no division named \"East\""},
        {{"team", "SOCCER.STK", "add", "Town B", "--division", "South"}, "there is a team named \"Town B\""},
        {{"team", "SOCCER.STK", "add", std::string(25, 't'), "--division", "South"}, "longer than 24 characters"},
        {{"team", "SOCCER.STK", "add", "Ne\xE2\x9C\x93", "--division", "South"}, "cannot keep"},
        {{"team", "SOCCER.STK", "add", "New Town", "--division", "South", "--field", ""}, "the field name \"\" is empty"},
        {{"team", "SOCCER.STK", "rename", "Town A", "City C"}, "there is a team named \"City C\""},
        {{"team", "SOCCER.STK", "add", "Town:A", "--division", "South"}, "the team name holds \":\""},
        {{"team", "SOCCER.STK", "add", "New Town", "--division", "South", "--field", "Park:1"},
         "the field name holds \":\""},
        {{"team", "SOCCER.STK", "rename", "Nobody", "X"}, "there is no team named \"Nobody\""},
        {{"team", "SOCCER.STK", "delete", "Town A"}, "plays in 1 fixture(s); --force deletes it with them"},
        {{"team", "SOCCER.STK", "delete", "Nobody", "--force"}, "there is no team named \"Nobody\""},
        {{"division", "SOCCER.STK", "rank", "North", "100.1"}, "the rank takes a number from 0 to 100.0"},
        {{"division", "SOCCER.STK", "rank", "North", "-1"}, "the rank takes a number from 0 to 100.0"},
        {{"division", "SOCCER.STK", "rank", "North", "1.25"}, "the rank takes a number from 0 to 100.0"},
        {{"division", "SOCCER.STK", "rank", "East", "1"}, "there is no division named \"East\""},
        {{"division", "SOCCER.STK", "places", "North", "2"}, "places takes NAME"},
        {{"division", "SOCCER.STK", "places", "North", "--promote", "256"}, "--promote takes a whole number from 0 to 255"},
        {{"division", "SOCCER.STK", "places", "North", "--demote", "two"}, "--demote takes a whole number from 0 to 255"},
        {{"league", "SOCCER.STK", "points", "Test League", "--pools", "1,2,3,3"}, "--pools takes five numbers"},
        {{"league", "SOCCER.STK", "points", "Test League", "3,1,1,1,0", "--points", "3,1,1,1,0"},
         "points takes the team points as its operand"},
        {{"league", "SOCCER.STK", "add", "Premier", "--pools", "1,2,3,3,x"}, "--pools takes five numbers"},
        {{"division", "SOCCER.STK", "list", "--league", "Other", "--force"}, ""},
    };
    for (const auto& c : cases) {
        const CliRun run = cli(c.args);
        if (c.message.empty()) {
            EXPECT_EQ(run.exitCode, 0) << run.err;
            continue;
        }
        EXPECT_EQ(run.exitCode, 1) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
    EXPECT_EQ(database(), before);
}

// A name that an exchange file would split, cut or end early is refused at every command that
// takes one, without echoing what a terminal would obey.
TEST_F(EditCommands, NamesExchangeFilesCannotCarryAreRefused) {
    const std::string before = database();
    const std::string faults[] = {"Evil\r\nX", "\x1b[31mRED", "Tab\tTown", "Alpha:Beta", "Say \"Hi\" FC", "Del\x7f"};
    const std::vector<std::vector<std::string>> commands = {
        {"league", "SOCCER.STK", "add"},
        {"league", "SOCCER.STK", "rename", "Other"},
        {"division", "SOCCER.STK", "add"},
        {"division", "SOCCER.STK", "rename", "North"},
        {"replace", "SOCCER.STK", "add"},
    };
    for (const std::string& name : faults) {
        for (std::vector<std::string> args : commands) {
            args.push_back(name);
            if (args[0] == "replace") args.push_back("Town A");
            const CliRun run = cli(args);
            EXPECT_EQ(run.exitCode, 1) << args[0] << " " << args[2] << ": " << run.err;
            EXPECT_NE(run.err.find(name.find(':') != std::string::npos ? "the separator of exchange files"
                                   : name.find('"') != std::string::npos ? "double quote"
                                                                        : "control character"),
                      std::string::npos)
                << run.err;
            EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
        }
    }
    const CliRun made = cli({"new", "NEW.STK", "--league", "L", "--division", "A:B"});
    EXPECT_EQ(made.exitCode, 1);
    EXPECT_NE(made.err.find("the division name holds \":\""), std::string::npos) << made.err;
    EXPECT_EQ(database(), before);
}

TEST_F(EditCommands, LeaguesAndDivisionsAreAddedRenamedAndDeleted) {
    // The steps build on each other and must keep this order. Premier is given a division before
    // it is deleted, so its deletion needs --force, just as that of North does with its three
    // teams. The literal for Straße is split because the e would otherwise be read as another
    // digit of the hex escape.
    const std::vector<std::vector<std::string>> steps = {
        {"league", "SOCCER.STK", "add", "Premier", "--points", "2,1,1,1,0"},
        {"league", "SOCCER.STK", "rename", "Other", "Stra\xC3\x9F" "e"},
        {"league", "SOCCER.STK", "points", "Test League", "3,1,1,1,-1"},
        {"division", "SOCCER.STK", "add", "Top", "--league", "Premier"},
        // league add made Premier current.
        {"division", "SOCCER.STK", "rename", "South", "Coast", "--league", "Test League"},
        {"division", "SOCCER.STK", "delete", "North", "--force", "--league", "Test League"},
        {"league", "SOCCER.STK", "delete", "Premier", "--force"},
    };
    for (const auto& step : steps) {
        const CliRun run = cli(step);
        EXPECT_EQ(run.exitCode, 0) << step[2] << ": " << run.err;
    }
    // Other appears under its new name with its zero points, and the last value of Test League
    // shows that a negative number is accepted. Deleting Premier, the current league, has made
    // Test League current again.
    EXPECT_EQ(cli({"league", "SOCCER.STK", "list"}).out, "Stra\xC3\x9F" "e\tpoints 0.0,0.0,0.0,0.0,0.0\n"
                                                          "Test League\tpoints 3.0,1.0,1.0,1.0,-1.0\t(current)\n");
    // No league is named, so this also shows that the commands follow the new current league.
    EXPECT_EQ(cli({"division", "SOCCER.STK", "list"}).out, "Coast\t2 teams\n");
    // The teams of North went with their division; the two of South stay and show its new name.
    EXPECT_EQ(cli({"team", "SOCCER.STK", "list"}).out, "Rovers D\tCoast\nUnited E\tCoast\n");
}

TEST_F(EditCommands, ATeamMovesAndTakesAPointsDeductionThatTheTableCounts) {
    // The move is done first, so the checks below see a team with offsets in its new division.
    ASSERT_EQ(cli({"team", "SOCCER.STK", "move", "Town A", "South"}).exitCode, 0);
    // Without --away the offsets apply to the home side. The values not named keep what they had,
    // as the later call with --away --won shows by leaving the home line alone.
    const CliRun deduct = cli({"team", "SOCCER.STK", "offsets", "Town A", "--points", "-9", "--goals-for", "2"});
    ASSERT_EQ(deduct.exitCode, 0) << deduct.err;
    ASSERT_EQ(cli({"team", "SOCCER.STK", "offsets", "Town A", "--away", "--won", "1"}).exitCode, 0);
    // With no values given, offsets prints both sides and changes nothing.
    EXPECT_EQ(cli({"team", "SOCCER.STK", "offsets", "Town A"}).out,
              "Home: played 0, points -9.0, pools points 0.0, won 0, drawn 0-0 0, drawn 1-1 0, drawn X-X 0, "
              "lost 0, goals for 2, goals against 0\n"
              "Away: played 0, points 0.0, pools points 0.0, won 1, drawn 0-0 0, drawn 1-1 0, drawn X-X 0, "
              "lost 0, goals for 0, goals against 0\n");
    // Showing saves nothing.
    const std::string before = database();
    cli({"team", "SOCCER.STK", "offsets", "Town A"});
    EXPECT_EQ(database(), before);

    // The stored tables count the deduction already: the program shows them as they are saved.
    const std::unique_ptr<DataOps> data = load("SOCCER.STK");
    TeamRecord team;
    ASSERT_TRUE(data->findTeam(data->findTeamByName("Town A", true), team));
    DivisionRecord south;
    // findDivision returns a position, 0 or higher when the division is found, and fills the
    // record passed to it.
    ASSERT_GE(data->findDivision(team.divisionId, &south), 0);
    EXPECT_EQ(std::string(textOf(south.name)), "South");
    // The move also gives the team the criteria of its new division, so the two must agree.
    EXPECT_EQ(std::string(textOf(team.criteria)), std::string(textOf(south.criteria)));
    // With no fixtures played, the -9.0 points offset is all there is, -90 in tenths. The extra
    // away win adds no points, because offsets are counted as given and not turned into points.
    EXPECT_EQ(team.current.home.teamPoints + team.current.away.teamPoints, -90);
    EXPECT_EQ(team.current.home.goalsFor, 2);
    // In table order: the deduction puts Town A below United E, as gvane-cli tables shows.
    EXPECT_EQ(cli({"team", "SOCCER.STK", "list"}).out,
              "City C\tNorth\nTown B\tNorth\nRovers D\tSouth\nUnited E\tSouth\nTown A\tSouth\n");
}

TEST_F(EditCommands, AReplacementLandsAnImportedNameOnTheTeam) {
    ASSERT_EQ(cli({"replace", "SOCCER.STK", "add", "Town A FC", "Town A"}).exitCode, 0);
    // A name can have only one replacement. The second is refused and the first stays, as the list
    // below shows.
    const CliRun again = cli({"replace", "SOCCER.STK", "add", "Town A FC", "Town B"});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_NE(again.err.find("is replaced with \"Town A\" already"), std::string::npos) << again.err;
    EXPECT_EQ(cli({"replace", "SOCCER.STK", "list"}).out, "Town A FC\tTown A\n");

    writeFile(dir.file("in.lgx"), "FILE(SOCCER.STK)\r\n1997.08.16.00:Town A FC:2:1:Town B:1:::::0\r\n");
    // Town A FC is no team of the league, and without the replacement the row would be rejected.
    EXPECT_EQ(cli({"import", "SOCCER.STK", "in.lgx"}).out, "1 new, 0 updated, 0 rejected\n");
    const std::unique_ptr<DataOps> data = load("SOCCER.STK");
    FixtureRecord fixture;
    ASSERT_TRUE(data->getFixture(packDate(1997, 8, 16), 0, fixture));
    // The fixture holds the id of Town A and not the imported name, so removing the replacement
    // afterwards does not affect it.
    EXPECT_EQ(std::uint32_t(fixture.homeTeam), data->findTeamByName("Town A", true));

    ASSERT_EQ(cli({"replace", "SOCCER.STK", "remove", "Town A FC"}).exitCode, 0);
    EXPECT_EQ(cli({"replace", "SOCCER.STK", "list"}).out, "");
}

TEST_F(EditCommands, TeamsAreAddedWithTheirFieldRenamedAndDeletedWithTheirFixtures) {
    addFixture();
    ASSERT_EQ(cli({"team", "SOCCER.STK", "add", "Harbour Town", "--division", "South", "--field", "Quay Park"}).exitCode, 0);
    // "--" ends the options: a name may start like one.
    const CliRun dashed = cli({"team", "SOCCER.STK", "add", "--division", "South", "--", "--1 FC"});
    ASSERT_EQ(dashed.exitCode, 0) << dashed.err;
    ASSERT_EQ(cli({"team", "SOCCER.STK", "rename", "Town B", "Town Bee"}).exitCode, 0);
    const CliRun deleted = cli({"team", "SOCCER.STK", "delete", "Town A", "--force"});
    EXPECT_EQ(deleted.exitCode, 0) << deleted.err;
    EXPECT_EQ(deleted.out, "1 fixture(s) deleted with the team\n");
    EXPECT_EQ(cli({"team", "SOCCER.STK", "list"}).out,
              "City C\tNorth\nTown Bee\tNorth\n--1 FC\tSouth\nHarbour Town\tSouth\nRovers D\tSouth\nUnited E\tSouth\n");

    const std::unique_ptr<DataOps> data = load("SOCCER.STK");
    TeamRecord harbour;
    ASSERT_TRUE(data->findTeam(data->findTeamByName("Harbour Town", true), harbour));
    FieldRecord field;
    ASSERT_GE(data->findField(harbour.homeField, &field), 0);
    EXPECT_EQ(std::string(textOf(field.name)), "Quay Park");
    EXPECT_EQ(+field.flags, FieldHomeOfTeam);
    EXPECT_EQ(+harbour.current.home.form[0], kNoFormEntry);
    EXPECT_EQ(data->matchDayCount(), 0u); // the match day went with its last fixture
}

TEST_F(EditCommands, RanksPlacesAndPoolsPointsAreSetAndShown) {
    // South above North once its rank is higher.
    ASSERT_EQ(cli({"division", "SOCCER.STK", "rank", "South", "4.5"}).exitCode, 0);
    ASSERT_EQ(cli({"division", "SOCCER.STK", "places", "South", "--promote", "2", "--demote", "3"}).exitCode, 0);
    ASSERT_EQ(cli({"division", "SOCCER.STK", "places", "South", "--demote", "1"}).exitCode, 0);
    EXPECT_EQ(cli({"division", "SOCCER.STK", "rank", "South"}).out, "4.5\n");
    EXPECT_EQ(cli({"division", "SOCCER.STK", "places", "South"}).out, "promote 2, demote 1\n");
    EXPECT_EQ(cli({"division", "SOCCER.STK", "list"}).out, "South\t2 teams\nNorth\t3 teams\n");
    TeamRecord rovers;
    const std::unique_ptr<DataOps> data = load("SOCCER.STK");
    ASSERT_TRUE(data->findTeam(data->findTeamByName("Rovers D", true), rovers));
    EXPECT_EQ(+rovers.rank, 45); // the teams carry their division's rank

    ASSERT_EQ(cli({"league", "SOCCER.STK", "points", "Test League", "2,1,1,1,0", "--pools", "1,2,3,3,1.5"}).exitCode, 0);
    ASSERT_EQ(cli({"league", "SOCCER.STK", "points", "Test League", "--pools", "1,2.5,3,3,1.5"}).exitCode, 0);
    EXPECT_EQ(cli({"league", "SOCCER.STK", "points", "Test League"}).out,
              "points 2.0,1.0,1.0,1.0,0.0\tpools 1.0,2.5,3.0,3.0,1.5\n");
}

TEST_F(LeagueCommands, NewRanksTheDivisionsInTheOrderGivenWithTheUsualPoolsPointsAndThePresets) {
    ASSERT_EQ(cli({"new", "NEW.STK", "--league", "L", "--division", "Premier", "--division", "First", "--division",
                   "Second"})
                  .exitCode,
              0);
    EXPECT_EQ(cli({"division", "NEW.STK", "list"}).out, "Premier\t0 teams\nFirst\t0 teams\nSecond\t0 teams\n");
    EXPECT_EQ(cli({"league", "NEW.STK", "points", "L"}).out, "points 3.0,1.0,1.0,1.0,0.0\tpools 1.0,2.0,3.0,3.0,1.5\n");
    const std::unique_ptr<DataOps> data = load("NEW.STK");
    for (int algorithm = 0; algorithm < kPredictionAlgorithms; ++algorithm) {
        PredictionFactor first{};
        ASSERT_TRUE(data->getPredictionFactor(algorithm, 0, first));
        EXPECT_NE(+first.kind, 0) << algorithm;
    }
    ASSERT_EQ(cli({"new", "POOLS.STK", "--league", "L", "--pools", "1,1,1,1,1"}).exitCode, 0);
    EXPECT_EQ(cli({"league", "POOLS.STK", "points", "L"}).out, "points 3.0,1.0,1.0,1.0,0.0\tpools 1.0,1.0,1.0,1.0,1.0\n");
}

TEST_F(EditCommands, EachCommandExplainsItsActions) {
    for (const char* command : {"league", "division", "team", "replace"}) {
        const CliRun help = cli({command, "--help"});
        EXPECT_EQ(help.exitCode, 0) << command;
        // The help needs no data file, and the usage line must stand at the very start of the
        // output.
        EXPECT_EQ(help.out.rfind(std::string("usage: gvane-cli ") + command + " DATA.STK ACTION", 0), 0u);
        // list is the first action in the help of all four commands.
        EXPECT_NE(help.out.find("\nactions:\n  list"), std::string::npos) << help.out;
    }
}

} // namespace
} // namespace goalvane
