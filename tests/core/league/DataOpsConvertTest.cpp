#include "league/DataOps.h"

#include "core/league/DataFileImage.h"
#include "league/FixedText.h"
#include "league/Orderings.h"
#include "support/TempDir.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>

namespace goalvane {
namespace {

using namespace test;

// Record sizes of the older versions: match days grew in 806, divisions in 807, leagues in 808,
// fixtures and teams in 810.
struct OldSizes {
    std::size_t league, division, team, matchDay, fixture;
};

OldSizes sizesOf(std::uint32_t version) {
    return {version <= 807 ? 69u : 93u, version <= 806 ? 50u : 138u, version <= 809 ? 462u : 466u,
            version <= 805 ? 16u : 24u, version <= 809 ? 50u : 62u};
}

constexpr PackedDate kDay = packDate(1997, 1, 5);
constexpr std::uint32_t kNormal = 0x111111, kDisable = 0x222222;
constexpr std::uint32_t kLeague = 1, kDivision = 2, kAlpha = 3, kBeta = 4, kGamma = 5, kDelta = 6;
constexpr StackId kLeagues = 1, kDivisions = 2, kMatchDays = 3, kTeams = 4, kFixtures = 5, kExtraFixtures = 6,
                  kOfficials = 7;

FixtureRecord storedFixture(std::uint16_t sequence, std::uint32_t home, std::uint32_t away) {
    FixtureRecord f{};
    f.sequence = sequence;
    f.homeTeam = home;
    f.awayTeam = away;
    f.couponNumber = sequence;
    return f;
}

// A data file as version `version` wrote it: one league with one division of four teams (stored
// with stale rank and criteria copies) and one match day; files of 806..808 split that day in
// two groups.
std::vector<std::uint8_t> oldFile(std::uint32_t version) {
    const OldSizes size = sizesOf(version);
    SettingsBlock settings{};
    settings.idCounter = 10;
    settings.currentLeague = kLeague;
    settings.currentDivision = kDivision;
    settings.leaguesStack = kLeagues;
    settings.divisionsStack = kDivisions;
    settings.matchDaysStack = kMatchDays;
    settings.currentRound = 2;
    settings.table.version = version;
    settings.table.loadMarker = kLoadMarker;
    settings.table.couponSize = 58;
    for (int k = 0; k < 5; ++k) settings.table.resultIndicators[k][0] = kDefaultResultIndicators[k];

    LeagueRecord league{};
    setText(league.name, "Premier");
    league.id = kLeague;
    league.divisionsStack = kDivisions;
    league.matchDaysStack = kMatchDays;
    league.selectedDivision = kDivision;
    if (version >= 810) league.officialsStack = kOfficials;

    DivisionRecord division{};
    setText(division.name, "First");
    division.id = kDivision;
    division.rank = 5;
    division.teamsStack = kTeams;
    division.criteria[0] = static_cast<char>(Criterion::TeamName);
    division.colourNormal = kNormal;
    division.colourDisable = kDisable;
    std::memset(division.reserved, 0x5A, 4);

    std::vector<TeamRecord> teams;
    for (auto [id, name] :
         {std::pair{kAlpha, "Alpha"}, {kBeta, "Beta"}, {kGamma, "Gamma"}, {kDelta, "Delta"}}) {
        TeamRecord team{};
        setText(team.name, name);
        team.id = id;
        team.divisionId = kDivision;
        teams.push_back(team);
    }

    MatchDayRecord day{};
    day.date = kDay;
    day.fixturesStack = kFixtures;
    day.fixtureCount = 2;
    std::vector<MatchDayRecord> days{day};
    std::vector<StackImage> stacks = {
        stackOf(FixedStack::Settings, std::vector{settings}),
        stackOf(FixedStack::Colours, std::vector{ColourTable{}}),
        stackOf(kLeagues, std::vector{league}, size.league),
        stackOf(kDivisions, std::vector{division}, size.division),
        stackOf(kTeams, teams, size.team),
        stackOf(kFixtures, std::vector{storedFixture(2, kAlpha, kBeta), storedFixture(4, kGamma, kDelta)},
                size.fixture),
    };
    if (version >= 806 && version <= 808) {
        MatchDayRecord extra = day;
        extra.fixturesStack = kExtraFixtures;
        extra.fixtureCount = 1;
        extra.extraGroup = 1;
        days.push_back(extra);
        stacks.push_back(stackOf(kExtraFixtures, std::vector{storedFixture(2, kBeta, kGamma)}, size.fixture));
    }
    auto dayStack = stackOf(kMatchDays, days, size.matchDay);
    if (version <= 805) dayStack.records[14] = 0x77; // bytes past the old record end hold junk
    stacks.push_back(dayStack);
    if (version >= 810) stacks.push_back(StackImage{kOfficials, 36, {}});
    return dataFileBytes(stacks);
}

class Conversion : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(Conversion, BringsTheFileUpToTheCurrentRecords) {
    const std::uint32_t version = GetParam();
    TempDir dir;
    writeBytes(dir.file("old.stk"), oldFile(version));
    DataOps db;
    ASSERT_TRUE(db.load(dir.file("old.stk")));
    EXPECT_EQ(db.isDirty(), version != 810);
    EXPECT_EQ(db.currentLeague(), kLeague);

