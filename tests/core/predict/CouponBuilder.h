#pragma once

// A database with one league, divisions of given ranks, teams and the fixtures of one date, for
// the prediction tests.

#include "league/DataOps.h"
#include "league/FixedText.h"
#include "store/PackedDate.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace goalvane::test {

inline constexpr PackedDate kCouponDate = packDate(1997, 8, 16);

// Every history empty: a team that has played nothing.
inline TeamStatistics emptyStatistics() {
    TeamStatistics s{};
    for (std::uint16_t& e : s.home.form) e = kNoFormEntry;
    for (std::uint16_t& e : s.away.form) e = kNoFormEntry;
    for (std::uint8_t& p : s.positions) p = kNoPositionEntry;
    return s;
}

inline TeamRecord teamRecord(const char* name, std::uint16_t rank) {
    TeamRecord t{};
    setText(t.name, name);
    t.rank = rank;
    t.current = emptyStatistics();
    t.lastSeason = emptyStatistics();
    t.offsets = emptyStatistics();
    return t;
}

struct Played {
    std::int16_t home;
    std::int16_t away;
};

class CouponBuilder {
public:
    CouponBuilder() {
        LeagueRecord league{};
        setText(league.name, "Test League");
        db.saveLeague(league);
        db.selectLeague(league.id);
    }

    // A division of that rank; its id.
    std::uint32_t addDivision(const char* name, std::uint16_t rank) {
        DivisionRecord d{};
        setText(d.name, name);
        d.rank = rank;
        EXPECT_GE(db.saveDivision(d), 0);
        divisions_.push_back(d);
        return d.id;
    }

    // A team of the division of that rank (a division is made for each new rank); its id.
    std::uint32_t addTeam(const char* name, std::uint16_t rank = 0) {
        return addTeam(teamRecord(name, rank));
    }

    std::uint32_t addTeam(TeamRecord team) {
        team.divisionId = 0;
        for (const DivisionRecord& d : divisions_)
            if (d.rank == team.rank) team.divisionId = d.id;
        if (!team.divisionId)
            team.divisionId = addDivision(("Rank " + std::to_string(team.rank)).c_str(), team.rank);
        EXPECT_TRUE(db.saveTeam(team));
        return team.id;
    }

    // A fixture of the coupon date, last in the list; played when a score is given.
    void addFixture(std::uint32_t home, std::uint32_t away, std::optional<Played> score = std::nullopt,
                    bool pools = true, std::array<std::int32_t, 4> calc = {}, std::uint16_t flags = 0) {
        FixtureRecord f{};
        f.sequence = kSequenceLast;
        f.homeTeam = home;
        f.awayTeam = away;
        if (score) {
            f.status = kStatusPlayed;
            f.homeGoals = score->home;
            f.awayGoals = score->away;
        }
        f.flags = static_cast<std::uint16_t>(flags | (pools ? FixtureOnCoupon : 0));
        for (int a = 0; a < 4; ++a) f.prediction[a] = calc[a];
        f.round = static_cast<std::uint16_t>(round_++ % kRoundCount); // never merged with another
        EXPECT_TRUE(db.saveFixture(kCouponDate, f));
    }

    // Two fresh teams meeting: a quick pools match with given CALC values.
    void addMatch(std::optional<Played> score, std::array<std::int32_t, 4> calc, bool pools = true,
                  std::uint16_t flags = 0) {
        const std::string n = std::to_string(teams_++);
        const std::uint32_t home = addTeam(("Home " + n).c_str());
        const std::uint32_t away = addTeam(("Away " + n).c_str());
        addFixture(home, away, score, pools, calc, flags);
    }

    FixtureRecord fixture(std::uint32_t index) {
        FixtureRecord f{};
        EXPECT_TRUE(db.getFixture(kCouponDate, index, f));
        return f;
    }

    void putFixture(std::uint32_t index, const FixtureRecord& f) {
        EXPECT_TRUE(db.putFixture(kCouponDate, index, f));
    }

    void setWindow(std::int32_t low, std::int32_t high) {
        db.setSetting32(SettingDrawLower, low);
        db.setSetting32(SettingDrawUpper, high);
    }

    DataOps db;

private:
    std::vector<DivisionRecord> divisions_;
    int teams_ = 0;
    int round_ = 0;
};

} // namespace goalvane::test
