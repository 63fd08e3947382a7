#include <gtest/gtest.h>

#include "cli/DemoDatabaseTest.h"
#include "support/TempDir.h"
#include "support/TestLeague.h"

namespace goalvane {
namespace {

using test::CliRun;
using test::readFile;

constexpr auto npos = std::string::npos;

// gvane-cli stats and graph on the demo database: fifteen played coupons of 30 pools matches, the
// next two to play, and predictions on all of them.
class StatsGraphCli : public test::DemoDatabaseTest {};

TEST_F(StatsGraphCli, CountThePlayedCouponsAndSaveNothing) {
    // Kept to compare at the end, after both commands have run, so a save by either of them would
    // show.
    const std::string before = readFile(dir.file("DEMO.STK"));
    const CliRun stats = cli({"stats", "DEMO.STK", "20240801", "20250531"});
    EXPECT_EQ(stats.exitCode, 0) << stats.err;
    // With position 0 rfind tests only the start of the output, so the header must come first
    // while the lines below it stay free.
    EXPECT_EQ(stats.out.rfind("Complete coupons of 30 pools matches from August 1, 2024 to May 31, 2025: 15\n"
                              "Included: Home, 0-0, 1-1, X-X, Away; by coupon line, ascending\n",
                              0),
              0u)
        << stats.out;
    EXPECT_NE(stats.out.find("\n   1    15 "), npos) << "line 1 came up on every coupon";
    EXPECT_NE(stats.out.find("\n  30    15 "), npos);
    // The total is 15 coupons of 30 matches, 450.
    EXPECT_NE(stats.out.find("\n All   450 "), npos);
    // As of Saturday 5 October the range ends the day before: the eight Saturdays from 10 August.
    const CliRun asOf = cli({"stats", "DEMO.STK", "20240801", "20250531", "--as-of", "20241005"});
    // The header must show the shortened end, October 4, and not the May 31 that was asked for.
    EXPECT_EQ(asOf.out.rfind("Complete coupons of 30 pools matches from August 1, 2024 to October 4, 2024: 8\n", 0),
              0u)
        << asOf.out;

    // Without --range the graph takes the stored range and result groups.
    const CliRun graph = cli({"graph", "DEMO.STK", "20240810", "20241116", "--algorithm", "2"});
    // The period runs from the first played Saturday, 10 August, to the fifteenth, 16 November.
    EXPECT_EQ(graph.exitCode, 0) << graph.err;
    EXPECT_EQ(
        graph.out.rfind("Algorithm 2 from August 10, 2024 to November 16, 2024, CALC values -1,000 to 1,000\n"
                        "Draw window (500) to (500)\n"
                        "Included: Home Win, Draw 0-0, Draw 1-1, Draw X-X, Away Win\n",
                        0),
        0u)
        << graph.out;
    EXPECT_NE(graph.out.find("    49        960"), npos);
    EXPECT_EQ(graph.out.find("Points in graph: -\n"), npos) << graph.out;
    EXPECT_EQ(readFile(dir.file("DEMO.STK")), before);
}

TEST_F(StatsGraphCli, SayWhenThereIsNothingToCount) {
    // The weeks still to play hold no complete coupon and no played match.
    const CliRun stats = cli({"stats", "DEMO.STK", "20241123", "20250531"});
    EXPECT_EQ(stats.exitCode, 0) << stats.err;
    // The whole output is compared, so no empty table may follow the message.
    EXPECT_EQ(stats.out, "No complete coupon of 30 pools matches from November 23, 2024 to May 31, 2025.\n");

    // The first period lies after the last played match day, the second has its start after its
    // end. Both count as empty, not as wrong arguments.
    for (const auto& [from, to] : {std::pair{"20241123", "20250531"}, std::pair{"20241116", "20240810"}}) {
        const CliRun graph = cli({"graph", "DEMO.STK", from, to, "--range", "1000"});
        EXPECT_EQ(graph.exitCode, 0) << graph.err;
        EXPECT_NE(graph.out.find("No played pools match has its CALC value in the range.\n"), npos)
            << from << " " << to << "\n"
            << graph.out;
    }
}

// A new database's draw window is 0 to 0, which every count takes as 399 to 599: the graph says
// what it used.
TEST_F(StatsGraphCli, TheGraphNamesTheDrawWindowItUses) {
    // A database that never had a draw window set (0 to 0 stored): every count uses 399 to 599.
    test::TestLeague league;
    ASSERT_TRUE(league.data.save(dir.file("OLD.STK"), true));
    const CliRun graph = cli({"graph", "OLD.STK", "20240801", "20250531"});
    EXPECT_EQ(graph.exitCode, 0) << graph.err;
    EXPECT_NE(graph.out.find("Draw window (399) to (599)\n"), npos) << graph.out;
    // gvane-cli new takes the presets with the window they were measured with.
    ASSERT_EQ(cli({"new", "NEW.STK", "--league", "County", "--division", "Premier"}).exitCode, 0);
    const CliRun presets = cli({"graph", "NEW.STK", "20240801", "20250531"});
    EXPECT_NE(presets.out.find("Draw window (500) to (500)\n"), npos) << presets.out;
}

TEST_F(StatsGraphCli, RefuseWrongArguments) {
    // Each entry has one thing wrong. A range of 1000 is accepted in the test above, but 1e3, the
    // same number in another notation, is not.
    const std::vector<std::vector<std::string>> wrong = {
        {"stats", "DEMO.STK", "20240801", "2025"},
        {"stats", "DEMO.STK", "20240801", "20250531", "--perm", "5"},
        {"stats", "DEMO.STK", "20240801", "20250531", "--date", "tomorrow"},
        {"graph", "DEMO.STK", "20240801", "20250531", "--range", "5"},
        {"graph", "DEMO.STK", "20240801", "20250531", "--range", "100001"},
        {"graph", "DEMO.STK", "20240801", "20250531", "--range", "1e3"},
        {"graph", "DEMO.STK", "20240801", "20250531", "--algorithm", "0"},
        {"graph", "MISSING.STK", "20240801", "20250531"},
    };
    for (const auto& args : wrong) {
        const CliRun run = cli(args);
        EXPECT_NE(run.exitCode, 0) << args[1] << " " << args.back();
        // A refusal must print no partial result, so that a script reading the output does not
        // take it for an answer.
        EXPECT_TRUE(run.out.empty());
        EXPECT_FALSE(run.err.empty());
    }
}

} // namespace
} // namespace goalvane
