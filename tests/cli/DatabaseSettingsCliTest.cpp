// gvane-cli options, algorithm and perm: what they set, what they show, what they refuse (and
// that a refusal leaves the file as it was).

#include <gtest/gtest.h>

#include <memory>

#include "cli/CliRun.h"
#include "league/DataOps.h"
#include "predict/CouponStatistics.h"
#include "predict/FactorPresets.h"
#include "support/TempDir.h"
#include "support/TestLeague.h"

namespace goalvane {
namespace {

using test::CliRun;
using test::readFile;
using test::TestLeague;

class DatabaseSettingsCli : public test::CliTest {
protected:
    void SetUp() override {
        TestLeague league;
        league.data.setSetting16(SettingPoolsMatchCount, 30);
        ASSERT_TRUE(league.data.save(dir.file("SOCCER.STK"), true));
    }
    std::string database() const { return readFile(dir.file("SOCCER.STK")); }
    std::unique_ptr<DataOps> load() {
        auto data = std::make_unique<DataOps>();
        EXPECT_TRUE(data->load(dir.file("SOCCER.STK")));
        return data;
    }
    // The line of one name in the options list.
    std::string shown(const std::string& name) {
        const std::string list = cli({"options", "SOCCER.STK"}).out;
        const std::size_t at = list.find("\n" + name + " ");
        return at == std::string::npos ? "" : list.substr(at + 1, list.find('\n', at + 1) - at - 1);
    }
};

TEST_F(DatabaseSettingsCli, EachRefusalSaysWhyAndLeavesTheFileAsItWas) {
    const std::string before = database();
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"options", "SOCCER.STK", "unix"}, "the last name \"unix\" needs a value"},
        {{"options", "SOCCER.STK", "colour", "on"}, "there is no option named \"colour\""},
        {{"options", "SOCCER.STK", "unix", "yes"}, "unix takes on or off"},
        {{"options", "SOCCER.STK", "coupon-size", "29"}, "coupon-size takes a whole number from 30 to 70"},
        {{"options", "SOCCER.STK", "coupon-size", "71"}, "coupon-size takes a whole number from 30 to 70"},
        {{"options", "SOCCER.STK", "coupon-size", "40.5"}, "coupon-size takes a whole number from 30 to 70"},
        {{"options", "SOCCER.STK", "stats-include", "home,draw"},
         "stats-include takes none or result groups"},
        {{"options", "SOCCER.STK", "graph-include", ""}, "graph-include takes none or result groups"},
        // A wrong pair after a right one changes nothing.
        {{"options", "SOCCER.STK", "unix", "on", "zeroes", "1"}, "zeroes takes on or off"},
        {{"algorithm", "SOCCER.STK", "0"}, "N must be an algorithm from 1 to 4"},
        {{"algorithm", "SOCCER.STK", "5", "--preset", "Points"}, "N must be an algorithm from 1 to 4"},
        {{"algorithm", "SOCCER.STK", "1", "--preset", "points"}, "there is no preset named \"points\""},
        {{"algorithm", "SOCCER.STK", "1", "--preset", "Points", "--factor", "this,8,1,0"},
         "do not go together"},
        {{"algorithm", "SOCCER.STK", "1", "--factor", "this,0,1,0"}, "--factor takes SEASON,KIND,MUL,OFF"},
        {{"algorithm", "SOCCER.STK", "1", "--factor", "next,8,1,0"}, "--factor takes SEASON,KIND,MUL,OFF"},
        {{"algorithm", "SOCCER.STK", "1", "--factor", "this,8,1000,0"}, "--factor takes SEASON,KIND,MUL,OFF"},
        {{"algorithm", "SOCCER.STK", "1", "--factor", "this,8,1"}, "--factor takes SEASON,KIND,MUL,OFF"},
        {{"perm", "SOCCER.STK", "0", "list"}, "N must be a perm from 1 to 4"},
        {{"perm", "SOCCER.STK", "1", "fill"}, "unknown action \"fill\""},
        {{"perm", "SOCCER.STK", "1", "mark", "3"}, "the action takes mark LINE COLUMNS"},
        {{"perm", "SOCCER.STK", "1", "mark", "31", "A"}, "LINE must be a coupon line from 1 to 30"},
        {{"perm", "SOCCER.STK", "1", "mark", "1", "AI"}, "COLUMNS must be letters A to H"},
        {{"perm", "SOCCER.STK", "1", "best", "A", "1"}, "the Best of column A is from 0 to 0"},
        {{"perm", "SOCCER.STK", "1", "best", "J", "0"}, "COLUMN must be a letter A to H"},
        {{"perm", "SOCCER.STK", "1", "columns", "9"}, "K must be from 1 to 8"},
    };
    for (const auto& c : cases) {
        const CliRun run = cli(c.args);
        EXPECT_EQ(run.exitCode, 1) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
    EXPECT_EQ(database(), before);
}