    // Rounds came with 806: older files count every round in one table.
    EXPECT_EQ(db.currentRound(), version <= 805 ? 0 : 2);
    EXPECT_EQ(db.hasOption(CombineRounds), version <= 805);

    DivisionRecord division;
    ASSERT_TRUE(db.getDivision(0, division));
    EXPECT_EQ(value(division.colourNormal), version <= 806 ? 0u : kNormal);
    EXPECT_EQ(value(division.colourDisable), version <= 806 ? 0x808080u : kDisable);
    EXPECT_EQ(value(division.reserved[0]), version <= 809 ? 0 : 0x5A);

    // Saving a division refreshes its teams' copies of rank and criteria, and sorts them.
    TeamRecord team;
    ASSERT_TRUE(db.getTeam(0, team, kTeams));
    EXPECT_EQ(value(team.rank), version <= 806 ? 5 : 0);
    const std::vector<std::string> sorted = {"Alpha", "Beta", "Delta", "Gamma"};
    const std::vector<std::string> asStored = {"Alpha", "Beta", "Gamma", "Delta"};
    EXPECT_EQ(teamNames(db, kTeams), version <= 806 ? sorted : asStored);

    // One match day per date: the extra group's fixtures joined the main one.
    ASSERT_EQ(db.matchDayCount(), 1u);
    ASSERT_EQ(db.fixtureCount(kDay), version >= 806 && version <= 808 ? 3u : 2u);
    FixtureRecord f;
    ASSERT_TRUE(db.getFixture(kDay, 0, f));
    EXPECT_EQ(value(f.couponNumber), 2);

    LeagueRecord league;
    ASSERT_GE(db.findLeague(kLeague, &league), 0);
    EXPECT_EQ(textOf(league.name), "Premier");
    EXPECT_NE(value(league.officialsStack), 0);
    OfficialRecord official{};
    setText(official.name, "Ref");
    EXPECT_TRUE(db.saveOfficial(official));

