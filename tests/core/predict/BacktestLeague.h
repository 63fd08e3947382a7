#pragma once

// A small league for the back-test: four teams of one division, two matches on each of three
// Saturdays, every match a pools match, and factors whose predictions can be counted by hand.

#include "league/DataOps.h"
#include "league/FixedText.h"
#include "league/Statistics.h"
#include "base/Progress.h"
#include "predict/PredictionCalculation.h"

#include <array>
#include <cstdint>

namespace goalvane::test {

inline constexpr PackedDate kBacktestDays[] = {packDate(2023, 8, 5), packDate(2023, 8, 12), packDate(2023, 8, 19)};
inline constexpr PackedDate kBacktestLaterDay = packDate(2023, 8, 26);

struct BacktestMatch {
    int day, home, away, homeGoals, awayGoals;
};

// Teams 0..3 are A, B, C, D.
inline constexpr BacktestMatch kBacktestSeason[] = {
    {0, 0, 1, 2, 0}, {0, 2, 3, 1, 1}, // A-B 2-0, C-D 1-1
    {1, 3, 0, 0, 3}, {1, 1, 2, 2, 2}, // D-A 0-3, B-C 2-2
    {2, 0, 2, 1, 0}, {2, 1, 3, 0, 1}, // A-C 1-0, B-D 0-1
};

struct BacktestLeague {
    std::array<std::uint32_t, 4> teams{};

    // Win 3 points, draw 1; pools points home 1.0, 0-0 2.0, 1-1 3.0, X-X 4.0, away 5.0. Algorithm 1
    // weighs team points (Mul 1), 2 the ratings (Mul 1), 3 nothing, 4 goal difference (Mul 10);
    // the draw window is -5..5.
    explicit BacktestLeague(DataOps& db) {
        LeagueRecord league{};
        setText(league.name, "Back-test League");
        league.teamPoints[PointsWin] = 30;
        league.teamPoints[PointsDraw00] = league.teamPoints[PointsDraw11] = league.teamPoints[PointsDrawXX] = 10;
        const std::int16_t pools[5] = {10, 20, 30, 40, 50};
        for (int k = 0; k < 5; ++k) league.poolsPoints[k] = pools[k];
        db.saveLeague(league);
        db.selectLeague(league.id);
        DivisionRecord division{};
        setText(division.name, "Division");
        db.saveDivision(division);
        const char* names[] = {"A", "B", "C", "D"};
        for (int t = 0; t < 4; ++t) {
            TeamRecord team{};
            setText(team.name, names[t]);
            team.divisionId = division.id;
            db.saveTeam(team);
            teams[t] = team.id;
        }
        for (const BacktestMatch& m : kBacktestSeason) add(db, kBacktestDays[m.day], m);
        const PredictionFactor slots[4] = {{0, 0, 0, 0, FactorTeamPoints, 1, 0},
                                           {0, 0, 0, 0, FactorRatingDifference, 1, 0},
                                           {},
                                           {0, 0, 0, 0, FactorGoalDifference, 10, 0}};
        for (int a = 0; a < 4; ++a) db.putPredictionFactor(a, 0, slots[a]);
        db.setSetting32(SettingDrawLower, -5);
        db.setSetting32(SettingDrawUpper, 5);
        NoProgress progress;
        recalculate(db, kResetWindowDate, kResetWindowDate, progress);
    }

    void add(DataOps& db, PackedDate date, const BacktestMatch& m) {
        FixtureRecord f{};
        f.sequence = kSequenceLast;
        f.homeTeam = teams[m.home];
        f.awayTeam = teams[m.away];
        f.homeGoals = static_cast<std::int16_t>(m.homeGoals);
        f.awayGoals = static_cast<std::int16_t>(m.awayGoals);
        f.status = kStatusPlayed;
        f.flags = FixtureOnCoupon;
        db.saveFixture(date, f);
    }
};

} // namespace goalvane::test
