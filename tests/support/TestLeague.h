#pragma once

// Leagues built through the database's own operations, for the tests of every part that reads a
// league: small steps that fill a database the way the definition dialogs do, and one small
// league made of them.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "league/DataOps.h"
#include "league/FixedText.h"

namespace goalvane::test {

// Adds a league and selects it.
inline std::uint32_t addLeague(DataOps& db, std::string_view name) {
    LeagueRecord league{};
    setText(league.name, name);
    EXPECT_GE(db.saveLeague(league), 0);
    EXPECT_TRUE(db.selectLeague(league.id));
    return league.id;
}

// Adds a division to the current league.
inline DivisionRecord addDivision(DataOps& db, std::string_view name, std::uint16_t rank = 0,
                                  const std::vector<std::uint8_t>& criteria = {}) {
    DivisionRecord division{};
    setText(division.name, name);
    division.rank = rank;
    std::copy(criteria.begin(), criteria.end(), division.criteria);
    EXPECT_GE(db.saveDivision(division), 0);
    return division;
}

inline std::uint32_t addTeam(DataOps& db, std::uint32_t divisionId, std::string_view name,
                             std::int16_t homePoints = 0) {
    TeamRecord team{};
    setText(team.name, name);
    team.divisionId = divisionId;
    team.current.home.teamPoints = homePoints;
    EXPECT_TRUE(db.saveTeam(team));
    return team.id;
}

// A fixture to save at the end of its date's list.
inline FixtureRecord fixture(std::uint32_t home, std::uint32_t away, std::uint16_t round = 0) {
    FixtureRecord f{};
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

// Two divisions: North (rank 2: Town A, Town B, City C) and South (rank 1: Rovers D, United E),
// fields "Field 1" and "Park 2", officials "Ref One", "Line Two" and "Line Three".
struct TestLeague {
    DataOps data;
    std::uint32_t league = 0;
    std::uint32_t north = 0;
    std::uint32_t south = 0;
    std::map<std::string, std::uint32_t> ids; // team, field and official ids by name

    explicit TestLeague(std::string_view name = "Test League") {
        LeagueRecord record{};
        setText(record.name, name);
        const std::int16_t points[5] = {30, 10, 10, 10, 0};
        std::copy(std::begin(points), std::end(points), record.teamPoints);
        data.saveLeague(record);
        league = record.id;
        data.selectLeague(league);
        north = addDivision("North", 2);
        south = addDivision("South", 1);
        for (const char* team : {"Town A", "Town B", "City C"}) addTeam(north, team);
        for (const char* team : {"Rovers D", "United E"}) addTeam(south, team);
        addField(north, "Field 1");
        addField(north, "Park 2");
        for (const char* official : {"Ref One", "Line Two", "Line Three"}) addOfficial(north, official);
    }

    std::uint32_t addDivision(std::string_view name, std::uint16_t rank) {
        return test::addDivision(data, name, rank, {0x41, 0x7F}).id; // total team points, then name
    }

    std::uint32_t addTeam(std::uint32_t division, std::string_view name) {
        return ids[std::string(name)] = test::addTeam(data, division, name);
    }

    void addField(std::uint32_t division, std::string_view name) {
        FieldRecord field{};
        setText(field.name, name);
        field.divisionId = division;
        data.saveField(field);
        ids[std::string(name)] = field.id;
    }

    void addOfficial(std::uint32_t division, std::string_view name) {
        OfficialRecord official{};
        setText(official.name, name);
        official.divisionId = division;
        official.flags = OfficialReferee | OfficialLinesman1 | OfficialLinesman2;
        data.saveOfficial(official);
        ids[std::string(name)] = official.id;
    }

    std::uint32_t id(const std::string& name) const { return ids.at(name); }

    FixtureRecord fixture(const std::string& home, const std::string& away, int round = 0, int homeGoals = 0,
                          int awayGoals = 0, int status = 0) const {
        FixtureRecord f = test::fixture(id(home), id(away), static_cast<std::uint16_t>(round));
        f.homeGoals = static_cast<std::int16_t>(homeGoals);
        f.awayGoals = static_cast<std::int16_t>(awayGoals);
        f.status = static_cast<std::uint16_t>(status);
        return f;
    }

    bool add(PackedDate date, const FixtureRecord& f) { return data.saveFixture(date, f); }

    void setOption(Option option, bool on) {
        std::uint32_t options = static_cast<std::uint32_t>(data.getSetting32(SettingOptions));
        options = on ? options | option : options & ~std::uint32_t(option);
        data.setSetting32(SettingOptions, static_cast<std::int32_t>(options));
    }
};

struct DatedRecord {
    PackedDate date;
    FixtureRecord fixture;
};

// Every fixture of the current league, by date and list order.
inline std::vector<DatedRecord> allFixtures(DataOps& data) {
    std::vector<DatedRecord> out;
    std::vector<PackedDate> dates;
    MatchDayRecord day;
    for (std::uint32_t i = 0; data.getMatchDay(i, day); ++i) dates.push_back(day.date);
    for (const PackedDate date : dates) {
        FixtureRecord f;
        for (std::uint32_t i = 0; data.getFixture(date, i, f); ++i) out.push_back({date, f});
    }
    return out;
}

} // namespace goalvane::test
