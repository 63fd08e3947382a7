#include "league/DataOps.h"

#include "core/league/DataFileImage.h"
#include "league/FixedText.h"
#include "league/Orderings.h"
#include "support/TempDir.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

namespace goalvane {
namespace {

using namespace test;

using Names = std::vector<std::string>;

TEST(Teams, SavingADivisionWithNewCriteriaResortsItsTeams) {
    DataOps db;
    addLeague(db, "Premier");
    DivisionRecord division = addDivision(db, "First", 3);
    addTeam(db, division.id, "Alpha", 10);
    addTeam(db, division.id, "Beta", 30);
    addTeam(db, division.id, "Gamma", 20);
    // Without criteria every key is the same: each new team goes before the others.
    EXPECT_EQ(teamNames(db, division.teamsStack), (Names{"Gamma", "Beta", "Alpha"}));

    // Saving the division copies its rank and criteria into its team records and sorts them again,
    // here by home points: 30, 20, 10.
    division.criteria[0] = 1; // "Home: Team Points"
    division.rank = 7;
    ASSERT_GE(db.saveDivision(division), 0);
    EXPECT_EQ(teamNames(db, division.teamsStack), (Names{"Beta", "Gamma", "Alpha"}));
    TeamRecord team;
    for (std::uint32_t i = 0; db.getTeam(i, team, division.teamsStack); ++i) {
        EXPECT_EQ(value(team.rank), 7);
        EXPECT_EQ(value(team.criteria[0]), 1);
    }
}

TEST(Teams, ResortFollowsStatisticsWrittenInPlace) {
    DataOps db;
    addLeague(db, "Premier");
    const DivisionRecord division = addDivision(db, "First", 0, {1, Criterion::TeamName});
    addTeam(db, division.id, "Alpha", 30);
    addTeam(db, division.id, "Beta", 20);
    addTeam(db, division.id, "Gamma", 20);
    EXPECT_EQ(teamNames(db, division.teamsStack), (Names{"Alpha", "Beta", "Gamma"}));
    TeamRecord gamma;
    ASSERT_TRUE(db.getTeam(2, gamma, division.teamsStack));
    gamma.current.home.teamPoints = 40;
    // putTeam() overwrites the record at its place without sorting, so Gamma stays third with 40
    // points until resortTeams() runs. The index has to be refreshed as well: place 2 holds Beta
    // afterwards, and a stale entry would return that team for Gamma's id.
    ASSERT_TRUE(db.putTeam(division.teamsStack, 2, gamma));
    EXPECT_EQ(teamNames(db, division.teamsStack), (Names{"Alpha", "Beta", "Gamma"})); // in place
    db.resortTeams();
    EXPECT_EQ(teamNames(db, division.teamsStack), (Names{"Gamma", "Alpha", "Beta"}));
    TeamRecord found;
    ASSERT_TRUE(db.findTeam(gamma.id, found)); // the index follows the new places
    EXPECT_EQ(textOf(found.name), "Gamma");
}

TEST(Teams, SavingMovesATeamToItsDivision) {
    DataOps db;
    addLeague(db, "Premier");
    const DivisionRecord first = addDivision(db, "First", 2, {Criterion::TeamName});
    const DivisionRecord second = addDivision(db, "Second", 1, {Criterion::TeamName});
    const std::uint32_t id = addTeam(db, first.id, "Mover");
    TeamRecord team;
    ASSERT_TRUE(db.findTeam(id, team));
    team.divisionId = second.id;
    // Saving with another divisionId takes the team out of the old stack and puts it in the new
    // one under the same id. The caller's record is updated too, which is why its rank can be
    // checked without reading it again.
    ASSERT_TRUE(db.saveTeam(team));
    EXPECT_EQ(db.teamCount(first.teamsStack), 0u);
    ASSERT_EQ(teamNames(db, second.teamsStack), Names{"Mover"});
    EXPECT_EQ(value(team.rank), 1); // the new division's copies
    EXPECT_EQ(value(team.id), id);

    // A team whose division is not in the league is refused and the stored one kept.
    team.divisionId = 999;
    EXPECT_FALSE(db.saveTeam(team));
    EXPECT_EQ(teamNames(db, second.teamsStack), Names{"Mover"});
}

TEST(Teams, DeletingByIndexOrId) {
    DataOps db;
    addLeague(db, "Premier");
    const DivisionRecord division = addDivision(db, "First", 0, {Criterion::TeamName});
    ASSERT_TRUE(db.selectDivision(division.id));
    addTeam(db, division.id, "Alpha");
    const std::uint32_t beta = addTeam(db, division.id, "Beta");
    addTeam(db, division.id, "Gamma");
    ASSERT_TRUE(db.deleteTeamAt(0));
    // Beta has moved from index 1 to 0 since Alpha went, so deleting by id must find its present
    // place. A second attempt with the same id finds nothing and returns false.
    ASSERT_TRUE(db.deleteTeam(beta));
    EXPECT_EQ(teamNames(db, 0), Names{"Gamma"});
    EXPECT_FALSE(db.deleteTeam(beta));
    EXPECT_FALSE(db.deleteTeamAt(5));
    EXPECT_EQ(db.teamIndexCount(), 1u);
}

TEST(TeamIndex, ListsTheCurrentLeaguesTeamsByIdAndIsRebuiltAfterChanges) {
    DataOps db;
    addLeague(db, "Premier");
    const DivisionRecord first = addDivision(db, "First", 2, {Criterion::TeamName});
    const DivisionRecord second = addDivision(db, "Second", 1, {Criterion::TeamName});
    const std::uint32_t zulu = addTeam(db, first.id, "Zulu");
    const std::uint32_t alpha = addTeam(db, second.id, "Alpha");
    const std::uint32_t mike = addTeam(db, first.id, "Mike");
    ASSERT_EQ(db.teamIndexCount(), 3u);
    TeamRecord team;
    TeamIndexEntry entry;
    std::vector<std::uint32_t> ids;
    for (std::uint32_t i = 0; db.teamByIndexPosition(i, team); ++i) ids.push_back(value(team.id));
    // Index positions run by ascending id across both divisions, here the order of creation, and
    // not by the name order used inside a stack.
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{zulu, alpha, mike}));
    ASSERT_TRUE(db.findTeam(mike, team, &entry));
    EXPECT_EQ(value(entry.teamsStack), value(first.teamsStack));
    EXPECT_EQ(value(entry.index), 0u); // "Mike" sorts before "Zulu"
    // The index has already been read at this point, so finding the new team shows that it is
    // renewed without an explicit call.
    const std::uint32_t late = addTeam(db, second.id, "Late");
    EXPECT_TRUE(db.findTeam(late, team));
    EXPECT_FALSE(db.findTeam(999, team));

