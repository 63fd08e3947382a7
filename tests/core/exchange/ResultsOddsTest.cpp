// The betting odds of results files: read from each family of columns with the margin taken out,
// kept beside the data file through the import and a save, and read again with it.

#include <gtest/gtest.h>

#include <filesystem>

#include "base/Progress.h"
#include "exchange/ImportFlow.h"
#include "exchange/ResultsFile.h"
#include "league/OddsFile.h"
#include "support/FakePrompter.h"
#include "support/TempDir.h"
#include "support/TestLeague.h"

namespace goalvane {
namespace {

using test::FakePrompter;
using test::TempDir;
using test::TestLeague;
using test::writeFile;

// Odds 2.0, 3.5 and 4.0 hold a margin of 3.57%: 1/2 + 1/3.5 + 1/4 = 1.0357.
constexpr double kSum = 0.5 + 1 / 3.5 + 0.25;
const MarketOdds kFair = {0.5 / kSum, 1 / 3.5 / kSum, 0.25 / kSum};

TEST(ResultsOdds, EachFamilyOfColumnsGivesTheRowsOddsWithoutTheMargin) {
    struct Case {
        const char* what;
        const char* header; // after Date,HomeTeam,AwayTeam,FTHG,FTAG
        const char* odds;   // the row's fields there
        bool read;
    };
    const Case cases[] = {
        {"the average", "B365H,B365D,B365A,AvgH,AvgD,AvgA", "9,9,9,2.0,3.5,4.0", true},
        {"the older average", "BbMxH,BbAvH,BbMxD,BbAvD,BbMxA,BbAvA", "9,2.0,9,3.5,9,4.0", true},
        {"the first bookmaker", "B365H,B365D,B365A,PSH,PSD,PSA", "2.0,3.5,4.0,9,9,9", true},
        {"Pinnacle alone", "PSH,PSD,PSA", "2.0,3.5,4.0", true},
        {"highest and closing odds are no bookmaker's", "MaxH,MaxD,MaxA,B365CH,B365CD,B365CA,WHH,WHD,WHA",
         "9,9,9,9,9,9,2.0,3.5,4.0", true},
        {"only highest odds", "MaxH,MaxD,MaxA", "2.0,3.5,4.0", false},
        {"a missing column", "B365H,B365D", "2.0,3.5", false},
        {"an empty cell", "AvgH,AvgD,AvgA", "2.0,,4.0", false},
        {"odds of 1 or less", "AvgH,AvgD,AvgA", "1.0,3.5,4.0", false},
        {"no number", "AvgH,AvgD,AvgA", "2.0,evens,4.0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string csv = std::string("Date,HomeTeam,AwayTeam,FTHG,FTAG,") + c.header + "\n" +
                                "13/08/11,Town A,Town B,1,0," + c.odds + "\n";
        const ResultsFile file = readResultsCsv(csv);
        ASSERT_EQ(file.matches.size(), 1u) << file.refusal;
        EXPECT_TRUE(file.matches[0].rejection.empty());
        ASSERT_EQ(file.matches[0].odds.has_value(), c.read);
        if (!c.read) continue;
        EXPECT_NEAR(file.matches[0].odds->home, kFair.home, 1e-12);
        EXPECT_NEAR(file.matches[0].odds->draw, kFair.draw, 1e-12);
        EXPECT_NEAR(file.matches[0].odds->away, kFair.away, 1e-12);
    }
}

class ResultsOddsImport : public ::testing::Test {
protected:
    void import() {
        writeFile(dir.file("E0.csv"), "Div,Date,HomeTeam,AwayTeam,FTHG,FTAG,FTR,AvgH,AvgD,AvgA\r\n"
                                      "E0,13/08/11,Town A,Town B,1,0,H,2.0,3.5,4.0\r\n"
                                      "E0,13/08/11,City C,Rovers D,,,,1.5,4.0,7.0\r\n"
                                      "E0,20/08/11,Town B,City C,2,2,D,,,\r\n");
        ImportParameters parameters;
        parameters.fileName = dir.file("E0.csv");
        parameters.flags = ImportAllDates;
        ImportOptions options;
        options.errorFile = dir.file("IMPORT.ERR");
        NoProgress progress;
        FakePrompter prompter;
        importFile(league.data, parameters, options, progress, prompter, nullptr);
    }
    OddsKey key(const char* home, const char* away) const {
        return OddsKey{league.league, packDate(2011, 8, 13), league.ids.at(home), league.ids.at(away)};
    }

    TempDir dir;
    TestLeague league;
};

TEST_F(ResultsOddsImport, TheOddsOfEachFixtureAreKeptBesideTheDataFileAndReadAgainWithIt) {
    import();
    ASSERT_EQ(league.data.odds().size(), 2u) << "the row without odds has none";
    EXPECT_NEAR(league.data.odds().at(key("Town A", "Town B")).home, kFair.home, 1e-12);
    const std::string file = dir.file("SOCCER.STK");
    ASSERT_TRUE(league.data.save(file, true));
    ASSERT_TRUE(std::filesystem::exists(oddsFileOf(file)));

    DataOps again;
    ASSERT_TRUE(again.load(file));
    ASSERT_EQ(again.odds().size(), 2u);
    for (const auto& [k, odds] : league.data.odds()) {
        EXPECT_NEAR(again.odds().at(k).home, odds.home, 1e-6);
        EXPECT_NEAR(again.odds().at(k).draw, odds.draw, 1e-6);
        EXPECT_NEAR(again.odds().at(k).away, odds.away, 1e-6);
    }

    // A copy of the data file alone opens with everything but the odds; so does one whose odds
    // file is damaged, keeping the lines that are whole.
    const std::string copy = dir.file("COPY.STK");
    std::filesystem::copy_file(file, copy);
    DataOps alone;
    ASSERT_TRUE(alone.load(copy));
    EXPECT_TRUE(alone.odds().empty());
    EXPECT_EQ(alone.fixtureCount(packDate(2011, 8, 13)), 2u);
    writeFile(oddsFileOf(copy), "Goalvane odds 1\n1 2 3\n" + std::to_string(league.league) + " 131794957 1 2 0.5 0.3 0.2\n"
                                "x y z\n1 131794957 1 2 0.5 7 0.2\n");
    ASSERT_TRUE(alone.load(copy));
    EXPECT_EQ(alone.odds().size(), 1u);
    writeFile(oddsFileOf(copy), "not odds at all\n1 131794957 1 2 0.5 0.3 0.2\n");
    ASSERT_TRUE(alone.load(copy));
    EXPECT_TRUE(alone.odds().empty());
    // A file of that name that is no odds file is never replaced or removed by a save.
    ASSERT_TRUE(alone.save(copy, true));
    EXPECT_EQ(test::readFile(oddsFileOf(copy)), "not odds at all\n1 131794957 1 2 0.5 0.3 0.2\n");
}

TEST_F(ResultsOddsImport, LoadingAnotherFileDropsTheOddsAndASaveWithoutOddsLeavesNoOddsFile) {
    import();
    const std::string file = dir.file("SOCCER.STK");
    ASSERT_TRUE(league.data.save(file, true));
    const std::string plain = dir.file("PLAIN.STK");
    {
        TestLeague other;
        ASSERT_TRUE(other.data.save(plain, true));
    }
    EXPECT_FALSE(std::filesystem::exists(oddsFileOf(plain)));
    ASSERT_TRUE(league.data.load(plain));
    EXPECT_TRUE(league.data.odds().empty()) << "the odds of the file open before are not carried over";
    ASSERT_TRUE(league.data.save(plain, true));
    EXPECT_FALSE(std::filesystem::exists(oddsFileOf(plain)));
}

} // namespace
} // namespace goalvane
