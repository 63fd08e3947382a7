#pragma once

// A small league built through the database's own operations, for the tests of every part that
// reads a league.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "league/DataOps.h"
#include "league/FixedText.h"

namespace goalvane::test {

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
        DivisionRecord division{};
        setText(division.name, name);
        division.rank = rank;
        setText(division.criteria, "\x41\x7F"); // total team points, then name
        data.saveDivision(division);
        return division.id;
    }

    std::uint32_t addTeam(std::uint32_t division, std::string_view name) {
        TeamRecord team{};
        setText(team.name, name);
        team.divisionId = division;
        data.saveTeam(team);
        return ids[std::string(name)] = team.id;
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
        FixtureRecord f{};
        f.sequence = kSequenceLast;
        f.homeTeam = id(home);
        f.awayTeam = id(away);
        f.round = static_cast<std::uint16_t>(round);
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
