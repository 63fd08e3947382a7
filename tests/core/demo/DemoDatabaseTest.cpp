#include "demo/DemoDatabase.h"

#include "league/DataOps.h"
#include "league/FixedText.h"
#include "store/DateClass.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#ifndef GOALVANE_SCHEDULE_PATTERN_FILE
#error "GOALVANE_SCHEDULE_PATTERN_FILE names the built pattern table"
#endif

namespace goalvane {
namespace {

// Record fields are packed: the tests compare copies of them (+field), never references.

constexpr PackedDate kSeasonStart = packDate(2024, 8, 10);

class DemoDatabase : public testing::Test {
protected:
    void SetUp() override {
        const std::optional<SchedulePattern> read = readSchedulePattern(GOALVANE_SCHEDULE_PATTERN_FILE);
        ASSERT_TRUE(read);
        pattern = *read;
    }
    // Builds a demo into a new database, saves it and returns the saved file's name.
    std::string saveDemo(const std::string& name, std::uint32_t seed,
                         const std::optional<MainTableConfig>& config = std::nullopt) {
        DataOps db;
        const auto dates = buildDemoDatabase(db, pattern, config, kSeasonStart, seed);
        EXPECT_TRUE(dates);
        if (dates) couponDates = *dates;
        const std::string path = dir_.file(name);
        EXPECT_TRUE(db.save(path, true));
        return path;
    }

    // Every fixture of the saved season, one line each.
    static std::string seasonOf(const std::string& path) {
        DataOps db;
        EXPECT_TRUE(db.load(path));
        LeagueRecord league{};
        db.getLeague(0, league);
        db.selectLeague(league.id);
        std::vector<PackedDate> dates;
        MatchDayRecord day{};
        for (std::uint32_t m = 0; db.getMatchDay(m, day); ++m) dates.push_back(+day.date);
        std::ostringstream season;
        for (const PackedDate date : dates) {
            FixtureRecord f{};
            for (std::uint32_t i = 0; db.getFixture(date, i, f); ++i)
                season << date << ' ' << f.homeTeam << '-' << f.awayTeam << ' ' << f.status << ' '
                       << f.homeGoals << ':' << f.awayGoals << ' ' << f.referee << '\n';
        }
        return season.str();
    }

