// The seasons of a competition as the history reads them from a small database: which leagues
// are its seasons and in what order, which names are one club, what a season's table, champions
// and all-time table hold, and that reading them leaves the database as it was.
#include <gtest/gtest.h>

#include "core/history/SeasonsDatabase.h"
#include "history/AllTimeTable.h"
#include "history/Champions.h"
#include "history/HeadToHead.h"
#include "history/Seasons.h"
#include "history/TeamHistory.h"
#include "league/DataOps.h"

namespace goalvane {
namespace {

using test::SeasonsDatabase;

TEST(TeamKeys, ReplacementsJoinNamesInEitherDirectionAndThroughChains) {
    TeamKeys keys;
    keys.join("Old Town", "Old Town FC");
    keys.join("Town FC", "Old Town FC"); // the club renamed twice
    keys.join("Rovers  ", "Rovers AFC");
    struct Case {
        const char* a;
        const char* b;
        bool same;
    } const cases[] = {
        {"Old Town", "Old Town FC", true}, {"Old Town FC", "Old Town", true}, {"Old Town", "Town FC", true},
        {"Rovers", "Rovers AFC", true},    {"Old Town", "Rovers", false},     {"United", "City", false},
        {"United", "United", true},
    };
    for (const Case& c : cases) EXPECT_EQ(keys.key(c.a) == keys.key(c.b), c.same) << c.a << " / " << c.b;
}

TEST(Seasons, AreTheLeaguesOfTheCurrentNameByTheirFirstMatchDayAndReadingThemMovesNothing) {
    SeasonsDatabase db;
    db.firstSeason("League", {"Alpha", "Beta"});
    const std::uint32_t first = db.data.currentLeague();
    db.play(packDate(2021, 8, 7), {{"Alpha", "Beta", 1, 0}});
    db.newSeason();
    db.play(packDate(2022, 8, 6), {{"Beta", "Alpha", 2, 2}});
    const std::uint32_t second = db.data.currentLeague();
    db.newSeason(); // begun, no match days yet
    const std::uint32_t third = db.data.currentLeague();
    // An earlier season entered after the others, and a league of another name.
    db.newSeason();
    db.play(packDate(2020, 8, 1), {{"Alpha", "Beta", 0, 3}});
    const std::uint32_t earliest = db.data.currentLeague();
    db.firstSeason("Cup", {"Alpha", "Gamma"});
    db.play(packDate(2022, 9, 1), {{"Alpha", "Gamma", 5, 0}});

    ASSERT_TRUE(db.data.selectLeague(second));
    const std::uint32_t division = db.data.currentDivision(), team = db.data.currentTeam();
    const PackedDate day = db.data.currentMatchDay();
    const std::uint64_t changes = db.data.changeCount();
    const SeasonHistory history = readSeasons(db.data);

    EXPECT_EQ(history.competition, "League");
    std::vector<std::uint32_t> order;
    std::vector<std::string> labels;
    for (const Season& season : history.seasons)
        order.push_back(season.leagueId), labels.push_back(season.label);
    EXPECT_EQ(order, (std::vector<std::uint32_t>{earliest, first, second, third}));
    EXPECT_EQ(labels, (std::vector<std::string>{"2020", "2021", "2022", "new"}));
    EXPECT_EQ(history.current, 2u);
    EXPECT_EQ(db.data.currentLeague(), second);
    EXPECT_EQ(db.data.currentDivision(), division);
    EXPECT_EQ(db.data.currentTeam(), team);
    EXPECT_EQ(db.data.currentMatchDay(), day);
    EXPECT_EQ(db.data.changeCount(), changes);
}

TEST(Seasons, ChampionsComeFromFinishedSeasonsWithTheirPlacesAmongTeamsThatPlayed) {
    SeasonsDatabase db;
    db.firstSeason("League", {"Alpha", "Beta", "Gamma", "Delta"}, 1, 1);
    db.play(packDate(2021, 8, 7), {{"Alpha", "Beta", 1, 0},
                                   {"Gamma", "Delta", 2, 0},
                                   {"Alpha", "Gamma", 1, 1},
                                   {"Beta", "Delta", 0, 1}});
    // Gamma and Delta carried into a season they do not play in; Epsilon joins it unfinished.
    db.newSeason();
    db.addTeam("Epsilon");
    db.play(packDate(2022, 8, 6), {{"Alpha", "Beta", 0, 1}, {"Epsilon", "Alpha", -1, -1}});

    const std::vector<DivisionOutcome> outcome = champions(readSeasons(db.data));
    ASSERT_EQ(outcome.size(), 1u);           // the second season still has a match to play
    EXPECT_EQ(outcome[0].champion, "Alpha"); // 4 points, Gamma 4: by name
    EXPECT_EQ(outcome[0].promoted, std::vector<std::string>{"Alpha"});
    EXPECT_EQ(outcome[0].relegated, std::vector<std::string>{"Beta"});

    const SeasonHistory history = readSeasons(db.data);
    const Season& second = history.seasons[1];
    EXPECT_EQ(second.divisions[0].table.size(), 2u); // Beta, Alpha: the others played nothing
    EXPECT_EQ(second.teams[second.teamOf("Alpha")].position, 2);
    EXPECT_EQ(second.teams[second.teamOf("Gamma")].position, 0);
    // Alpha's opponents now: those with fixtures this season.
    EXPECT_EQ(currentOpponents(history, "Alpha"), (std::vector<std::string>{"Beta", "Epsilon"}));
    const std::vector<TeamSeason> alpha = teamHistory(history, "Alpha");
    ASSERT_EQ(alpha.size(), 2u);
    EXPECT_EQ(alpha[0].opponentsPlayed, 1); // the first season's win over Beta; Gamma is no opponent now
    EXPECT_EQ(alpha[0].opponentsWon, 1);
    EXPECT_EQ(alpha[1].opponentsLost, 1);
}

TEST(Seasons, AllTimePointsAreEachSeasonsOwnOrOneSystemForAll) {
    SeasonsDatabase db;
    db.firstSeason("League", {"Alpha", "Beta"});
    db.play(packDate(2021, 8, 7), {{"Alpha", "Beta", 1, 0}, {"Beta", "Alpha", 0, 0}});
    db.newSeason();
    // Two points a win in the second season, and a deduction of 5 points for Beta.
    LeagueRecord league{};
    db.data.findLeague(db.data.currentLeague(), &league);
    league.teamPoints[0] = 20;
    db.data.saveLeague(league);
    TeamRecord beta{};
    db.data.findTeam(db.data.findTeamByName("Beta"), beta);
    beta.offsets.home.teamPoints = -50;
    db.data.saveTeam(beta);
    db.play(packDate(2022, 8, 6), {{"Beta", "Alpha", 3, 1}, {"Alpha", "Beta", 2, 2}});

    const SeasonHistory history = readSeasons(db.data);
    struct Case {
        std::optional<PointsSystem> points;
        std::size_t from, to;
        int alpha, beta; // tenths
    } const cases[] = {
        {std::nullopt, 0, 1, 40 + 10, 10 + 30 - 50},
        {PointsSystem{30, 10, 10, 10, 0}, 0, 1, 40 + 10, 10 + 40},
        {std::nullopt, 1, 1, 10, 30 - 50},
    };
    for (const Case& c : cases) {
        AllTimeChoice choice;
        choice.from = c.from, choice.to = c.to, choice.points = c.points;
        const std::vector<AllTimeRow> table = allTimeTable(history, choice);
        ASSERT_EQ(table.size(), 2u);
        const bool alphaFirst = table[0].name == "Alpha";
        EXPECT_EQ(table[alphaFirst ? 0 : 1].points, c.alpha);
        EXPECT_EQ(table[alphaFirst ? 1 : 0].points, c.beta);
        EXPECT_GE(table[0].points, table[1].points);
    }

    const HeadToHead meetings = headToHead(history, "Alpha", "Beta");
    EXPECT_EQ(meetings.played, 4);
    EXPECT_EQ(meetings.firstWon, 1);
    EXPECT_EQ(meetings.drawn, 2);
    EXPECT_EQ(meetings.secondWon, 1);
    EXPECT_EQ(meetings.firstGoals, 4);
    EXPECT_EQ(meetings.secondGoals, 5);
    ASSERT_EQ(meetings.meetings.size(), 4u);
    EXPECT_EQ(meetings.meetings[0].date, packDate(2022, 8, 13)); // newest first
    EXPECT_TRUE(meetings.meetings[0].firstAtHome);
    EXPECT_FALSE(meetings.meetings[1].firstAtHome);
    // The last meeting before a date: a result printed on its own day is not its own last meeting.
    struct Before {
        PackedDate date;
        const char* score; // nullptr: none before it
    } const befores[] = {
        {packDate(2022, 8, 14), "2-2 H"},
        {packDate(2022, 8, 13), "1-3 A"},
        {packDate(2021, 8, 7), nullptr},
    };
    for (const Before& b : befores) {
        const Meeting* last = lastMeetingBefore(meetings, b.date);
        EXPECT_EQ(last ? meetingScore(*last) : std::string("none"), b.score ? b.score : "none") << b.date;
    }
}

} // namespace
} // namespace goalvane
