#include "league/DataOps.h"

#include "core/league/DataFileImage.h"
#include "league/FixedText.h"
#include "support/TempDir.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <set>

namespace goalvane {
namespace {

using namespace test;

constexpr PackedDate kDay1 = packDate(1997, 1, 5), kDay2 = packDate(1997, 1, 12);

// Saves with force, so a clean database is written too, and collects the id of each stack in the
// file.
std::set<std::int32_t> savedStackIds(DataOps& db, const TempDir& dir) {
    EXPECT_TRUE(db.save(dir.file("ids.stk"), true));
    std::set<std::int32_t> ids;
    for (const auto& [id, stack] : parseDataFile(readBytes(dir.file("ids.stk")))) ids.insert(id);
    return ids;
}

std::uint32_t addField(DataOps& db, std::uint32_t divisionId, const std::string& name) {
    FieldRecord field{};
    // The id stays zero, which makes saveField() assign a new one and write it into the record.
    field.divisionId = divisionId;
    setText(field.name, name);
    EXPECT_TRUE(db.saveField(field));
    return field.id;
}

std::uint32_t addOfficial(DataOps& db, std::uint32_t divisionId, const std::string& name) {
    OfficialRecord official{};
    official.divisionId = divisionId;
    setText(official.name, name);
    EXPECT_TRUE(db.saveOfficial(official));
    return official.id;
}

// League, division, team, field and official draw on the same counter, so the five ids run from 1
// to 5 across the kinds.
TEST(Ids, OneCounterServesEveryKind) {
    DataOps db;
    EXPECT_EQ(addLeague(db, "Premier"), 1u);
    const DivisionRecord division = addDivision(db, "First");
    EXPECT_EQ(value(division.id), 2u);
    EXPECT_EQ(addTeam(db, division.id, "Alpha"), 3u);
    EXPECT_EQ(addField(db, division.id, "Park"), 4u);
    EXPECT_EQ(addOfficial(db, division.id, "Ref"), 5u);
    EXPECT_EQ(db.settings().idCounter, 5u);

    // A league, division or team arriving with an id not below the counter raises it past it.
    LeagueRecord imported{};
    setText(imported.name, "Imported");
    imported.id = 20;
    ASSERT_GE(db.saveLeague(imported), 0);
    // The counter goes to 21, one past the id that arrived, and a new record takes the next
    // number, so Beta below gets 22.
    EXPECT_EQ(db.settings().idCounter, 21u);
    // Fields and officials do not.
    FieldRecord field{};
    field.id = 50;
    setText(field.name, "Arena");
    ASSERT_TRUE(db.saveField(field));
    EXPECT_EQ(db.settings().idCounter, 21u);
    EXPECT_EQ(addTeam(db, division.id, "Beta"), 22u);
}

TEST(Leagues, AreKeptInNameOrder) {
    DataOps db;
    addLeague(db, "Zeta");
    LeagueRecord league{};
    setText(league.name, "alpha");
    // Index 0 puts "alpha" before "Zeta", so case is ignored; by plain character codes the capital
    // Z would come first.
    EXPECT_EQ(db.saveLeague(league), 0);
    EXPECT_EQ(db.isDirty(), true);
    // The record got its id from the first save, so saving it again replaces the stored league
    // instead of adding one.
    setText(league.name, "Zulu");
    EXPECT_EQ(db.saveLeague(league), 1); // renamed, it moves
    LeagueRecord first;
    ASSERT_TRUE(db.getFirstLeague(first));
    EXPECT_EQ(textOf(first.name), "Zeta");
    ASSERT_TRUE(db.getNextLeague(first));
    EXPECT_EQ(textOf(first.name), "Zulu");
    EXPECT_FALSE(db.getNextLeague(first));
    EXPECT_EQ(db.leagueCount(), 2u);
}

TEST(Selections, AreRememberedPerLeagueAndDivision) {
    DataOps db;
    const std::uint32_t premier = addLeague(db, "Premier");
    const DivisionRecord first = addDivision(db, "First", 2), second = addDivision(db, "Second", 1);
    const std::uint32_t alpha = addTeam(db, first.id, "Alpha");
    const std::uint32_t beta = addTeam(db, second.id, "Beta");
    // Leaves Alpha selected in the first division and Beta in the second, so that going back shows
    // each division keeps its own team.
    ASSERT_TRUE(db.selectDivision(first.id));
    ASSERT_TRUE(db.selectTeam(alpha));
    ASSERT_TRUE(db.selectDivision(second.id));
    ASSERT_TRUE(db.selectTeam(beta));
    ASSERT_TRUE(db.selectDivision(first.id)); // brings back its team
    EXPECT_EQ(db.currentTeam(), alpha);

    const std::uint32_t other = addLeague(db, "Other");
    EXPECT_EQ(db.currentLeague(), other);
    // The new league has no division selected, and nothing of Premier's selection shows through.
    EXPECT_EQ(db.currentDivision(), 0u);
    EXPECT_EQ(db.divisionCount(), 0u);
    ASSERT_TRUE(db.selectLeague(premier));
    EXPECT_EQ(db.currentDivision(), value(first.id));
    EXPECT_EQ(db.currentTeam(), alpha);
    EXPECT_EQ(db.teamCount(), 1u);

    // A failed selection does not keep the old league: it clears the current league and the stacks
    // that depended on it.
    EXPECT_FALSE(db.selectLeague(999));
    EXPECT_EQ(db.currentLeague(), 0u);
    EXPECT_EQ(db.settings().divisionsStack, 0);
    EXPECT_EQ(db.settings().teamsStack, 0);
    EXPECT_EQ(db.settings().matchDaysStack, 0);
}

TEST(Leagues, DeletingOneTakesEverythingBelowIt) {
    TempDir dir;
    DataOps db;
    addLeague(db, "Keep");
    const DivisionRecord kept = addDivision(db, "Kept");
    addTeam(db, kept.id, "Stays");
    // Taken while only the league to be kept exists, as the state to which the deletion must
    // return.
    const std::set<std::int32_t> before = savedStackIds(db, dir);

    const std::uint32_t doomed = addLeague(db, "Doomed");
    for (const char* name : {"First", "Second"}) {
        const DivisionRecord division = addDivision(db, name);
        const std::uint32_t a = addTeam(db, division.id, std::string(name) + " A");
        const std::uint32_t b = addTeam(db, division.id, std::string(name) + " B");
        addField(db, division.id, std::string(name) + " Park");
        addOfficial(db, division.id, std::string(name) + " Ref");
        ASSERT_TRUE(db.saveFixture(kDay1, fixture(a, b)));
        ASSERT_TRUE(db.saveFixture(kDay2, fixture(b, a)));
    }
    // Makes a match day of the doomed league current, so the deletion also has a selection to
    // clear.
    ASSERT_TRUE(db.selectMatchDay(kDay1));
    ASSERT_TRUE(db.deleteLeague(doomed));

    // Equal sets mean that the stacks for divisions, teams, fields, officials, match days and
    // fixtures all went with the league.
    EXPECT_EQ(savedStackIds(db, dir), before);
    EXPECT_EQ(db.currentLeague(), 0u);
    EXPECT_EQ(db.currentMatchDay(), 0);
    EXPECT_EQ(db.settings().fixturesStack, 0);
    EXPECT_EQ(db.leagueCount(), 1u);
    EXPECT_FALSE(db.deleteLeague(doomed));
}

TEST(Divisions, DeletingOneTakesItsTeamsAndFieldsButNotItsOfficials) {
    TempDir dir;
    DataOps db;
    addLeague(db, "Premier");
    const DivisionRecord keep = addDivision(db, "Keep");
    // This creates the fields stack before the first count, so the doomed division's field adds no
    // stack of its own.
    addField(db, keep.id, "Kept Park");
    const std::set<std::int32_t> before = savedStackIds(db, dir);
    const DivisionRecord doomed = addDivision(db, "Doomed");
    addTeam(db, doomed.id, "Gone");
    addField(db, doomed.id, "Gone Park");
    addOfficial(db, doomed.id, "Ref");
    // Selected so that the deletion has to reset the current division as well.
    ASSERT_TRUE(db.selectDivision(doomed.id));

    ASSERT_TRUE(db.deleteDivision(doomed.id));
    EXPECT_EQ(db.divisionCount(), 1u);
    EXPECT_EQ(db.currentDivision(), 0u);
    ASSERT_EQ(db.fieldCount(), 1u);
    FieldRecord field;
    ASSERT_TRUE(db.getField(0, field));
    EXPECT_EQ(textOf(field.name), "Kept Park");
    EXPECT_EQ(db.officialCount(), 1u);
    std::set<std::int32_t> after = savedStackIds(db, dir);
    EXPECT_EQ(after.size(), before.size() + 1); // the officials stack, made for the official
}

TEST(FieldsAndOfficials, FieldsSortByNameOfficialsStayInSavingOrder) {
    DataOps db;
    addLeague(db, "Premier");
    const DivisionRecord division = addDivision(db, "First");
    const std::uint32_t zoo = addField(db, division.id, "Zoo");
    addField(db, division.id, "arena");
    addOfficial(db, division.id, "Zed");
    addOfficial(db, division.id, "Abe");
    FieldRecord field;
    ASSERT_TRUE(db.getField(0, field));
    // "arena" comes before "Zoo" although it was saved later and starts with a small letter.
    EXPECT_EQ(textOf(field.name), "arena");
    OfficialRecord official;
    ASSERT_TRUE(db.getOfficial(0, official));
    EXPECT_EQ(textOf(official.name), "Zed");

    // Saved again under its id, a field replaces the stored one.
    ASSERT_GE(db.findField(zoo, &field), 0);
    setText(field.name, "Ground");
    ASSERT_TRUE(db.saveField(field));
    EXPECT_EQ(db.fieldCount(), 2u);
    // Zoo is renamed but keeps its id, and index 1 puts Ground behind arena.
    EXPECT_EQ(db.findField(zoo, &field), 1);
    EXPECT_EQ(textOf(field.name), "Ground");
    EXPECT_EQ(db.findField(999, &field), -1);
    // A failed search clears the record passed in, so old data cannot be mistaken for a result.
    EXPECT_EQ(value(field.id), 0u);
    // Index 0 is Zed, whose record is still in official, so the search by its id must now fail.
    ASSERT_TRUE(db.deleteOfficial(0));
    EXPECT_EQ(db.findOfficial(official.id), -1);
}

TEST(DuplicateLeague, StartsANewSeasonWithTheSameStructure) {
    DataOps db;
    const std::uint32_t source = addLeague(db, "Premier");
    LeagueRecord sourceLeague;
    db.findLeague(source, &sourceLeague);
    // A value set by hand, so finding it in the copy shows that the league's own settings were
    // carried over.
    sourceLeague.teamPoints[PointsWin] = 30;
    db.saveLeague(sourceLeague);
    std::map<std::string, TeamStatistics> seasonEnd;
    std::vector<std::uint32_t> sourceDivisions;
    for (const char* name : {"First", "Second"}) {
        const DivisionRecord division = addDivision(db, name, 1, {1});
        sourceDivisions.push_back(value(division.id));
        addField(db, division.id, std::string(name) + " Park");
        addOfficial(db, division.id, std::string(name) + " Ref");
        for (int t = 0; t < 3; ++t) {
            TeamRecord team{};
            setText(team.name, std::string(name) + " " + char('A' + t));
            team.divisionId = division.id;
            // The figures differ from team to team, so mixed-up teams would be noticed: the third
            // has played 3 and has 20 points.
            team.current.home.played = static_cast<std::int16_t>(t + 1);
            team.current.home.teamPoints = static_cast<std::int16_t>(10 * t);
            // Not zero, so the check that the copy's offsets are cleared means something.
            team.offsets.home.won = 4;
            ASSERT_TRUE(db.saveTeam(team));
            // Keyed by name, because the copied teams get new ids.
            seasonEnd[std::string(textOf(team.name))] = team.current;
        }
    }
    // Gives the source a match day, which the copy must leave out.
    ASSERT_TRUE(db.saveFixture(kDay1, fixture(3, 4)));

    const std::uint32_t copy = db.duplicateLeague(source);
    ASSERT_NE(copy, 0u);
    // The copy becomes the selected league, so the counts and walks below are about it.
    EXPECT_EQ(db.currentLeague(), copy);
    LeagueRecord league;
    ASSERT_GE(db.findLeague(copy, &league), 0);
    EXPECT_EQ(textOf(league.name), "Premier");
    EXPECT_EQ(value(league.teamPoints[PointsWin]), 30);
    EXPECT_EQ(db.matchDayCount(), 0u);
    ASSERT_EQ(db.divisionCount(), 2u);

    std::set<std::uint32_t> newDivisions;
    DivisionRecord division;
    for (std::uint32_t d = 0; db.getDivision(d, division); ++d) {
        newDivisions.insert(value(division.id));
        EXPECT_EQ(std::count(sourceDivisions.begin(), sourceDivisions.end(), value(division.id)), 0);
        TeamRecord team;
        ASSERT_EQ(db.teamCount(division.teamsStack), 3u);
        for (std::uint32_t t = 0; db.getTeam(t, team, division.teamsStack); ++t) {
            // Each copied team must point to its new division, not to the one it came from.
            EXPECT_EQ(value(team.divisionId), value(division.id));
            EXPECT_GT(value(team.id), value(division.id));
            const TeamStatistics& last = seasonEnd.at(std::string(textOf(team.name)));
            // What was the current season in the source is the last season in the copy, compared
            // byte for byte.
            EXPECT_EQ(std::memcmp(&team.lastSeason, &last, sizeof last), 0);
            const TeamStatistics zero{};
            EXPECT_EQ(std::memcmp(&team.current, &zero, sizeof zero), 0);
            EXPECT_EQ(std::memcmp(&team.offsets, &zero, sizeof zero), 0);
        }
    }
    EXPECT_EQ(db.currentDivision(), value(division.id)); // the last one copied
    ASSERT_EQ(db.fieldCount(), 2u);
    ASSERT_EQ(db.officialCount(), 2u);
    for (std::uint32_t i = 0; i < 2; ++i) {
        FieldRecord field;
        OfficialRecord official;
        ASSERT_TRUE(db.getField(i, field));
        ASSERT_TRUE(db.getOfficial(i, official));
        // Fields and officials are stored per league and name their division by id, so the copy
        // has to give them the ids of the new divisions.
        EXPECT_EQ(newDivisions.count(value(field.divisionId)), 1u);
        EXPECT_EQ(newDivisions.count(value(official.divisionId)), 1u);
    }

    // The old league is untouched.
    ASSERT_TRUE(db.selectLeague(source));
    EXPECT_EQ(db.divisionCount(), 2u);
    EXPECT_EQ(db.matchDayCount(), 1u);
    EXPECT_EQ(db.fieldCount(), 2u);
    // An unknown league gives 0, which no new league can have, as ids start at 1.
    EXPECT_EQ(db.duplicateLeague(999), 0u);
}

TEST(Cursors, PushAndPopBracketANestedWalk) {
    DataOps db;
    for (const char* name : {"A", "B", "C"}) addLeague(db, name);
    std::string walked;
    LeagueRecord outer, inner;
    for (bool ok = db.getFirstLeague(outer); ok; ok = db.getNextLeague(outer)) {
        walked += textOf(outer.name);
        // Both walks use the database's own position among the leagues. Without the push and pop,
        // the inner walk would leave it at the end and the outer one would lose its place after A.
        db.pushCursors();
        for (bool more = db.getFirstLeague(inner); more; more = db.getNextLeague(inner)) {
        }
        db.popCursors();
    }
    EXPECT_EQ(walked, "ABC");
}

} // namespace
} // namespace goalvane
