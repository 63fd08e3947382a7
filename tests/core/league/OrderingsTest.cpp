#include "league/Orderings.h"

#include "base/Collation.h"
#include "core/league/PackedField.h"
#include "league/FixedText.h"
#include "store/StackMaster32.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace goalvane {
namespace {

using test::value;

const std::uint8_t* bytes(const void* record) {
    return static_cast<const std::uint8_t*>(record);
}

// The record starts zeroed, so criteria that are not listed stay 0 and add nothing to the key.
// std::copy checks no bounds: the list must fit in t.criteria.
TeamRecord team(const std::string& name, std::vector<std::uint8_t> criteria, std::uint16_t rank = 0) {
    TeamRecord t{};
    setText(t.name, name);
    t.rank = rank;
    std::copy(criteria.begin(), criteria.end(), t.criteria);
    return t;
}

// The rank takes eight digits, then each criterion adds a plus sign and its value. Where more is
// better the value is 0x4000 minus the figure, so ascending text puts the larger first: 30 points
// give 3FE2, and a goal difference of (3 + 1) - 1 = 3 gives 3FFD. Away games played, where fewer
// is better, stay as 0002. The unknown criterion 99 leaves a bare plus sign, and TeamName writes
// the 24-character name twice.
TEST(TeamKey, IsRankThenEachCriterionPaddedTo120) {
    TeamRecord t = team("Leeds", {1, 32 + 3, 64 + 13, 99, Criterion::TeamName}, 5);
    t.current.home.teamPoints = 30;
    t.current.away.played = 2;
    t.current.home.goalsFor = 3;
    t.current.away.goalsFor = 1;
    t.current.home.goalsAgainst = 1;
    const std::string name = "Leeds                   ";
    const std::string expected = "00000005+3FE2+0002+3FFD++" + name + name;
    const std::string key = teamKey(t);
    ASSERT_EQ(key.size(), kTeamKeyLength);
    EXPECT_EQ(key, expected + std::string(kTeamKeyLength - expected.size(), ' '));
}

// Eight name criteria would need 8 + 8 * 49 = 400 characters. One criterion is a plus sign and 48
// characters of name, so the second plus sign stands at 8 + 49 = 57, and the cut falls inside the
// third criterion, which starts at 106.
TEST(TeamKey, IsCutAt120) {
    const TeamRecord t = team("A name of twenty-four ch", std::vector<std::uint8_t>(8, Criterion::TeamName));
    const std::string key = teamKey(t);
    ASSERT_EQ(key.size(), kTeamKeyLength);
    EXPECT_EQ(key.substr(0, 10), "00000000+A");
    EXPECT_EQ(key.substr(57, 4), "+A n");
}

// The criteria that decide between two teams equal in everything else.
TEST(TeamOrder, FollowsTheCriteria) {
    // Each function changes one of two otherwise equal teams; the one given to first must sort
    // ahead.
    struct Case {
        const char* what;
        std::vector<std::uint8_t> criteria;
        void (*first)(TeamRecord&);
        void (*second)(TeamRecord&);
    };
    // Adding 32 to a criterion selects the away figures and adding 64 the sum of both sides. The
    // away case gives the second team five home goals, which would win if the home side were read
    // by mistake.
    const Case cases[] = {
        {"more points first", {1}, [](TeamRecord& t) { t.current.home.teamPoints = 30; }, [](TeamRecord&) {}},
        {"0 points above -5 tenths",
         {1},
         [](TeamRecord&) {},
         [](TeamRecord& t) { t.current.home.teamPoints = -5; }},
        {"fewer games first",
         {3},
         [](TeamRecord& t) { t.current.home.played = 1; },
         [](TeamRecord& t) { t.current.home.played = 2; }},
        {"more losses first", {9}, [](TeamRecord& t) { t.current.home.lost = 2; }, [](TeamRecord&) {}},
        {"fewer goals against first",
         {12},
         [](TeamRecord&) {},
         [](TeamRecord& t) { t.current.home.goalsAgainst = 1; }},
        {"better difference first",
         {13},
         [](TeamRecord& t) { t.current.home.goalsFor = 2; },
         [](TeamRecord& t) { t.current.home.goalsFor = 1; }},
        {"away figures",
         {32 + 11},
         [](TeamRecord& t) { t.current.away.goalsFor = 1; },
         [](TeamRecord& t) { t.current.home.goalsFor = 5; }},
        {"home and away added",
         {64 + 4},
         [](TeamRecord& t) { t.current.home.won = t.current.away.won = 1; },
         [](TeamRecord& t) { t.current.home.won = 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first team has the later name, so only the criterion can put it first.
        TeamRecord a = team("Zebra", c.criteria), b = team("Aardvark", c.criteria);
        c.first(a);
        c.second(b);
        EXPECT_LT(compareTeams(bytes(&a), bytes(&b)), 0);
    }
}

// Points are equal, so the name criterion decides. By bytes "Beta" would lead, since B is 0x42 and
// a is 0x61.
TEST(TeamOrder, EqualTeamsGoByNameThroughTheCollation) {
    TeamRecord a = team("alpha", {1, Criterion::TeamName}), b = team("Beta", {1, Criterion::TeamName});
    a.current.home.teamPoints = b.current.home.teamPoints = 30;
    EXPECT_LT(compareTeams(bytes(&a), bytes(&b)), 0); // a locale order, not the byte order
    EXPECT_GT(compareTeams(bytes(&b), bytes(&a)), 0);
}

// Sorting on keys built once per team must land every team where inserting them one by one
// into a stack sorted by the comparator would, equal keys included.
TEST(TeamOrder, InsertionOrderMatchesSortedInsertion) {
    // A fixed seed gives the same sequence of numbers on every run, so a failure can be repeated.
    std::mt19937 random(7);
    // The empty list leaves only the rank, 0 or 1, to decide between 60 teams, which forces long
    // runs of equal keys.
    const std::vector<std::vector<std::uint8_t>> criteria = {
        {}, {1}, {64 + 1, 64 + 13, Criterion::TeamName}, {3, 9}};
    // Names that differ only in case, in a trailing space or in an accented letter test the
    // collation. They reach the key only through the list that holds TeamName.
    const char* names[] = {"Ajax", "ajax", "Benfica", "Celtic", "Celtic ", "Dynamo", "\xC9ire", "eire"};
    for (const auto& list : criteria) {
        std::vector<TeamRecord> teams;
        for (std::uint32_t i = 0; i < 60; ++i) {
            TeamRecord t = team(names[random() % 8], list, static_cast<std::uint16_t>(random() % 2));
            // The id is unique, so it tells teams with equal keys apart when the two orders are
            // compared.
            t.id = i + 1;
            // Gives -10, 0, 10 or 20. The arithmetic is unsigned, and the cast turns the wrapped
            // result of 0 * 10 - 10 back into -10.
            t.current.home.teamPoints = static_cast<std::int16_t>(random() % 4 * 10 - 10);
            t.current.away.goalsFor = static_cast<std::int16_t>(random() % 3);
            t.current.home.played = static_cast<std::int16_t>(random() % 3);
            teams.push_back(t);
        }
        StackMaster32 store;
        const StackId stack = store.createStack(0, sizeof(TeamRecord));
        // Order 1 is ascending. It is set before the first insert because each insert finds its
        // place with the comparator.
        store.setOrder(stack, compareTeams, 1);
        for (const TeamRecord& t : teams) store.insert(stack, &t);

        // Holds indexes into teams, listed in the order of the finished stack; teams itself is not
        // rearranged.
        const std::vector<std::size_t> order = teamInsertionOrder(teams);
        ASSERT_EQ(order.size(), teams.size());
        for (std::uint32_t at = 0; at < order.size(); ++at) {
            TeamRecord stored;
            store.get(stack, at, &stored);
            EXPECT_EQ(value(teams[order[at]].id), value(stored.id)) << "position " << at;
        }
    }
}

// The key starts with 1000 minus the rank in four digits, so rank 1000 gives 0000 and rank 999
// gives 0001. The name decides only between equal ranks.
TEST(DivisionOrder, HigherRankFirstThenName) {
    DivisionRecord top{}, next{}, other{};
    top.rank = 1000;
    next.rank = 999;
    other.rank = 999;
    setText(top.name, "Zenith");
    setText(next.name, "Alpha");
    setText(other.name, "beta");
    EXPECT_EQ(divisionKey(top), "0000Zenith");
    EXPECT_EQ(divisionKey(next), "0001Alpha");
    EXPECT_LT(compareDivisions(bytes(&top), bytes(&next)), 0);
    EXPECT_LT(compareDivisions(bytes(&next), bytes(&other)), 0);
}

TEST(MatchDayOrder, IsChronological) {
    EXPECT_EQ(matchDayKey(packDate(1997, 1, 5)), "19970105");
    // A negated date has the same key as the date itself: the sign plays no part in the order.
    EXPECT_EQ(matchDayKey(-packDate(1997, 1, 5)), "19970105");
    const MatchDayRecord dec{packDate(1996, 12, 31), 0, 0, 0, 0, 0, {}},
        jan{packDate(1997, 1, 2), 0, 0, 0, 0, 0, {}};
    EXPECT_LT(compareMatchDays(bytes(&dec), bytes(&jan)), 0);
    EXPECT_EQ(compareMatchDays(bytes(&jan), bytes(&jan)), 0);
}

// Where lengths differ, text order departs from number order: month 100 follows month 99 as a
// number, yet its text starts with 1 and sorts before 99. The comparator has to give the text
// result. Two dates also appear negated and must compare equal to their positive twins.
TEST(MatchDayOrder, AgreesWithTheCollationForEveryKeyShape) {
    // Five-digit years and out-of-range months and days (a damaged file) make keys of other lengths.
    const PackedDate dates[] = {packDate(1997, 1, 5),   packDate(1997, 1, 50),   packDate(1997, 12, 31),
                                packDate(1997, 255, 1), packDate(10000, 1, 1),   packDate(999, 9, 9),
                                packDate(2024, 8, 10),  packDate(32767, 12, 31), 0,
                                -packDate(1996, 2, 29), packDate(9999, 99, 99),  packDate(9999, 100, 1),
                                packDate(1997, 99, 1),  packDate(1997, 1, 100),  packDate(1997, 1, 99),
                                -packDate(10000, 1, 1), packDate(1996, 2, 29)};
    for (const PackedDate a : dates)
        for (const PackedDate b : dates) {
            const MatchDayRecord x{a, 0, 0, 0, 0, 0, {}}, y{b, 0, 0, 0, 0, 0, {}};
            const int bytesOrder = compareMatchDays(bytes(&x), bytes(&y));
            const int collated = lstrcmpA(matchDayKey(a).c_str(), matchDayKey(b).c_str());
            // Only the signs are compared, since the size of either result carries no meaning.
            EXPECT_EQ((bytesOrder > 0) - (bytesOrder < 0), (collated > 0) - (collated < 0)) << a << " " << b;
        }
}

TEST(FixtureSortKey, RoundThenStrongerDivisionThenHomeName) {
    // The round is written as 0000 or 0x01, then comes 0xffff minus the rank: 65535 - 1000 =
    // 0xfc17, so a higher rank gives a smaller text.
    EXPECT_EQ(fixtureSortKey(0, 1000, "Leeds"), "00000xfc17Leeds");
    EXPECT_EQ(fixtureSortKey(1, 0, "Leeds"), "0x010xffffLeeds");
    const auto before = [](const std::string& a, const std::string& b) {
        return lstrcmpA(a.c_str(), b.c_str()) < 0;
    };
    // In each pair the later field favours the other key, so an earlier field has to settle the
    // order.
    EXPECT_TRUE(before(fixtureSortKey(0, 0, "Zulu"), fixtureSortKey(1, 1000, "Alpha")));
    EXPECT_TRUE(before(fixtureSortKey(1, 1000, "Zulu"), fixtureSortKey(1, 999, "Alpha")));
    EXPECT_TRUE(before(fixtureSortKey(1, 5, "alpha"), fixtureSortKey(1, 5, "Beta")));
}

// Where a plain byte or signed comparison would give another order.
TEST(SmallOrders, CompareIdsUnsignedAndNamesByCollation) {
    // Read as signed, 0x80000000 would be negative and come before 5.
    const TeamIndexEntry low{5, 0, 0, 0}, high{0x80000000u, 0, 0, 0};
    EXPECT_LT(compareTeamIndex(bytes(&low), bytes(&high)), 0);

    FieldRecord park{}, arena{};
    setText(park.name, "Park");
    setText(arena.name, "arena");
    EXPECT_GT(compareFields(bytes(&park), bytes(&arena)), 0);

    LeagueRecord a{}, b{};
    setText(a.name, "amateur");
    setText(b.name, "Premier");
    EXPECT_LT(compareLeagues(bytes(&a), bytes(&b)), 0);
}

TEST(ReviewAndScheduleOrders, CompareDateThenSequenceAndTheTextAt4) {
    // Builds a 68-byte entry with the date at offset 0 and the sequence at offset 6. memcpy avoids
    // any alignment demand on the byte buffer.
    const auto entry = [](std::uint32_t date, std::uint16_t sequence) {
        std::vector<std::uint8_t> e(68, 0);
        std::memcpy(&e[0], &date, 4);
        std::memcpy(&e[6], &sequence, 2);
        return e;
    };
    // The later date has the smaller sequence, so the date must be compared first. Sequences 8 and
    // 10 must compare as numbers, because as text 10 would precede 8.
    const auto early = entry(packDate(1997, 1, 5), 8), late = entry(packDate(1997, 1, 6), 2),
               sameDay = entry(packDate(1997, 1, 5), 10);
    EXPECT_LT(compareTeamReviewEntries(early.data(), late.data()), 0);
    EXPECT_LT(compareTeamReviewEntries(early.data(), sameDay.data()), 0);

    StackMaster32 store; // the descending list of the team review
    const StackId list = store.createStack(0, 68);
    // Order 2 turns the comparator round, so the latest date comes first although it was inserted
    // second.
    store.setOrder(list, compareTeamReviewEntries, 2);
    for (const auto* e : {&early, &late, &sameDay}) store.insert(list, e->data());
    std::vector<std::uint8_t> first(68);
    store.getFirst(list, first.data());
    EXPECT_EQ(first, late);

    std::uint8_t a[32] = {}, b[32] = {};
    std::strcpy(reinterpret_cast<char*>(a + 4), "celtic");
    std::strcpy(reinterpret_cast<char*>(b + 4), "Dynamo");
    EXPECT_LT(compareScheduleEntries(a, b), 0);
}

} // namespace
} // namespace goalvane
