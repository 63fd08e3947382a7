/*
 * Adds leagues, divisions and teams to a database, builds fixture records and reads team names
 * back. Order matters: addLeague() selects its league, divisions go into the selected league, and
 * a team needs the id of a division already saved. Ids come from the database, which writes them
 * into the record on saving.
 */
#pragma once

// Small steps that fill a database the way the definition dialogs do.

#include "core/league/PackedField.h"
#include "league/DataOps.h"
#include "league/FixedText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace goalvane::test {

inline std::uint32_t addLeague(DataOps& db, const std::string& name) {
    LeagueRecord league{};
    setText(league.name, name);
    EXPECT_GE(db.saveLeague(league), 0);
    EXPECT_TRUE(db.selectLeague(league.id));
    return league.id;
}

inline DivisionRecord addDivision(DataOps& db, const std::string& name, std::uint16_t rank = 0,
                                  const std::vector<std::uint8_t>& criteria = {}) {
    DivisionRecord division{};
    setText(division.name, name);
    division.rank = rank;
    // The list must fit the criteria field; entries beyond it stay zero.
    std::copy(criteria.begin(), criteria.end(), division.criteria);
    EXPECT_GE(db.saveDivision(division), 0);
    // Returned after saving, so it carries the new id and teams stack.
    return division;
}

inline std::uint32_t addTeam(DataOps& db, std::uint32_t divisionId, const std::string& name,
                             std::int16_t homePoints = 0) {
    TeamRecord team{};
    setText(team.name, name);
    team.divisionId = divisionId;
    team.current.home.teamPoints = homePoints;
    EXPECT_TRUE(db.saveTeam(team));
    return team.id;
}

inline FixtureRecord fixture(std::uint32_t home, std::uint32_t away, std::uint16_t round = 0) {
    FixtureRecord f{};
    // Places the fixture last in its day when saved.
    f.sequence = kSequenceLast;
    f.homeTeam = home;
    f.awayTeam = away;
    f.round = round;
    return f;
}

// Team names of a teams stack in stored order.
inline std::vector<std::string> teamNames(DataOps& db, StackId teams) {
    std::vector<std::string> names;
    TeamRecord team;
    for (std::uint32_t i = 0; db.getTeam(i, team, teams); ++i) names.emplace_back(textOf(team.name));
    return names;
}

} // namespace goalvane::test
