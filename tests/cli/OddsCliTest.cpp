// The odds of a results file through gvane-cli: import keeps them beside the data file, predict
// --calculate uses them for the market kind and shows them, and backtest scores the market.

#include <gtest/gtest.h>

#include <filesystem>

#include "cli/CliRun.h"
#include "league/OddsFile.h"
#include "predict/PredictionCalculation.h"
#include "support/TempDir.h"
#include "support/TestLeague.h"

namespace goalvane {
namespace {

using test::CliRun;
using test::TestLeague;
using test::writeFile;

constexpr PackedDate kDay = packDate(2011, 8, 13);

class OddsCli : public test::CliTest {
protected:
    void SetUp() override {
        TestLeague league;
        ASSERT_TRUE(league.data.save(dir.file("SOCCER.STK"), true));
        // 2.0 / 3.5 / 4.0: 48 / 28 / 24 per cent once the margin is out.
        writeFile(dir.file("E0.csv"), "Div,Date,HomeTeam,AwayTeam,FTHG,FTAG,FTR,B365H,B365D,B365A\n"
                                      "E0,13/08/11,Town A,Town B,1,0,H,2.0,3.5,4.0\n"
                                      "E0,13/08/11,City C,Rovers D,0,0,D,,,\n");
    }
};

TEST_F(OddsCli, ImportKeepsTheOddsAndPredictAndBacktestUseThem) {
    const CliRun imported = cli({"import", "SOCCER.STK", "E0.csv"});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_NE(imported.out.find("the odds of 1 match are kept beside the data file"), std::string::npos)
        << imported.out;
    ASSERT_TRUE(std::filesystem::exists(oddsFileOf(dir.file("SOCCER.STK"))));

    // Both matches on the coupon; algorithm 1 the market kind with Off 500.
    {
        DataOps data;
        ASSERT_TRUE(data.load(dir.file("SOCCER.STK")));
        ASSERT_EQ(data.odds().size(), 1u);
        for (std::uint32_t i = 0; i < data.fixtureCount(kDay); ++i) {
            FixtureRecord f;
            ASSERT_TRUE(data.getFixture(kDay, i, f));
            f.flags |= FixtureOnCoupon;
            data.putFixture(kDay, i, f);
        }
        data.putPredictionFactor(0, 0, PredictionFactor{0, 0, 0, 0, FactorMarket, 1, 500});
        ASSERT_TRUE(data.save(dir.file("SOCCER.STK"), true));
    }
    const CliRun predicted = cli({"predict", "SOCCER.STK", "20110813", "--calculate", "--algorithm", "1"});
    ASSERT_EQ(predicted.exitCode, 0) << predicted.err;
    EXPECT_NE(predicted.out.find("Odds H/D/A %"), std::string::npos) << predicted.out;
    EXPECT_NE(predicted.out.find("   48/ 28/ 24"), std::string::npos) << predicted.out;
    EXPECT_NE(predicted.out.find("            -"), std::string::npos) << "the match without odds";

    DataOps data;
    ASSERT_TRUE(data.load(dir.file("SOCCER.STK")));
    EXPECT_EQ(data.odds().size(), 1u) << "the save of --calculate keeps the odds";
    FixtureRecord f;
    ASSERT_TRUE(data.getFixture(kDay, 0, f));
    // 500 + 1000 x (0.4828 - 0.2414).
    EXPECT_EQ(f.prediction[0], 741);

    const CliRun backtest = cli({"backtest", "SOCCER.STK", "20110813", "20110813", "--csv"});
    ASSERT_EQ(backtest.exitCode, 0) << backtest.err;
    EXPECT_NE(backtest.out.find("\nmarket,1,1,0,0,0.0,"), std::string::npos) << backtest.out;
}

} // namespace
} // namespace goalvane