    SchedulePattern pattern;
    std::vector<PackedDate> couponDates;

private:
    test::TempDir dir_;
};

struct DivisionFigures {
    std::string name;
    int teams = 0;
    int gamesPlayed = 0; // over the teams' statistics, home and away
};

TEST_F(DemoDatabase, LoadsWithFourDivisionsHalfwayThroughTheSeason) {
    DataOps db;
    ASSERT_TRUE(db.load(saveDemo("DEMO.STK", 7)));
    ASSERT_EQ(db.leagueCount(), 1u);
    LeagueRecord league{};
    ASSERT_TRUE(db.getLeague(0, league));
    ASSERT_TRUE(db.selectLeague(league.id));

    std::map<std::uint32_t, DivisionFigures> divisions; // by division id
    DivisionRecord division{};
    for (std::uint32_t d = 0; db.getDivision(d, division); ++d) {
        DivisionFigures& figures = divisions[+division.id];
        figures.name = textOf(division.name);
        TeamRecord team{};
        for (std::uint32_t t = 0; db.getTeam(t, team, division.teamsStack); ++t) {
            ++figures.teams;
            figures.gamesPlayed += team.current.home.played + team.current.away.played;
            FieldRecord field{};
            EXPECT_GE(db.findField(team.homeField, &field), 0) << textOf(team.name);
            EXPECT_EQ(+field.divisionId, +division.id);
        }
    }
    ASSERT_EQ(divisions.size(), 4u);
    EXPECT_GT(db.officialCount(), 0u);

    // Every division plays 30 weeks; the first fifteen are played, the rest to come. Every played
    // week and the next two hold a full coupon of 30 of their 31 matches.
    const PackedDate current = db.currentMatchDay();
    std::map<std::uint32_t, std::pair<int, int>> fixtures; // division id -> played, to come
    std::set<PackedDate> pools;
    std::set<PackedDate> playedDates;
    MatchDayRecord day{};
    for (std::uint32_t m = 0; db.getMatchDay(m, day); ++m) {
        const PackedDate date = day.date;
        int couponNumber = 0;
        std::uint32_t matches = 0;
        FixtureRecord fixture{};
        for (std::uint32_t i = 0; db.getFixture(date, i, fixture); ++i, ++matches) {
            TeamRecord home{}, away{};
            ASSERT_TRUE(db.findTeam(fixture.homeTeam, home));
            ASSERT_TRUE(db.findTeam(fixture.awayTeam, away));
            EXPECT_EQ(+home.divisionId, +away.divisionId);
            EXPECT_EQ(+fixture.venue, +home.homeField);
            auto& [played, toCome] = fixtures[+home.divisionId];
            ++(fixture.status == kStatusPlayed ? played : toCome);
            if (fixture.status == kStatusPlayed) playedDates.insert(date);
            if (fixture.flags & FixtureOnCoupon) {
                EXPECT_EQ(+fixture.couponNumber, ++couponNumber);
                pools.insert(date);
            }
        }
        EXPECT_EQ(matches, 31u) << date;
        if (pools.count(date)) {
            EXPECT_EQ(couponNumber, db.poolsMatchCount()) << date;
        }
    }
    EXPECT_EQ(db.matchDayCount(), 30u);
    EXPECT_EQ(db.poolsMatchCount(), 30);
    for (const auto& [id, figures] : divisions) {
        SCOPED_TRACE(figures.name);
        const auto [played, toCome] = fixtures[id];
        EXPECT_GT(played, 0);
        EXPECT_EQ(played, toCome);
        EXPECT_EQ(figures.gamesPlayed, 2 * played);                      // the statistics were recalculated
        EXPECT_EQ(played + toCome, figures.teams * (figures.teams - 1)); // the dummy's matches left out
    }

    EXPECT_EQ(std::vector<PackedDate>(pools.begin(), pools.end()), couponDates);
    ASSERT_EQ(couponDates.size(), 15u + 2);
    EXPECT_EQ(std::vector<PackedDate>(couponDates.begin(), couponDates.begin() + 15),
              std::vector<PackedDate>(playedDates.begin(), playedDates.end()));
    EXPECT_EQ(couponDates[15], current); // and the two weeks to come
    EXPECT_EQ(couponDates[16], DateClass::addDays(current, 7));

    PredictionFactor factor{};
    for (int algorithm = 0; algorithm < kPredictionAlgorithms; ++algorithm) {
        ASSERT_TRUE(db.getPredictionFactor(algorithm, 0, factor));
        EXPECT_NE(+factor.kind, 0) << algorithm;
    }
    EXPECT_LE(db.getSetting32(SettingDrawLower), db.getSetting32(SettingDrawUpper));
    // The statistics and the graph open on every result group, the graph on a 1-2-5 range.
    EXPECT_EQ(db.getSetting16(SettingCouponStatsFlags) & 0x1F, 0x1F);
    EXPECT_EQ(db.getSetting16(SettingGraphCurves), 0x1F);
    EXPECT_EQ(db.getSetting32(SettingGraphRange), 1000);
    // The team review opens on the played fixtures, home and away; the promotion and demotion
    // rows stand out from the rest of the table.
    EXPECT_EQ(db.getSetting16(SettingTeamReview), (1 << kStatusPlayed) | (1 << 8) | (1 << 9));
    EXPECT_NE(db.getColour(ColourPromote), db.getColour(ColourListBack));
    EXPECT_NE(db.getColour(ColourDemote), db.getColour(ColourListBack));
    EXPECT_NE(db.getColour(ColourPromote), db.getColour(ColourDemote));
    EXPECT_TRUE(db.hasOption(EnablePrediction));
    EXPECT_TRUE(db.hasOption(EnableScheduling));
}

TEST_F(DemoDatabase, IsTheSameForTheSameSeed) {
    const std::string first = seasonOf(saveDemo("A.STK", 3));
    EXPECT_EQ(seasonOf(saveDemo("B.STK", 3)), first);
    EXPECT_NE(seasonOf(saveDemo("C.STK", 4)), first);
}

TEST_F(DemoDatabase, TakesAGivenTableLayoutOrBuildsItsOwn) {
    const MainTableConfig builtIn = demoTableConfig();
    EXPECT_EQ(textOf(builtIn.titles[0][7]), "Pts");
    EXPECT_EQ(+builtIn.statistics[0][0], 1);
    EXPECT_EQ(textOf(builtIn.statusNames[1]), "Played");

    MainTableConfig shipped = builtIn;
    setText(shipped.legend1[0], "Shipped");
    shipped.couponSize = 58; // the demo's coupons are its own size
    DataOps db;
    ASSERT_TRUE(db.load(saveDemo("DEMO.STK", 1, shipped)));
    MainTableConfig config{};
    db.getTableConfig(config);
    EXPECT_EQ(textOf(config.legend1[0]), "Shipped");
    EXPECT_EQ(db.poolsMatchCount(), 30);
}

TEST_F(DemoDatabase, IsOnlyBuiltIntoAnEmptyDatabase) {
    DataOps db;
    ASSERT_TRUE(buildDemoDatabase(db, pattern, std::nullopt, kSeasonStart, 1));
    EXPECT_FALSE(buildDemoDatabase(db, pattern, std::nullopt, kSeasonStart, 1));
    EXPECT_EQ(db.leagueCount(), 1u);
}

} // namespace
} // namespace goalvane
