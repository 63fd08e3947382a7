// gvane-cli import on the files that are no results file, on names outside Windows-1252 and at
// the line limit; and the inputs and outputs that every command must refuse before it reads or
// writes: a folder, a FIFO or a device given as a file, and the data file given as the output.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "cli/CliRun.h"
#include "exchange/ExchangeReader.h"
#include "league/FixedText.h"
#include "store/DateClass.h"
#include "support/TempDir.h"
#include "support/TestLeague.h"

namespace goalvane {
namespace {

using test::CliRun;
using test::readFile;
using test::TestLeague;
using test::writeFile;

// Starts each test with one played fixture, Town A against Town B, and a FIFO beside the database.
// Nothing ever writes to the FIFO, so a command that opened it for reading in the ordinary way
// would block and the test would hang.
class ImportCli : public test::CliTest {
protected:
    void SetUp() override {
        TestLeague league;
        league.add(packDate(1997, 8, 16), league.fixture("Town A", "Town B", 0, 2, 1, 1));
        ASSERT_TRUE(league.data.save(dir.file("SOCCER.STK"), true));
        ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
    }
    std::string database() const { return readFile(dir.file("SOCCER.STK")); }
};

TEST_F(ImportCli, WhatIsNoResultsOrExchangeFileIsRefusedWithItsReasonAndExitStatus1) {
    writeFile(dir.file("players.csv"), "Name,Club,Position,Goals\nKane,Bayern,FW,36\n");
    writeFile(dir.file("empty.lgx"), "");
    mkdir(dir.file("folder").c_str(), 0700);
    const std::string before = database();
    const std::pair<const char*, const char*> cases[] = {
        {"players.csv", "its columns are not those of a results layout the import knows: it needs columns for the "
                        "date, home, away, home-goals and away-goals (or one score column), which gvane-cli import "
                        "--column ROLE=NAME names; its columns are Name, Club, Position, Goals"},
        {"empty.lgx", "it is empty"},
        {"folder", "it is not a regular file (a folder, a FIFO or a device)"},
        {"fifo", "it is not a regular file (a folder, a FIFO or a device)"},
        {"/dev/zero", "it is not a regular file (a folder, a FIFO or a device)"},
    };
    for (const auto& [file, reason] : cases) {
        const CliRun run = cli({"import", "SOCCER.STK", file, "--division", "North"});
        EXPECT_EQ(run.exitCode, 1) << file;
        EXPECT_NE(run.err.find("Nothing was imported from " + std::string(file) + ": " + reason + "."), std::string::npos)
            << run.err;
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(database(), before);
}

TEST_F(ImportCli, NamesTransliteratedAndRemovedFixturesAreToldAfterTheSummary) {
    // The letter ş is not in Windows-1252, so the team is stored as Besiktas. The name occurs in
    // both matches but is reported once.
    writeFile(dir.file("tr.json"), R"([{"date": "2023-08-12", "team1": "Beşiktaş", "team2": "Town B", "score": {"ft": [2, 0]}},
        {"date": "2023-08-19", "team1": "Town A", "team2": "Beşiktaş", "score": {"ft": [0, 1]}}])");
    const CliRun run = cli({"import", "SOCCER.STK", "tr.json", "--division", "North"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "2 new, 0 updated, 0 rejected\nthe name \"Beşiktaş\" is imported as \"Besiktas\"\n");
    // The report is written although no row was rejected, because it also carries the notes on
    // names.
    EXPECT_EQ(readFile(dir.file("IMPORT.ERR")), "the name \"Beşiktaş\" is imported as \"Besiktas\"\r\n");

    // Town A already plays Town B on this date under the same number 00. The new fixture takes
    // that place, and the old one is removed and kept in full in the report.
    writeFile(dir.file("in.lgx"), "1997.08.16.00:Town A:1:0:City C:1:::::0\r\n");
    const CliRun exchange = cli({"import", "SOCCER.STK", "in.lgx"});
    EXPECT_EQ(exchange.out, "1 new, 0 updated, 0 rejected, 1 removed\n");
    EXPECT_NE(readFile(dir.file("IMPORT.ERR")).find("1997.08.16.00:Town A:2:1:Town B:1:::::0\r\n"), std::string::npos);
}

TEST_F(ImportCli, RowsLeftUnreadAtTheLimitAreCountedAndExitStatus1) {
    std::string csv = "Div,Date,HomeTeam,AwayTeam,FTHG,FTAG\n";
    for (int i = 0; i < kExchangeRecordLimit + 3; ++i) csv += "E0,16/08/97,Nobody,Town B,1,0\n";
    writeFile(dir.file("big.csv"), csv);
    const CliRun run = cli({"import", "SOCCER.STK", "big.csv"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "0 new, 0 updated, 30000 rejected\nthe import failed: nothing was imported: all 30000 of its "
                       "lines were rejected\n3 matches after the first 30000 were left unread: nothing of them was "
                       "imported; import the file in parts, by date ranges (--from, --to) or by rows picked (--where)\n");
    EXPECT_NE(run.err.find("The maximum number of records have been imported or exported!"), std::string::npos);
    EXPECT_NE(run.err.find("the rest of the file was left unread"), std::string::npos) << run.err;
}

// A results file brings names that an exchange file could not carry: each is refused with its
// reason and no team is made; the names it brings that are fit go out in an export and come back
// from it as they went.
TEST_F(ImportCli, NewNamesExchangeFilesCannotCarryAreRefusedAndAnExportReadsBackTheSame) {
    writeFile(dir.file("hostile.csv"), "Div,Date,HomeTeam,AwayTeam,FTHG,FTAG\r\n"
                                       "E0,23/08/97,Alpha:Beta,Town B,1,0\r\n"
                                       "E0,23/08/97,\"Say \"\"Hi\"\" FC\",Town A,1,0\r\n"
                                       "E0,23/08/97,\"Evil\r\nX\",City C,1,0\r\n"
                                       "E0,23/08/97,\"SEPARATORS\",Rovers D,1,0\r\n"
                                       "E0,30/08/97,=cmd|' /C calc'!A0,@SUM(1+1),2,2\r\n");
    const CliRun run = cli({"import", "SOCCER.STK", "hostile.csv", "--division", "North"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "1 new, 0 updated, 4 rejected\nthe import failed: more than half of its lines were rejected "
                       "(4 of 5)\n")
        << run.err;
    const std::string errors = readFile(dir.file("IMPORT.ERR"));
    for (const char* reason : {"the name of a new team holds \":\", the separator of exchange files",
                               "the name of a new team holds a double quote, which exchange files leave out",
                               "the name of a new team holds a control character (CR, LF, TAB, ESC, ...)",
                               "the name of a new team holds the word SEPARATOR"})
        EXPECT_NE(errors.find(reason), std::string::npos) << reason << "\n" << errors;
    EXPECT_EQ(cli({"team", "SOCCER.STK", "list"}).out.find("Alpha"), std::string::npos);

    const CliRun exported = cli({"export", "SOCCER.STK", "all.lgx", "--from", "19970801", "--to", "19970831"});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_EQ(readFile(dir.file("all.lgx")), "1997.08.16.00:Town A:2:1:Town B:1:::::0\r\n"
                                             "1997.08.30.00:=cmd|' /C calc'!A0:2:2:@SUM(1+1):1:::::0\r\n");
    const CliRun again = cli({"import", "SOCCER.STK", "all.lgx"});
    EXPECT_EQ(again.out, "0 new, 2 updated, 0 rejected\n") << again.err;
}

// Dates at the ends of the calendar: the first and the last day of years 1 to 9999 are taken (and
// recalculating over them is no slower than a season), the days beyond are refused.
TEST_F(ImportCli, AnImportTakesTheCalendarsEndsAndRefusesWhatLiesBeyond) {
    const struct {
        const char* file;
        const char* content;
        const char* summary;
    } cases[] = {
        {"ends.json",
         R"([{"date": "0001-01-01", "team1": "Town A", "team2": "Town B", "score": {"ft": [1, 0]}},
             {"date": "9999-12-31", "team1": "Town B", "team2": "Town A", "score": {"ft": [2, 0]}},
             {"date": "0000-12-31", "team1": "Town A", "team2": "Town B", "score": {"ft": [1, 0]}},
             {"date": "10000-01-01", "team1": "Town A", "team2": "Town B", "score": {"ft": [1, 0]}}])",
         "2 new, 0 updated, 2 rejected\n"},
        {"ends.csv",
         "Div,Date,HomeTeam,AwayTeam,FTHG,FTAG\nE0,02/01/0001,Town A,City C,1,0\nE0,30/12/9999,City C,Town A,1,0\n"
         "E0,01/01/0000,Town A,City C,1,0\nE0,01/01/10000,Town A,City C,1,0\n",
         "2 new, 0 updated, 2 rejected\n"},
        // A year of five digits moves the separator off its column: no exchange line, passed over.
        {"ends.lgx",
         "0001.01.03.00:Town B:1:0:City C:1:::::0\r\n9999.12.29.00:City C:1:0:Town B:1:::::0\r\n"
         "0000.12.31.00:Town B:1:0:City C:1:::::0\r\n10000.01.01.00:Town B:1:0:City C:1:::::0\r\n",
         "2 new, 0 updated, 1 rejected\n"},
    };
    for (const auto& c : cases) {
        writeFile(dir.file(c.file), c.content);
        const CliRun run = cli({"import", "SOCCER.STK", c.file});
        EXPECT_EQ(run.out, c.summary) << c.file << ": " << run.err;
    }
    const CliRun info = cli({"info", "SOCCER.STK"});
    EXPECT_NE(info.out.find("Statistics window: Mon 01 Jan 0001 to Fri 31 Dec 9999"), std::string::npos) << info.out;
}

// A name stored before names were checked keeps its fixture out of an export, and so does the
// export's limit; either way the export says how many and ends with exit status 1.
TEST_F(ImportCli, AnExportThatLeavesFixturesOutSaysHowManyAndExitStatus1) {
    TestLeague league;
    TeamRecord team;
    ASSERT_TRUE(league.data.findTeam(league.id("City C"), team));
    setText(team.name, "Alpha:Beta");
    ASSERT_TRUE(league.data.saveTeam(team));
    league.add(packDate(1997, 8, 16), league.fixture("Town A", "Town B", 0, 2, 1, 1));
    league.add(packDate(1997, 8, 16), league.fixture("City C", "Rovers D", 1, 0, 0, 1));
    FixtureRecord more{};
    more.sequence = kSequenceLast;
    for (int n = 0; n < kExchangeRecordLimit + 3; ++n)
        ASSERT_TRUE(league.add(DateClass::addDays(packDate(1998, 1, 1), n / 200), more));
    ASSERT_TRUE(league.data.save(dir.file("BIG.STK"), true));

    const CliRun named = cli({"export", "BIG.STK", "aug.lgx", "--from", "19970801", "--to", "19970831"});
    EXPECT_EQ(named.exitCode, 1);
    EXPECT_EQ(named.out, "1 fixtures exported\n");
    EXPECT_EQ(named.err, "gvane-cli: 1 fixture(s) were left out, because an exchange file cannot carry a name of "
                         "theirs; the first: the name \"Alpha:Beta\" holds \":\", the separator of exchange files\n");
    EXPECT_EQ(readFile(dir.file("aug.lgx")), "1997.08.16.00:Town A:2:1:Town B:1:::::0\r\n");

    const CliRun limited = cli({"export", "BIG.STK", "all.lgx", "--from", "19970801", "--to", "19991231"});
    EXPECT_EQ(limited.exitCode, 1);
    EXPECT_NE(limited.err.find("the export stopped at its limit of 30000 fixtures; 5 fixture(s) of the range were "
                               "left out"),
              std::string::npos)
        << limited.err;
    EXPECT_EQ(limited.err.find("Error (#"), std::string::npos) << limited.err;

    const CliRun unwritable = cli({"export", "BIG.STK", "no/such/folder/x.lgx", "--from", "19970801", "--to",
                                   "19970831"});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_EQ(unwritable.err, "gvane-cli: cannot write no/such/folder/x.lgx: No such file or directory\n");
}

TEST_F(ImportCli, ColumnsAreNamedAndRowsPickedAndAFileOfSeveralDivisionsIsRefusedWithItsValues) {
    writeFile(dir.file("two.csv"), "Div,Date,HomeTeam,AwayTeam,FTHG,FTAG\n"
                                   "E0,1997-08-23,Town A,Town B,1,0\nE1,1997-08-23,City C,Town A,2,2\n");
    writeFile(dir.file("other.csv"), "Played on,Host,Guest,Result\n30.08.1997,Town B,City C,3-1\n");
    struct Case {
        std::vector<std::string> command;
        int exitCode;
        const char* out;
        const char* err;
    };
    const Case cases[] = {
        {{"import", "SOCCER.STK", "two.csv"}, 1, "",
         "its Div column holds more than one value, and one table cannot hold them all: E0 (1 matches), E1 (1 "
         "matches); import one at a time (gvane-cli import --where Div=VALUE)"},
        {{"import", "SOCCER.STK", "two.csv", "--where", "Div=E0"}, 0,
         "1 new, 0 updated, 0 rejected\n1 rows were passed over: --where did not pick them\n", ""},
        {{"import", "SOCCER.STK", "other.csv", "--column", "date=Played on", "--column", "home=Host", "--column",
          "away=Guest", "--column", "score=Result"},
         0, "1 new, 0 updated, 0 rejected\n", ""},
        {{"import", "SOCCER.STK", "other.csv", "--column", "when=Played on"}, 1, "",
         "--column needs ROLE=NAME, ROLE one of date, home, away, home-goals, away-goals, score"},
        {{"import", "SOCCER.STK", "other.csv", "--where", "=E0"}, 1, "", "--where needs COLUMN=VALUE"},
    };
    for (const Case& c : cases) {
        const CliRun run = cli(c.command);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.command.back() << run.err;
        EXPECT_EQ(run.out, c.out) << c.command.back();
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    }
}

TEST_F(ImportCli, AnImportThatRejectedMoreThanHalfOfItsLinesExitsWithStatus1) {
    writeFile(dir.file("half.csv"), "Div,Date,HomeTeam,AwayTeam,FTHG,FTAG\n"
                                    "E0,1997-08-23,Town A,Town B,1,0\nE0,1997-08-23,Nobody,Town A,2,2\n"
                                    "E0,1997-08-30,Nobody,Town A,2,2\n");
    const CliRun run = cli({"import", "SOCCER.STK", "half.csv"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "1 new, 0 updated, 2 rejected\nthe import failed: more than half of its lines were rejected "
                       "(2 of 3)\n");
    EXPECT_NE(run.err.find("the import failed: more than half of its lines were rejected (2 of 3)"), std::string::npos);
    // What was imported is saved all the same.
    EXPECT_EQ(cli({"import", "SOCCER.STK", "half.csv"}).out.substr(0, 28), "0 new, 1 updated, 2 rejected");
}

TEST_F(ImportCli, AFifoOrADeviceAsTheDataFileThePatternOrTheHeaderIsRefusedAtOnce) {
    // The special files stand in turn for the data file, the pattern and the header. The other
    // arguments are valid, so nothing else should make a command fail.
    const std::vector<std::vector<std::string>> commands = {
        {"info", "fifo"},
        {"info", "/dev/zero"},
        {"schedule", "SOCCER.STK", "--division", "North", "--start", "19970816", "--pattern", "fifo"},
        {"schedule", "SOCCER.STK", "--division", "North", "--start", "19970816", "--pattern", "/dev/zero"},
        {"export", "SOCCER.STK", "out.lgx", "--from", "19970816", "--to", "19970816", "--header", "fifo"},
    };
    for (const auto& command : commands) {
        const CliRun run = cli(command);
        EXPECT_EQ(run.exitCode, 1) << command[0] << " " << command.back();
        EXPECT_NE(run.err, "") << command[0];
    }
    // The header is checked before the output is opened, so the refused export leaves no file.
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.lgx")));
}

TEST_F(ImportCli, ExportAndPrintRefuseTheDataFileAsTheirOutput) {
    const std::string before = database();
    // The path ./SOCCER.STK names the same file in other words, so comparing the two arguments as
    // text would not be enough. Appending is refused as well as replacing.
    const std::vector<std::vector<std::string>> commands = {
        {"export", "SOCCER.STK", "SOCCER.STK", "--from", "19970816", "--to", "19970816"},
        {"export", "SOCCER.STK", "./SOCCER.STK", "--from", "19970816", "--to", "19970816", "--append"},
        {"print", "SOCCER.STK", "division", "--pdf", "SOCCER.STK"},
    };
    for (const auto& command : commands) {
        const CliRun run = cli(command);
        EXPECT_EQ(run.exitCode, 1) << command[0];
        EXPECT_NE(run.err.find("SOCCER.STK is the data file itself"), std::string::npos) << run.err;
    }
    EXPECT_EQ(database(), before);
}

// A copy receives next week's coupon from another as an exchange file over the fixtures it has
// already: by default only results are taken ("1 updated", no pools matches); --take-coupon
// takes the coupon numbers, and --mark-changed lets export --changed pass the import on.
TEST_F(ImportCli, AReimportTakesTheCouponWhenAskedAndIsPassedOnWhenMarkedChanged) {
    writeFile(dir.file("next.lgx"), "FILE(SOCCER.STK)\r\n1997.08.16.00:Town A:2:1:Town B:1:Field 1::::1\r\n");
    EXPECT_EQ(cli({"import", "SOCCER.STK", "next.lgx"}).out, "0 new, 1 updated, 0 rejected\n");
    const CliRun none = cli({"predict", "SOCCER.STK", "19970816"});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_NE(none.err.find("no pools matches"), std::string::npos) << none.err;
    EXPECT_EQ(cli({"export", "SOCCER.STK", "out.lgx", "--changed", "--from", "19970801", "--to", "19970831"}).exitCode, 0);
    EXPECT_EQ(readFile(dir.file("out.lgx")).find("Town A"), std::string::npos);

    const CliRun taken = cli({"import", "SOCCER.STK", "next.lgx", "--take-coupon", "--mark-changed"});
    EXPECT_EQ(taken.out, "0 new, 1 updated, 0 rejected\n") << taken.err;
    const CliRun predicted = cli({"predict", "SOCCER.STK", "19970816"});
    EXPECT_EQ(predicted.exitCode, 0) << predicted.err;
    EXPECT_NE(predicted.out.find("Town A"), std::string::npos) << predicted.out;
    EXPECT_EQ(cli({"export", "SOCCER.STK", "out.lgx", "--changed", "--from", "19970801", "--to", "19970831"}).exitCode, 0);
    EXPECT_NE(readFile(dir.file("out.lgx")).find("1997.08.16.00:Town A:2:1:Town B:1:Field 1::::1"), std::string::npos)
        << readFile(dir.file("out.lgx"));
}

} // namespace
} // namespace goalvane
