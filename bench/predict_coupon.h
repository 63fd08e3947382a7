/*
 * Builds, wholly in memory, the league that the prediction benchmarks work on. fullCoupon saves
 * the teams with ready-made statistics instead of deriving them from fixtures, then stores the
 * factors and the perm, and last the matches, which find their teams through the ids gathered on
 * the way. The caller owns the result and must give PredictionState the same kDate, as all the
 * matches lie on that day. The values come from index arithmetic, so each call builds the same
 * data.
 */
#pragma once

// A full 70-match pools coupon for the prediction benchmarks.

#include "league/DataOps.h"
#include "league/FixedText.h"
#include "predict/PoolsResult.h"

#include <memory>
#include <string>

namespace goalvane::bench {

inline constexpr PackedDate kDate = packDate(1997, 8, 16);
inline constexpr int kMatches = 70;

// A league of two divisions of 70 teams with played seasons, four algorithms of eight factors,
// a perm marking every line, and 70 pools matches on one date, half of them played.
inline std::unique_ptr<DataOps> fullCoupon() {
    auto db = std::make_unique<DataOps>();
    LeagueRecord league{};
    setText(league.name, "Bench League");
    db->saveLeague(league);
    db->selectLeague(league.id);

    // First division teams take places 0 to 69, second division teams 70 to 139.
    std::uint32_t teamIds[2 * kMatches];
    for (int d = 0; d < 2; ++d) {
        DivisionRecord division{};
        setText(division.name, d ? "Second" : "First");
        division.rank = static_cast<std::uint16_t>(100 - 10 * d);
        db->saveDivision(division);
        for (int t = 0; t < kMatches; ++t) {
            TeamRecord team{};
            setText(team.name, ("Team " + std::to_string(d * kMatches + t)).c_str());
            team.divisionId = division.id;
            team.rank = division.rank;
            for (VenueStatistics* v :
                 {&team.current.home, &team.current.away, &team.lastSeason.home, &team.lastSeason.away}) {
                v->played = 19;
                v->won = static_cast<std::int16_t>(t % 11);
                // Wins, draws and losses add up to the 19 played, and losses never fall below 5.
                // For t = 24 that is 2 won, 4 drawn, 13 lost and 30 * 2 + 10 * 4 = 100 points, in
                // tenths.
                v->lost = static_cast<std::int16_t>(19 - t % 11 - t % 5);
                v->drawn11 = static_cast<std::int16_t>(t % 5);
                v->goalsFor = static_cast<std::int16_t>(20 + t % 17);
                v->goalsAgainst = static_cast<std::int16_t>(25 - t % 13);
                v->teamPoints = static_cast<std::int16_t>(30 * v->won + 10 * v->drawn11);
                for (int k = 0; k < 10; ++k)
                    v->form[k] = static_cast<std::uint16_t>((t + k) % 3 << 8 | (t * k) % 4);
            }
            db->saveTeam(team);
            teamIds[d * kMatches + t] = team.id;
        }
    }
    for (int a = 0; a < kPredictionAlgorithms; ++a)
        for (int s = 0; s < kPredictionFactors; ++s) {
            PredictionFactor f{};
            f.kind = static_cast<std::uint16_t>(s + 1);
            f.season = static_cast<std::uint16_t>(a % 2);
            // Stays positive throughout: from 3 (a = 0, s = 7) to 40 (a = 3, s = 0).
            f.mul = static_cast<std::int16_t>(10 * (a + 1) - s);
            f.off = static_cast<std::int16_t>(s - a);
            db->putPredictionFactor(a, s, f);
        }
    PermRecord perm{};
    perm.bestColumns = 3;
    for (int line = 0; line < kCouponLines; ++line)
        perm.rows[line] = static_cast<std::uint16_t>(1u << line % 8);
    for (std::uint16_t& best : perm.best) best = 4;
    db->putPerm(0, perm);
    db->setSetting16(SettingPoolsMatchCount, kMatches);

    for (int m = 0; m < kMatches; ++m) {
        FixtureRecord f{};
        // Indexes run from opposite ends, 0 against 139 up to 69 against 70: each team plays once,
        // with a first division side at home.
        f.sequence = kSequenceLast;
        f.homeTeam = teamIds[m];
        f.awayTeam = teamIds[2 * kMatches - 1 - m];
        f.flags = FixtureOnCoupon;
        // One bit of the lowest eight, in turn: match 9 sets bit 1.
        f.couponColumns[0] = static_cast<std::uint16_t>(1u << m % 8);
        // Odd matches get a score, match 7 for example 3-1; the 35 even ones keep the zero status.
        if (m % 2) {
            f.status = kStatusPlayed;
            f.homeGoals = static_cast<std::int16_t>(m % 4);
            f.awayGoals = static_cast<std::int16_t>(m % 3);
        }
        db->saveFixture(kDate, f);
    }
    return db;
}

inline constexpr PoolsPoints kPoints = {10, 30, 25, 30, 15};

} // namespace goalvane::bench
