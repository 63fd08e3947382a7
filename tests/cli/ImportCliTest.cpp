// gvane-cli import on the files that are no results file, on names outside Windows-1252 and at
// the line limit; and the inputs and outputs that every command must refuse before it reads or
// writes: a folder, a FIFO or a device given as a file, and the data file given as the output.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "cli/CliRun.h"
#include "core/exchange/TestLeague.h"
#include "exchange/ExchangeReader.h"

namespace goalvane {
namespace {

using test::CliRun;
using test::readFile;
using test::TestLeague;
using test::writeFile;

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
        {"players.csv", "it is neither a results file nor an exchange file (no line of it is a fixture)"},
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
    writeFile(dir.file("tr.json"), R"([{"date": "2023-08-12", "team1": "Beşiktaş", "team2": "Town B", "score": {"ft": [2, 0]}},
        {"date": "2023-08-19", "team1": "Town A", "team2": "Beşiktaş", "score": {"ft": [0, 1]}}])");
    const CliRun run = cli({"import", "SOCCER.STK", "tr.json", "--division", "North"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "2 new, 0 updated, 0 rejected\nthe name \"Beşiktaş\" is imported as \"Besiktas\"\n");
    EXPECT_EQ(readFile(dir.file("IMPORT.ERR")), "the name \"Beşiktaş\" is imported as \"Besiktas\"\r\n");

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
    EXPECT_EQ(run.out, "0 new, 0 updated, 30000 rejected\n3 matches after the first 30000 were left unread: "
                       "nothing of them was imported\n");
    EXPECT_NE(run.err.find("The maximum number of records have been imported or exported!"), std::string::npos);
    EXPECT_NE(run.err.find("the rest of the file was left unread"), std::string::npos) << run.err;
}

TEST_F(ImportCli, AFifoOrADeviceAsTheDataFileThePatternOrTheHeaderIsRefusedAtOnce) {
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
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.lgx")));
}

TEST_F(ImportCli, ExportAndPrintRefuseTheDataFileAsTheirOutput) {
    const std::string before = database();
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
