#include <gtest/gtest.h>

#include "cli/DemoDatabaseTest.h"

namespace goalvane {
namespace {

using test::CliRun;
using test::readFile;

constexpr auto npos = std::string::npos;

// gvane-cli stats and graph on the demo database, which has no complete coupon (nine pools
// matches a date against a coupon of 58 lines) but played pools matches with predictions.
class StatsGraphCli : public test::DemoDatabaseTest {};

TEST_F(StatsGraphCli, SayWhenThereIsNothingToCountAndSaveNothing) {
    const std::string before = readFile(dir.file("DEMO.STK"));
    const CliRun stats = cli({"stats", "DEMO.STK", "20240801", "20250531"});
    EXPECT_EQ(stats.exitCode, 0) << stats.err;
    EXPECT_EQ(stats.out, "No complete coupon of 58 pools matches from August 1, 2024 to May 31, 2025.\n");

    const CliRun graph = cli({"graph", "DEMO.STK", "20241005", "20240921", "--range", "1000"});
    EXPECT_EQ(graph.exitCode, 0) << graph.err;
    EXPECT_NE(graph.out.find("No played pools match has its CALC value in the range.\n"), npos) << graph.out;

    const CliRun played =
        cli({"graph", "DEMO.STK", "20240921", "20241005", "--range", "1000", "--algorithm", "2"});
    EXPECT_EQ(played.exitCode, 0) << played.err;
    EXPECT_NE(played.out.find(
                  "Algorithm 2 from September 21, 2024 to October 5, 2024, CALC values -1,000 to 1,000\n"),
              npos)
        << played.out;
    EXPECT_NE(played.out.find("    49        960"), npos);
    EXPECT_NE(played.out.find("Percentage: "), npos);
    EXPECT_EQ(readFile(dir.file("DEMO.STK")), before);
}

TEST_F(StatsGraphCli, RefuseWrongArguments) {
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
        EXPECT_TRUE(run.out.empty());
        EXPECT_FALSE(run.err.empty());
    }
}

} // namespace
} // namespace goalvane
