#include "league/TeamRemoval.h"

#include <vector>

#include "league/DataOps.h"

namespace goalvane {
namespace {

bool playsIn(const FixtureRecord& fixture, std::uint32_t id) {
    return fixture.homeTeam == id || fixture.awayTeam == id;
}

// The dates of the current league's match days, taken first: deleting a date's last fixture
// deletes its match day.
std::vector<PackedDate> matchDates(DataOps& data) {
    std::vector<PackedDate> dates;
    MatchDayRecord day;
    for (std::uint32_t i = 0; data.getMatchDay(i, day); ++i) dates.push_back(day.date);
    return dates;
}

} // namespace

std::uint32_t teamFixtureCount(DataOps& data, std::uint32_t id) {
    std::uint32_t count = 0;
    FixtureRecord fixture;
    for (const PackedDate date : matchDates(data))
        for (std::uint32_t i = 0; data.getFixture(date, i, fixture); ++i)
            count += playsIn(fixture, id) ? 1 : 0;
    return count;
}

std::uint32_t deleteTeamFixtures(DataOps& data, std::uint32_t id) {
    std::uint32_t deleted = 0;
    FixtureRecord fixture;
    for (const PackedDate date : matchDates(data))
        for (std::uint32_t i = data.fixtureCount(date); i-- > 0;)
            if (data.getFixture(date, i, fixture) && playsIn(fixture, id) && data.deleteFixture(i, date))
                ++deleted;
    return deleted;
}

bool deleteTeamWithField(DataOps& data, std::uint32_t id) {
    TeamRecord team;
    if (!data.findTeam(id, team)) return false;
    if (team.homeField != 0) {
        const std::int32_t field = data.findField(team.homeField);
        if (field >= 0) data.deleteField(static_cast<std::uint32_t>(field));
    }
    return data.deleteTeam(id);
}

} // namespace goalvane
