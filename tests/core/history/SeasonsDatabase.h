#pragma once

// A database of seasons, each one league of the same name as "Duplicate league" and the results
// make it: what the history tests and the reviews' window tests read.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/Progress.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "league/Statistics.h"
#include "store/DateClass.h"

namespace goalvane::test {

struct Result {
    const char* home;
    const char* away;
    int homeGoals, awayGoals; // -1: still to play
};

// The database (its own, or one given), its current league the season made last.
class SeasonsDatabase {
public:
    SeasonsDatabase() : data(own_) {}
    explicit SeasonsDatabase(DataOps& other) : data(other) {}

    // A league named name with 3-1-0 points and its division "One" of teams, sorted by points then
    // name, with promote promotion and demote demotion places; current.
    std::uint32_t firstSeason(const char* name, std::vector<const char*> teams, int promote = 0,
                              int demote = 0) {
        LeagueRecord league{};
        setText(league.name, name);
        const std::int16_t points[5] = {30, 10, 10, 10, 0};
        std::copy(std::begin(points), std::end(points), league.teamPoints);
        EXPECT_GE(data.saveLeague(league), 0);
        EXPECT_TRUE(data.selectLeague(league.id));
        DivisionRecord division{};
        setText(division.name, "One");
        setText(division.criteria, "\x41\x7F"); // total team points, then name
        division.places = static_cast<std::uint16_t>(promote << 8 | demote);
        EXPECT_GE(data.saveDivision(division), 0);
        EXPECT_TRUE(data.selectDivision(division.id));
        for (const char* team : teams) addTeam(team);
        return league.id;
    }
    std::uint32_t newSeason() {
        const std::uint32_t id = data.duplicateLeague(data.currentLeague());
        EXPECT_NE(id, 0u);
        return id;
    }
    void addTeam(const char* name) {
        TeamRecord team{};
        setText(team.name, name);
        team.divisionId = data.currentDivision();
        EXPECT_TRUE(data.saveTeam(team));
    }
    // Results on consecutive Saturdays from date, each its own match day; then recalculated.
    void play(PackedDate date, const std::vector<Result>& results) {
        for (const Result& r : results) {
            FixtureRecord f{};
            f.sequence = kSequenceLast;
            f.homeTeam = data.findTeamByName(r.home);
            f.awayTeam = data.findTeamByName(r.away);
            EXPECT_NE(+f.homeTeam, 0u) << r.home; // packed fields: copied for the check
            EXPECT_NE(+f.awayTeam, 0u) << r.away;
            f.status = r.homeGoals < 0 ? 0 : kStatusPlayed;
            f.homeGoals = static_cast<std::int16_t>(std::max(r.homeGoals, 0));
            f.awayGoals = static_cast<std::int16_t>(std::max(r.awayGoals, 0));
            EXPECT_TRUE(data.saveFixture(date, f));
            date = DateClass::addDays(date, 7);
        }
        NoProgress progress;
        recalculate(data, kResetWindowDate, kResetWindowDate, progress);
    }

private:
    DataOps own_;

public:
    DataOps& data;
};

} // namespace goalvane::test
