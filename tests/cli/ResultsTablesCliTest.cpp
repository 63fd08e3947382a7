// gvane-cli tables on a results file: the table a league made from it would show, in one
// command that writes nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "cli/CliRun.h"
#include "support/TempDir.h"
#include "support/TestLeague.h"

namespace goalvane {
namespace {

using test::CliRun;
using test::writeFile;

// A football-data file: a win, draws, a 3-3, and a match not yet played.
constexpr std::string_view kResults = "\xEF\xBB\xBF"
                                      "Div,Date,HomeTeam,AwayTeam,FTHG,FTAG,FTR\r\n"
                                      "SP1,17/08/24,Atl\xC3\xA9tico,Bayern M\xC3\xBCnchen,2,1,H\r\n"
                                      "SP1,18/08/24,Sevilla,Real Madrid,0,0,D\r\n"
                                      "SP1,24/08/24,Bayern M\xC3\xBCnchen,Sevilla,3,3,D\r\n"
                                      "SP1,25/08/24,Real Madrid,Atl\xC3\xA9tico,0,2,A\r\n"
                                      "SP1,31/08/24,Sevilla,Atl\xC3\xA9tico,,,\r\n";

class ResultsTablesCli : public test::CliTest {
protected:
    void SetUp() override { writeFile(dir.file("SP1.csv"), kResults); }
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(ResultsTablesCli, TheTableOfAResultsFileIsThatOfALeagueImportingItAndNothingIsWritten) {
    for (const std::vector<std::string>& options : {std::vector<std::string>{},
                                                    {"--points", "2,1,1,1,0"},
                                                    {"--from", "20240818", "--to", "20240824"}}) {
        std::vector<std::string> direct = {"tables", "SP1.csv"};
        direct.insert(direct.end(), options.begin(), options.end());
        const CliRun table = cli(direct);
        ASSERT_EQ(table.exitCode, 0) << table.err;
        EXPECT_EQ(files(), (std::vector<std::string>{"SP1.csv"}));

        // The same by the three commands it took before.
        std::vector<std::string> made = {"new", "SP1.STK", "--league", "Results", "--division", "SP1"};
        std::vector<std::string> import = {"import", "SP1.STK", "SP1.csv", "--division", "SP1"};
        for (std::size_t i = 0; i < options.size(); i += 2) {
            std::vector<std::string>& command = options[i] == "--points" ? made : import;
            command.insert(command.end(), {options[i], options[i + 1]});
        }
        ASSERT_EQ(cli(made).exitCode, 0);
        ASSERT_EQ(cli(import).exitCode, 0);
        EXPECT_EQ(table.out, cli({"tables", "SP1.STK"}).out) << options.size();
        std::filesystem::remove(dir.file("SP1.STK"));
        std::filesystem::remove(dir.file("IMPORT.ERR"));
    }
    // A file whose name makes no division name gives its division another.
    std::filesystem::copy_file(dir.file("SP1.csv"), dir.file("SP1:2024.csv"));
    const CliRun colon = cli({"tables", "SP1:2024.csv"});
    EXPECT_EQ(colon.exitCode, 0) << colon.err;
    EXPECT_NE(colon.out.find("Division: Results\n"), std::string::npos) << colon.out;
    std::filesystem::remove(dir.file("SP1:2024.csv"));
    // Atletico 6 points from two wins, the unplayed match counted nowhere.
    const CliRun table = cli({"tables", "SP1.csv"});
    EXPECT_NE(table.out.find("Division: SP1\n"), std::string::npos) << table.out;
    EXPECT_NE(table.out.find("  1  Atl\xC3\xA9tico "), std::string::npos) << table.out;
    EXPECT_EQ(table.err, "");
}

TEST_F(ResultsTablesCli, WhatDoesNotFitIsRefusedOrCounted) {
    writeFile(dir.file("players.csv"), "Name,Club,Position,Goals\nKane,Bayern,FW,36\n");
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"tables", "players.csv"}, "its columns are not those of a results layout the import knows"},
        {{"tables", "SP1.csv", "--league", "Liga"}, "--league is for a data file"},
        {{"tables", "SP1.csv", "--points", "3,1,1"}, "--points takes five numbers"},
        {{"tables", "SP1.csv", "--from", "20240231"}, "--from needs a date as YYYYMMDD"},
        {{"tables", "MISSING.csv"}, "cannot read MISSING.csv"},
    };
    for (const auto& c : cases) {
        const CliRun run = cli(c.args);
        EXPECT_EQ(run.exitCode, 1) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    test::TestLeague league;
    ASSERT_TRUE(league.data.save(dir.file("SOCCER.STK"), true));
    const CliRun points = cli({"tables", "SOCCER.STK", "--points", "3,1,1,1,0"});
    EXPECT_EQ(points.exitCode, 1);
    EXPECT_NE(points.err.find("--points is for a results file"), std::string::npos) << points.err;

    // A match that cannot be stored is counted; the dates --from leaves out are not.
    writeFile(dir.file("SP1.csv"), std::string(kResults) + "SP1,01/09/24,Sevilla,Real Madrid,2x,0,H\r\n");
    const CliRun range = cli({"tables", "SP1.csv", "--from", "20240824"});
    EXPECT_EQ(range.exitCode, 0);
    EXPECT_NE(range.err.find("1 match(es) of SP1.csv could not be stored and were left out"), std::string::npos)
        << range.err;
}

} // namespace
} // namespace goalvane
