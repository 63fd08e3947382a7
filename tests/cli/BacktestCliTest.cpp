// gvane-cli backtest on the small league counted by hand: the table, the CSV rows, one algorithm,
// wrong arguments, and the data file left as it was.

#include <gtest/gtest.h>

#include "cli/CliRun.h"
#include "core/predict/BacktestLeague.h"

namespace goalvane {
namespace {

using test::CliRun;
using test::readFile;

// Runs the backtest command as a child process against a database file written afresh for each
// test, and compares its output with counts worked out by hand. The constructor saves the league
// as SMALL.STK in the test's own folder, which is also the command's working directory, so the
// tests can name the file without a path. One test covers the results and the unchanged file, the
// other the refusals.
class BacktestCli : public test::CliTest {
protected:
    BacktestCli() {
        DataOps db;
        test::BacktestLeague league(db);
        EXPECT_TRUE(db.save(dir.file("SMALL.STK"), true));
    }
};

TEST_F(BacktestCli, PrintsTheCountAsCsvAndAsATableAndSavesNothing) {
    const std::string before = readFile(dir.file("SMALL.STK"));
    const CliRun csv = cli({"backtest", "SMALL.STK", "20230801", "20230831", "--csv"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    // No coupon before the range: no probabilities.
    EXPECT_EQ(csv.out, "algorithm,matches,right,draws_called,draws_right,points,log_loss,brier\n"
                       "1,6,3,5,2,18.0,,\n"
                       "2,6,2,0,0,0.0,,\n"
                       "3,6,2,6,2,19.0,,\n"
                       "4,6,3,5,2,18.0,,\n"
                       "home,6,2,0,0,0.0,,\n");
    const CliRun one = cli({"backtest", "SMALL.STK", "20230801", "20230812", "--csv", "--algorithm", "3"});
    EXPECT_EQ(one.out, "algorithm,matches,right,draws_called,draws_right,points,log_loss,brier\n"
                       "3,4,2,4,2,13.0,,\n"
                       "home,4,1,0,0,0.0,,\n")
        << "two coupons: the range ends on the second";
    // The second week with probabilities fitted on the third (home 2/5, draw 1/5, away 2/5 for
    // the empty algorithm): D-A 0-3 and B-C 2-2 give a log-loss of -(ln 0.4 + ln 0.2) / 2 and a
    // Brier score of (0.56 + 0.96) / 2.
    const CliRun trained =
        cli({"backtest", "SMALL.STK", "20230812", "20230812", "--csv", "--algorithm", "3", "--train", "20230819-20230819"});
    ASSERT_EQ(trained.exitCode, 0) << trained.err;
    EXPECT_EQ(trained.out, "algorithm,matches,right,draws_called,draws_right,points,log_loss,brier\n"
                           "3,2,1,2,1,9.0,1.2629,0.7600\n"
                           "home,2,0,0,0,0.0,,\n");

    const CliRun table = cli({"backtest", "SMALL.STK", "20230801", "20230831"});
    ASSERT_EQ(table.exitCode, 0) << table.err;
    EXPECT_EQ(table.out.rfind("3 coupons, 6 matches, 2 draws (33.3%), draw window -5..5, no played coupon to fit "
                              "probabilities on\n",
                              0),
              0u)
        << table.out;
    EXPECT_NE(table.out.find("\n1                6      3  50.0%      40.8"), std::string::npos) << table.out;
    EXPECT_EQ(readFile(dir.file("SMALL.STK")), before);
}

TEST_F(BacktestCli, RefusesWrongArguments) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"backtest", "SMALL.STK", "2023-08-01", "20230831"},
          {"backtest", "SMALL.STK", "20230801", "20230831", "--algorithm", "5"},
          {"backtest", "SMALL.STK", "20230801", "20230831", "--train", "20230801"},
          {"backtest", "SMALL.STK", "20230801", "20230831", "--train", "20230819-20230801"},
          {"backtest", "SMALL.STK", "20230831", "20230801"}, // the start after the end
          {"backtest", "MISSING.STK", "20230801", "20230831"}}) {
        const CliRun run = cli(args);
        EXPECT_NE(run.exitCode, 0) << args[2];
        EXPECT_FALSE(run.err.empty());
        EXPECT_TRUE(run.out.empty());
    }
}

} // namespace
} // namespace goalvane
