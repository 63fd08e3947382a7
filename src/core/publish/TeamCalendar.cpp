#include "publish/TeamCalendar.h"

#include <cstdio>

#include "base/Cp1252.h"
#include "publish/ICalendar.h"
#include "store/DateClass.h"

namespace goalvane {
namespace {

// Goals, status, venue and time stay out of the UID, so changing them keeps the event's identity,
// while another date gives another UID. The stem is appended outside the buffer, so its length is
// not bound by the 64 bytes.
std::string uid(const LeagueSnapshot& site, const SiteFixture& fixture) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%u-%u@league-%u-", DateClass::year(fixture.date),
                  DateClass::month(fixture.date), DateClass::day(fixture.date), +fixture.record.homeTeam,
                  +fixture.record.awayTeam, site.leagueId);
    return text + site.leagueStem + ".goalvane";
}

} // namespace

std::string teamCalendar(const LeagueSnapshot& site, const SiteTeam& team, std::string_view stampUtc) {
    std::vector<CalendarEvent> events;
    for (const SiteFixture& fixture : site.fixtures) {
        const FixtureRecord& f = fixture.record;
        if (f.homeTeam != team.id && f.awayTeam != team.id) continue;
        const std::string home = cp1252ToUtf8(site.team(f.homeTeam)->name);
        const std::string away = cp1252ToUtf8(site.team(f.awayTeam)->name);
        CalendarEvent& event = events.emplace_back();
        event.uid = uid(site, fixture);
        event.date = fixture.date;
        // The remainder keeps the index in 0..7: round 9 takes entry 1.
        event.minutes = site.roundMinutes[f.round % 8];
        event.summary = home + " v " + away;
        event.location = cp1252ToUtf8(site.venueName(f.venue));
        // A played fixture shows its score, one with a result but not played shows its status
        // name, and others get no description.
        if (fixture.played())
            event.description = home + " " + std::to_string(f.homeGoals) + "-" + std::to_string(f.awayGoals) + " " + away;
        else if (fixture.result)
            event.description = cp1252ToUtf8(site.statusNames[f.status % 8]);
    }
    return calendarText(cp1252ToUtf8(team.name + " (" + site.leagueName + ")"), events, stampUtc);
}

} // namespace goalvane
