// Ratings carried from one season to the next, worked out by hand on two small seasons: the
// earlier one as a league of its own before the league predicted, or as the league's own results
// before its statistics window.

#include "predict/CarriedRatings.h"

#include "base/Progress.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "league/Statistics.h"
#include "predict/LeagueWalk.h"
#include "predict/PoolsResult.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace goalvane {
namespace {

struct Result {
    PackedDate date;
    std::string home, away;
    int homeGoals, awayGoals;
};

// Last season A, B, C and D played each other once; this season D has gone down and E come up.
const std::vector<Result> kLastSeason = {
    {packDate(2022, 8, 6), "A", "B", 2, 0},  {packDate(2022, 8, 6), "C", "D", 1, 1},
    {packDate(2022, 8, 13), "D", "A", 0, 3}, {packDate(2022, 8, 13), "B", "C", 1, 0},
    {packDate(2022, 8, 20), "A", "C", 0, 1}, {packDate(2022, 8, 20), "B", "D", 4, 2},
};
const Result kThisSeason = {packDate(2023, 8, 5), "E", "A", 1, 2};
constexpr PackedDate kAfterSeason = packDate(2023, 8, 12);

class Season {
public:
    // A league of those divisions (each a list of teams) and results.
    Season(DataOps& db, const char* name, const std::vector<std::vector<std::string>>& divisions,
           const std::vector<Result>& results)
        : db_(db) {
        LeagueRecord league{};
        setText(league.name, name);
        league.teamPoints[PointsWin] = 30;
        league.teamPoints[PointsDraw00] = league.teamPoints[PointsDraw11] = league.teamPoints[PointsDrawXX] = 10;
        db.saveLeague(league);
        db.selectLeague(league.id);
        for (const std::vector<std::string>& teams : divisions) {
            const std::string name = "Division " + std::to_string(ids_.size());
            const std::uint32_t division = test::addDivision(db, name).id;
            for (const std::string& t : teams) ids_[t] = test::addTeam(db, division, t);
        }
        for (const Result& r : results) add(r);
    }

    void add(const Result& r) {
        FixtureRecord f{};
        f.sequence = kSequenceLast;
        f.homeTeam = ids_.at(r.home);
        f.awayTeam = ids_.at(r.away);
        f.homeGoals = static_cast<std::int16_t>(r.homeGoals);
        f.awayGoals = static_cast<std::int16_t>(r.awayGoals);
        f.status = kStatusPlayed;
        db_.saveFixture(r.date, f);
    }

    std::uint32_t id(const std::string& team) const { return ids_.at(team); }

private:
    DataOps& db_;
    std::map<std::string, std::uint32_t> ids_;
};

// Elo by hand: K 10, home advantage 65, a two-goal win 1.5 times and a three-goal one 14/8 times
// the change of a one-goal win.
void play(std::map<std::string, double>& r, const Result& m) {
    const double expected = 1 / (1 + std::pow(10.0, -(r[m.home] + 65 - r[m.away]) / 400));
    const double score = m.homeGoals > m.awayGoals ? 1 : m.homeGoals == m.awayGoals ? 0.5 : 0;
    const int margin = std::abs(m.homeGoals - m.awayGoals);
    const double change = 10 * (margin == 3 ? 14.0 / 8 : margin == 2 ? 1.5 : 1.0) * (score - expected);
    r[m.home] += change;
    r[m.away] -= change;
}

// The ratings after both seasons, worked out by hand: last season from 1500 each; then, of the
// four that played each other, A, B and C stay and keep 0.8 of their distance from the four's
// mean (1500, as every change is zero-sum); E starts where D, who went down, left off, pulled as
// far to the mean.
std::map<std::string, double> workedOut() {
    std::map<std::string, double> r = {{"A", 1500}, {"B", 1500}, {"C", 1500}, {"D", 1500}};
    for (const Result& m : kLastSeason) play(r, m);
    std::map<std::string, double> start;
    for (const char* t : {"A", "B", "C"}) start[t] = 1500 + 0.8 * (r[t] - 1500);
    start["E"] = 1500 + 0.8 * (r["D"] - 1500);
    play(start, kThisSeason);
    return start;
}

void expectWorkedOut(DataOps& db, const Season& season) {
    const LeagueHistory history = readLeagueHistory(db);
    LeagueWalk walk(history);
    walk.advanceTo(kAfterSeason);
    for (const auto& [team, rating] : workedOut())
        EXPECT_NEAR(walk.ratings().rating(season.id(team)), rating, 1e-9) << team;
}

TEST(CarriedRatings, AnEarlierLeagueOfTheSameTeamNamesCarriesItsRatingsOver) {
    DataOps db;
    Season last(db, "2022-23", {{"A", "B", "C", "D"}}, kLastSeason);
    // A league of other teams, played before, has nothing to say about these.
    Season(db, "Elsewhere", {{"P", "Q"}}, {{packDate(2022, 9, 3), "P", "Q", 5, 0}});
    // Nor does a later season of the same teams: nothing after the season's start is looked at.
    Season(db, "2024-25", {{"A", "B"}}, {{packDate(2024, 8, 3), "B", "A", 6, 0}});
    Season now(db, "2023-24", {{"A", "B", "C", "E"}}, {kThisSeason});
    NoProgress progress;
    recalculate(db, kResetWindowDate, kResetWindowDate, progress);
    expectWorkedOut(db, now);
}

TEST(CarriedRatings, TheLeaguesOwnResultsBeforeItsWindowCarryOver) {
    DataOps db;
    // D, still in the league, now plays in the division below: it went down.
    Season league(db, "All seasons", {{"A", "B", "C", "E"}, {"D"}}, kLastSeason);
    league.add(kThisSeason);
    NoProgress progress;
    recalculate(db, kThisSeason.date, kResetWindowDate, progress);
    expectWorkedOut(db, league);
    // A coupon of last season is predicted without them: they know the results after it.
    const LeagueHistory history = readLeagueHistory(db);
    LeagueWalk walk(history);
    walk.advanceTo(packDate(2022, 8, 13));
    EXPECT_EQ(walk.ratings().rating(league.id("A")), kRatingBase);
}

TEST(CarriedRatings, WithoutEarlierSeasonsThereIsNothingToCarry) {
    DataOps db;
    Season now(db, "2023-24", {{"A", "B", "C", "E"}}, {kThisSeason});
    NoProgress progress;
    recalculate(db, kResetWindowDate, kResetWindowDate, progress);
    EXPECT_TRUE(carriedRatings(readLeagueHistory(db)).empty());
}

} // namespace
} // namespace goalvane