    addLeague(db, "Other"); // another league, another index
    EXPECT_EQ(db.teamIndexCount(), 0u);
    EXPECT_FALSE(db.findTeam(alpha, team));
}

TEST(FindTeamByName, MatchesPaddedNamesExactlyAndFollowsOneAlias) {
    DataOps db;
    addLeague(db, "Premier");
    const DivisionRecord division = addDivision(db, "First");
    const std::uint32_t united = addTeam(db, division.id, "Manchester United");
    EXPECT_EQ(db.findTeamByName("Manchester United"), united);
    EXPECT_EQ(db.findTeamByName("Manchester United   "), united);
    // Trailing spaces are ignored but case is not, and 0 means that no team was found.
    EXPECT_EQ(db.findTeamByName("manchester united"), 0u);

    TeamAliasRecord alias{};
    setText(alias.replaceName, "Man Utd");
    setText(alias.withName, "Manchester United");
    ASSERT_TRUE(db.saveAlias(alias));
    setText(alias.replaceName, "MUFC");
    setText(alias.withName, "Man Utd"); // a chain: MUFC -> Man Utd -> Manchester United
    ASSERT_TRUE(db.saveAlias(alias));
    EXPECT_EQ(db.findTeamByName("Man Utd"), united);
    // Passing true leaves aliases out of the lookup. Without it a single alias is followed: "MUFC"
    // leads to "Man Utd", which is itself an alias and not a team, so the result is 0.
    EXPECT_EQ(db.findTeamByName("Man Utd", true), 0u);
    EXPECT_EQ(db.findTeamByName("MUFC"), 0u);
}

TEST(Aliases, AreStoredPaddedHandedOutTrimmedAndNeverNameATeam) {
    TempDir dir;
    DataOps db;
    addLeague(db, "Premier");
    const DivisionRecord division = addDivision(db, "First");
    addTeam(db, division.id, "Leeds");
    addTeam(db, division.id, "Hull City");

    TeamAliasRecord alias{};
    setText(alias.replaceName, "Leeds");
    setText(alias.withName, "Hull City");
    EXPECT_FALSE(db.saveAlias(alias)); // "Leeds" already finds a team

    setText(alias.replaceName, "Hull");
    ASSERT_TRUE(db.saveAlias(alias));
    setText(alias.replaceName, "Tigers");
    ASSERT_TRUE(db.saveAlias(alias));
    setText(alias.replaceName, "Hull"); // the same replaced name replaces the alias
    setText(alias.withName, "Leeds");
    EXPECT_FALSE(db.saveAlias(alias)); // ... unless it already finds a team through itself
    // Once the old alias is gone, "Hull" no longer finds a team and can be saved with a new
    // target. It takes place 0 again, ahead of "Tigers", although it was saved later.
    ASSERT_TRUE(db.deleteAlias(0));
    ASSERT_TRUE(db.saveAlias(alias));
    ASSERT_EQ(db.aliasCount(), 2u);

    TeamAliasRecord out;
    ASSERT_EQ(db.findAlias("Hull", out), 0);
    EXPECT_EQ(textOf(out.replaceName), "Hull");
    EXPECT_EQ(textOf(out.withName), "Leeds");
    ASSERT_TRUE(db.getAlias(1, out));
    EXPECT_EQ(textOf(out.replaceName), "Tigers");
    EXPECT_EQ(db.findAlias("Nobody", out), -1);

    ASSERT_TRUE(db.save(dir.file("aliases.stk"), true));
    // getAlias() and findAlias() hand out trimmed names, so the padding can be seen only in the
    // saved file. Each name takes 25 bytes, 24 characters and a zero: "Hull" needs 20 spaces and
    // "Leeds" 19.
    const StackImage stored = parseDataFile(readBytes(dir.file("aliases.stk"))).at(FixedStack::Aliases);
    const auto raw = recordAt<TeamAliasRecord>(stored, 0);
    EXPECT_EQ(std::string(raw.replaceName, 25), std::string("Hull") + std::string(20, ' ') + '\0');
    EXPECT_EQ(std::string(raw.withName, 25), std::string("Leeds") + std::string(19, ' ') + '\0');
}

} // namespace
} // namespace goalvane
