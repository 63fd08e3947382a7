#pragma once

// Leagues the benchmarks build in memory.

#include "league/DataOps.h"
#include "base/Progress.h"
#include "league/FixedText.h"
#include "league/Statistics.h"
#include "predict/FactorPresets.h"
#include "store/DateClass.h"

#include <string>
#include <vector>

namespace goalvane::bench {

// A league of that name with three points a win, one a draw, and pools points home 1.5, 0-0 2.0,
// 1-1 and X-X 3.0, away 1.5; it is current. Its id.
inline std::uint32_t addPointsLeague(DataOps& db, const std::string& name) {
    LeagueRecord league{};
    setText(league.name, name);
    league.teamPoints[PointsWin] = 30;
    league.teamPoints[PointsDraw00] = league.teamPoints[PointsDraw11] = league.teamPoints[PointsDrawXX] = 10;
    league.poolsPoints[PointsWin] = 15;
    league.poolsPoints[PointsDraw00] = 20;
    league.poolsPoints[PointsDraw11] = league.poolsPoints[PointsDrawXX] = 30;
    league.poolsPoints[PointsLoss] = 15;
    db.saveLeague(league);
    db.selectLeague(league.id);
    return league.id;
}

// A league "League" of one division "Division" of `teams` teams named "Team 100", "Team 101", ...;
// the league and the division are current.
inline void addLeagueOfOneDivision(DataOps& db, int teams) {
    LeagueRecord league{};
    setText(league.name, "League");
    db.saveLeague(league);
    db.selectLeague(league.id);
    DivisionRecord division{};
    setText(division.name, "Division");
    db.saveDivision(division);
    db.selectDivision(division.id);
    for (int t = 0; t < teams; ++t) {
        TeamRecord team{};
        setText(team.name, "Team " + std::to_string(100 + t));
        team.divisionId = division.id;
        db.saveTeam(team);
    }
}

// The whole double round robin of teams (an even count; circle method, the second half turned
// round) a week a round from firstDay, every match played.
inline void playDoubleRoundRobin(DataOps& db, const std::vector<std::uint32_t>& ids, PackedDate firstDay) {
    const int teams = static_cast<int>(ids.size());
    for (int round = 0; round < 2 * (teams - 1); ++round) {
        const PackedDate date = DateClass::addDays(firstDay, 7 * round);
        const auto at = [round, teams](int i) { return i == 0 ? 0 : 1 + (i - 1 + round) % (teams - 1); };
        for (int k = 0; k < teams / 2; ++k) {
            FixtureRecord fixture{};
            fixture.sequence = kSequenceLast;
            const bool swap = round >= teams - 1;
            fixture.homeTeam = ids[swap ? at(teams - 1 - k) : at(k)];
            fixture.awayTeam = ids[swap ? at(k) : at(teams - 1 - k)];
            fixture.homeGoals = static_cast<std::int16_t>((k + round) % 4);
            fixture.awayGoals = static_cast<std::int16_t>((k * 3 + round) % 3);
            fixture.status = kStatusPlayed;
            db.saveFixture(date, fixture);
        }
    }
}

// `teams` (an even count) new teams of a division named namePrefix + 1, 2, ..., and their whole
// double round robin a week a round from 16 August 1997, every match played.
inline void addPlayedDoubleRoundRobin(DataOps& db, std::uint32_t divisionId, int teams,
                                      const std::string& namePrefix) {
    std::vector<std::uint32_t> ids;
    for (int t = 0; t < teams; ++t) {
        TeamRecord team{};
        setText(team.name, namePrefix + std::to_string(t + 1));
        team.divisionId = divisionId;
        db.saveTeam(team);
        ids.push_back(team.id);
    }
    playDoubleRoundRobin(db, ids, packDate(1997, 8, 16));
}

// A season of 38 coupons of 10 matches: a points league of one division of 20 teams, its played
// double round robin every match a pools match, recalculated; the four algorithms are the
// shipped presets.
inline void addCouponSeason(DataOps& db) {
    addPointsLeague(db, "Coupon League");
    DivisionRecord division{};
    setText(division.name, "Division");
    db.saveDivision(division);
    addPlayedDoubleRoundRobin(db, division.id, 20, "Team ");
    MatchDayRecord day;
    for (std::uint32_t i = 0; db.getMatchDay(i, day); ++i)
        for (std::uint32_t k = 0; k < db.fixtureCount(day.date); ++k) {
            FixtureRecord f;
            if (!db.getFixture(day.date, k, f)) continue;
            f.flags |= FixtureOnCoupon;
            db.putFixture(day.date, k, f);
        }
    for (int a = 0; a < kPredictionAlgorithms; ++a) applyFactorPreset(db, a, factorPresets()[a]);
    NoProgress quiet;
    recalculate(db, kResetWindowDate, kResetWindowDate, quiet);
}

} // namespace goalvane::bench
