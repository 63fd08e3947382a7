#pragma once

// A small league for the fixtures dialog and the exchange dialogs: two divisions, their grounds
// and officials, and a helper to lay fixtures on a date.

#include "MainDlgFixture.h"

#include "league/DataOps.h"
#include "league/FixedText.h"
#include "store/DateClass.h"
#include "store/PackedDate.h"
#include "ui/widgets/CalendarDlg.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace goalvane::test {

constexpr PackedDate kMatchDay = packDate(1997, 8, 16);

struct FixtureLeague {
    DivisionRecord premier{};
    DivisionRecord first{};
    std::array<std::uint32_t, 6> teams{};      // of the Premier Division, by name order
    std::array<std::uint32_t, 4> firstTeams{}; // of the First Division
    std::uint32_t globalField = 0;             // "County Ground", GLOBAL
    std::uint32_t premierField = 0;            // "Ashford Park", Ashford Town's home field
    std::uint32_t firstField = 0;              // "Netherby Lane", of the First Division only
    std::uint32_t referee = 0;                 // Premier Division, referee
    std::uint32_t globalReferee = 0;           // GLOBAL referee and linesman 1
    std::uint32_t linesman = 0;                // Premier Division, linesman 2
};

inline std::uint32_t addField(DataOps& db, const DivisionRecord& division, const std::string& name,
                              std::uint16_t flags) {
    FieldRecord field{};
    field.divisionId = division.id;
    setText(field.name, name);
    field.flags = flags;
    EXPECT_TRUE(db.saveField(field));
    return field.id;
}

inline std::uint32_t addOfficial(DataOps& db, const DivisionRecord& division, const std::string& name,
                                 std::uint16_t flags) {
    OfficialRecord official{};
    official.divisionId = division.id;
    setText(official.name, name);
    official.flags = flags;
    EXPECT_TRUE(db.saveOfficial(official));
    return official.id;
}

// "County League" with its status names and round times; the Premier Division is current.
inline FixtureLeague buildFixtureLeague(DataOps& db) {
    MainTableConfig config{};
    db.getTableConfig(config);
    static const char* const statuses[8] = {"Not Played", "Played",    "Postponed", "Abandoned",
                                            "Void",       "Awarded H", "Awarded A", "Replay"};
    for (int s = 0; s < 8; ++s) setText(config.statusNames[s], statuses[s]);
    db.putTableConfig(config);
    for (int round = 0; round < kRoundCount; ++round) db.setRoundStart(round, 15 + round % 4, round * 5);

    FixtureLeague league;
    defineLeague(db, "County League");
    league.first = defineDivision(db, "First Division", 0, 0, 900);
    static const char* const firstNames[] = {"Netherby Town", "Oakham Villa", "Pendle Forest",
                                             "Queensway Star"};
    for (int i = 0; i < 4; ++i) league.firstTeams[i] = defineTeam(db, league.first, firstNames[i]);
    league.premier = defineDivision(db, "Premier Division", 2, 2, 1000);
    static const char* const names[] = {"Ashford Town",   "Bramley Athletic", "Castleton Rovers",
                                        "Dunmore United", "Eastfield City",   "Fernhill Wanderers"};
    for (int i = 0; i < 6; ++i)
        league.teams[i] = defineTeam(db, league.premier, names[i], i == 0 ? 0x800000 : 0);

    league.globalField = addField(db, league.premier, "County Ground", FieldGlobal);
    league.premierField = addField(db, league.premier, "Ashford Park", FieldHomeOfTeam);
    league.firstField = addField(db, league.first, "Netherby Lane", 0);
    TeamRecord ashford;
    EXPECT_TRUE(db.findTeam(league.teams[0], ashford));
    ashford.homeField = league.premierField;
    EXPECT_TRUE(db.saveTeam(ashford));

    league.referee = addOfficial(db, league.premier, "R. Whistler", OfficialReferee);
    league.globalReferee =
        addOfficial(db, league.first, "G. Flagg", OfficialReferee | OfficialLinesman1 | OfficialGlobal);
    league.linesman = addOfficial(db, league.premier, "L. Sideline", OfficialLinesman2);
    db.selectDivision(league.premier.id);
    return league;
}

// A fixture added last on date; its coupon number follows once the dialog numbers the coupon.
inline void addFixture(DataOps& db, PackedDate date, std::uint32_t home, std::uint32_t away,
                       std::uint16_t status = 0, int homeGoals = 0, int awayGoals = 0, bool pools = false,
                       std::uint16_t round = 0) {
    FixtureRecord fixture{};
    fixture.sequence = kSequenceLast;
    fixture.homeTeam = home;
    fixture.awayTeam = away;
    fixture.status = status;
    fixture.homeGoals = static_cast<std::int16_t>(homeGoals);
    fixture.awayGoals = static_cast<std::int16_t>(awayGoals);
    fixture.flags = pools ? FixtureOnCoupon : 0;
    fixture.round = round;
    EXPECT_TRUE(db.saveFixture(date, fixture));
}

inline FixtureRecord fixtureAt(DataOps& db, PackedDate date, std::uint32_t position) {
    FixtureRecord fixture{};
    EXPECT_TRUE(db.getFixture(date, position, fixture)) << "no fixture at " << position;
    return fixture;
}

inline void setOptionWord(DataOps& db, std::uint32_t options) {
    db.setSetting32(SettingOptions, static_cast<std::int32_t>(options));
}

// Turns the calendar to the month of date and picks that day, as a user would.
inline void pickInCalendar(CalendarDlg& calendar, PackedDate date) {
    const auto monthOf = [](PackedDate d) { return DateClass::year(d) * 12 + DateClass::month(d); };
    while (monthOf(calendar.selectedDate()) > monthOf(date)) calendar.command(CalendarDlg::PreviousMonth);
    while (monthOf(calendar.selectedDate()) < monthOf(date)) calendar.command(CalendarDlg::NextMonth);
    const auto& dates = calendar.month().dates;
    const auto cell = std::find(dates.begin(), dates.end(), date) - dates.begin();
    calendar.command(CalendarDlg::FirstDayCell + int(cell));
}

} // namespace goalvane::test