    // Saved, the file holds the current record sizes and version, and loads clean.
    ASSERT_TRUE(db.save(dir.file("new.stk")));
    const auto stacks = parseDataFile(readBytes(dir.file("new.stk")));
    EXPECT_EQ(get32(&stacks.at(FixedStack::Settings).records[1340]), 810u);
    EXPECT_EQ(stacks.at(kLeagues).recordSize, 93u);
    EXPECT_EQ(stacks.at(kDivisions).recordSize, 138u);
    EXPECT_EQ(stacks.at(kTeams).recordSize, 466u);
    EXPECT_EQ(stacks.at(kMatchDays).recordSize, 24u);
    EXPECT_EQ(stacks.at(value(recordAt<MatchDayRecord>(stacks.at(kMatchDays), 0).fixturesStack)).recordSize,
              62u);
    EXPECT_EQ(stacks.at(value(league.officialsStack)).recordSize, 36u);
    // The day keeps its own fixtures stack: old bytes past the record's end were no group marker.
    EXPECT_EQ(value(recordAt<MatchDayRecord>(stacks.at(kMatchDays), 0).fixturesStack), kFixtures);
    DataOps again;
    ASSERT_TRUE(again.load(dir.file("new.stk")));
    EXPECT_FALSE(again.isDirty());
}

INSTANTIATE_TEST_SUITE_P(Versions, Conversion, ::testing::Range(802u, 811u));

// Before 810 the officials field of a league named nothing: bytes left there, even ones that
// happen to name an existing stack, never become the league's officials.
TEST(Conversion, GivesEveryLeagueOfAn809FileANewEmptyOfficialsStack) {
    constexpr StackId kFields = 8;
    auto stacks = parseDataFile(oldFile(809));
    LeagueRecord league = recordAt<LeagueRecord>(stacks.at(kLeagues), 0);
    league.fieldsStack = kFields;
    league.officialsStack = kFields;
    stacks[kLeagues] = stackOf(kLeagues, std::vector{league});
    FieldRecord field{};
    field.id = 9;
    field.divisionId = kDivision;
    setText(field.name, "Park");
    stacks[kFields] = stackOf(kFields, std::vector{field});
    std::vector<StackImage> list;
    for (auto& [id, s] : stacks) list.push_back(s);
    TempDir dir;
    writeBytes(dir.file("809.stk"), dataFileBytes(list));

    DataOps db;
    ASSERT_TRUE(db.load(dir.file("809.stk")));
    ASSERT_GE(db.findLeague(kLeague, &league), 0);
    EXPECT_EQ(value(league.fieldsStack), kFields);
    EXPECT_NE(value(league.officialsStack), kFields);
    EXPECT_EQ(db.officialCount(), 0u);
    OfficialRecord official{};
    setText(official.name, "Ref");
    ASSERT_TRUE(db.saveOfficial(official));
    EXPECT_EQ(db.officialCount(), 1u);
    ASSERT_EQ(db.fieldCount(), 1u);
    FieldRecord kept;
    ASSERT_TRUE(db.getField(0, kept));
    EXPECT_EQ(textOf(kept.name), "Park");
}

// A file of a version this program does not know keeps its records but not the settings that
// version may have used otherwise.
TEST(Conversion, UnknownVersionResetsPredictionsIndicatorsAndPerms) {
    for (std::uint32_t version : {700u, 811u}) {
        SCOPED_TRACE(version);
        DataOps source;
        addLeague(source, "Premier");
        TempDir dir;
        PermRecord perm{};
        perm.bestColumns = 3;
        source.putPerm(0, perm);
        PredictionFactor factor{};
        factor.kind = 4;
        source.putPredictionFactor(2, 3, factor);
        MainTableConfig config;
        source.getTableConfig(config);
        config.resultIndicators[1][0] = 'D';
        config.couponSize = 0;
        source.putTableConfig(config);
        ASSERT_TRUE(source.save(dir.file("src.stk"), true));
        auto stacks = parseDataFile(readBytes(dir.file("src.stk")));
        std::memcpy(&stacks[FixedStack::Settings].records[1340], &version, 4);
        std::vector<StackImage> list;
        for (auto& [id, s] : stacks) list.push_back(s);
        writeBytes(dir.file("foreign.stk"), dataFileBytes(list));

        DataOps db;
        ASSERT_TRUE(db.load(dir.file("foreign.stk")));
        EXPECT_TRUE(db.isDirty());
        EXPECT_EQ(db.leagueCount(), 1u);
        PredictionFactor loaded;
        ASSERT_TRUE(db.getPredictionFactor(2, 3, loaded));
        EXPECT_EQ(value(loaded.kind), 0);
        EXPECT_EQ(db.resultIndicator(1), '0');
        EXPECT_EQ(db.poolsMatchCount(), 58);
        PermRecord read;
        ASSERT_TRUE(db.getPerm(0, read)); // made anew, empty
        EXPECT_EQ(value(read.bestColumns), 0);
    }
}

// Growing records must not turn a file of many tiny records into a giant allocation.
TEST(Conversion, RefusesToGrowAStackBeyondAnyRealDatabase) {
    TempDir dir;
    auto stacks = parseDataFile(oldFile(805));
    stacks[kMatchDays] = StackImage{kMatchDays, 1, std::vector<std::uint8_t>(3u << 20)};
    std::vector<StackImage> list;
    for (auto& [id, s] : stacks) list.push_back(s);
    writeBytes(dir.file("bomb.stk"), dataFileBytes(list));
    DataOps db;
    EXPECT_FALSE(db.load(dir.file("bomb.stk")));
    EXPECT_EQ(db.lastLoadError(), DataOps::LoadError::Damaged);
}

TEST(Conversion, CurrentFileIsCleanUnlessItLacksColoursOrItsLoadMarker) {
    TempDir dir;
    DataOps source;
    addLeague(source, "Premier");
    source.setColour(ColourHomeWin, 0x123456);
    ASSERT_TRUE(source.save(dir.file("src.stk"), true));
    auto stacks = parseDataFile(readBytes(dir.file("src.stk")));
    stacks[FixedStack::Settings].records[1354] = kLoadMarker; // as after the first load
    const auto variant = [&](const std::function<void(std::map<std::int32_t, StackImage>&)>& change) {
        auto copy = stacks;
        change(copy);
        std::vector<StackImage> list;
        for (auto& [id, s] : copy) list.push_back(s);
        writeBytes(dir.file("variant.stk"), dataFileBytes(list));
        return dir.file("variant.stk");
    };

    DataOps db;
    ASSERT_TRUE(db.load(variant([](auto&) {})));
    EXPECT_FALSE(db.isDirty());
    EXPECT_EQ(db.getColour(ColourHomeWin), 0x123456u);

    ASSERT_TRUE(db.load(variant([](auto& s) { s.erase(FixedStack::Colours); })));
    EXPECT_TRUE(db.isDirty());
    for (int k = 0; k < kColourCount; ++k) EXPECT_EQ(db.getColour(kFirstColourId + k), kDefaultColours[k]);

    ASSERT_TRUE(db.load(variant([](auto& s) { s[FixedStack::Settings].records[1354] = 5; })));
    EXPECT_TRUE(db.isDirty());
    EXPECT_EQ(db.settings().table.loadMarker, kLoadMarker);
}

// Files whose stacks play two parts at once (the leagues stack named again as a match day's
// fixtures, say) change record sizes under the orders set for them; found by fuzzing.
TEST(Conversion, AStackResizedForAnotherPartIsNeverReadAtItsOldSize) {
    const std::string found =
        (std::filesystem::path(GOALVANE_SOURCE_DIR) / "fuzz/corpus/data_file/conversion-overread.stk")
            .string();
    ASSERT_TRUE(std::filesystem::exists(found));
    DataOps db;
    EXPECT_FALSE(db.load(found));
    EXPECT_EQ(db.lastLoadError(), DataOps::LoadError::Damaged);
}

} // namespace
} // namespace goalvane