TEST_F(DatabaseSettingsCli, OptionsAreSetAndListedByTheirNames) {
    EXPECT_EQ(shown("unix"), "unix              off");
    EXPECT_EQ(shown("stats-include"), "stats-include     none");
    const CliRun set = cli({"options", "SOCCER.STK", "unix", "on", "multi-round", "on", "coupon-size", "40",
                            "stats-include", "home,x-x,away", "graph-include", "0-0"});
    ASSERT_EQ(set.exitCode, 0) << set.err;
    EXPECT_EQ(shown("unix"), "unix              on");
    EXPECT_EQ(shown("coupon-size"), "coupon-size       40");
    EXPECT_EQ(shown("stats-include"), "stats-include     home,x-x,away");
    EXPECT_EQ(shown("graph-include"), "graph-include     0-0");
    const std::unique_ptr<DataOps> data = load();
    EXPECT_TRUE(data->hasOption(UnixMode) && data->hasOption(MultiRound) && !data->hasOption(CombineRounds));
    EXPECT_EQ(data->getSetting16(SettingCouponStatsFlags),
              IncludeHomeWins | IncludeDrawsXX | IncludeAwayWins);
    // The help gives the window's name of each.
    EXPECT_NE(
        cli({"options", "--help"}).out.find("unix                \"Enable Unix\xC2\xAE Mode For Export?\""),
        std::string::npos);
}

TEST_F(DatabaseSettingsCli, AnAlgorithmTakesAPresetOrFactorSlots) {
    ASSERT_EQ(cli({"algorithm", "SOCCER.STK", "2", "--preset", "Points"}).exitCode, 0);
    const std::unique_ptr<DataOps> data = load();
    const FactorPreset& points = factorPresets()[3];
    for (int slot = 0; slot < kPredictionFactors; ++slot) {
        PredictionFactor factor{};
        data->getPredictionFactor(1, slot, factor);
        EXPECT_EQ(+factor.kind, +points.factors[std::size_t(slot)].kind) << slot;
        EXPECT_EQ(+factor.mul, +points.factors[std::size_t(slot)].mul) << slot;
    }
    ASSERT_EQ(
        cli({"algorithm", "SOCCER.STK", "2", "--factor", "this,8,2,500", "--factor", "last,1,-3,0"}).exitCode,
        0);
    const std::string shown = cli({"algorithm", "SOCCER.STK", "2"}).out;
    EXPECT_EQ(shown.substr(0, shown.find("3  none")),
              "1  this season, Home vs Away Team Points, Mul 2, Off 500\n"
              "2  last season, Home vs Away Goal Difference, Mul -3, Off 0\n");
}

TEST_F(DatabaseSettingsCli, APermIsMarkedAsThePermWindowMarksIt) {
    for (const std::vector<std::string>& step :
         {std::vector<std::string>{"perm", "SOCCER.STK", "2", "mark", "1", "ABC"},
          {"perm", "SOCCER.STK", "2", "mark", "2", "ac"},
          {"perm", "SOCCER.STK", "2", "mark", "1", "A"},
          {"perm", "SOCCER.STK", "2", "best", "A", "2"},
          {"perm", "SOCCER.STK", "2", "columns", "2"}}) {
        const CliRun run = cli(step);
        ASSERT_EQ(run.exitCode, 0) << step[3] << ": " << run.err;
    }
    PermRecord perm{};
    ASSERT_TRUE(load()->getPerm(1, perm));
    EXPECT_EQ(+perm.rows[0], 0b001);
    EXPECT_EQ(+perm.rows[1], 0b101);
    EXPECT_EQ(+perm.best[0], 2);
    EXPECT_EQ(+perm.of[0], 2);
    EXPECT_EQ(+perm.of[2], 1);
    EXPECT_EQ(+perm.bestColumns, 1);
    const std::string list = cli({"perm", "SOCCER.STK", "2", "list"}).out;
    EXPECT_EQ(list.rfind("Line ABCDEFGH\n   1 X-------\n   2 X-X-----\n   3 --------\n", 0), 0u) << list;
    EXPECT_NE(list.find("Of   A 2 B - C 1 D -"), std::string::npos) << list;
    EXPECT_NE(list.find("Best columns 2\n"), std::string::npos) << list;

    ASSERT_EQ(cli({"perm", "SOCCER.STK", "2", "clear"}).exitCode, 0);
    ASSERT_TRUE(load()->getPerm(1, perm));
    EXPECT_EQ(+perm.rows[1], 0);
    EXPECT_EQ(+perm.of[0], 0);
}

} // namespace
} // namespace goalvane
