#include "publish/LeagueSnapshot.h"

#include "league/DataOps.h"
#include "league/FixedText.h"
#include "publish/SiteNames.h"

namespace goalvane {
namespace {

constexpr int kSitePage = 0; // the main window's first table page

void readDivisions(DataOps& data, LeagueSnapshot& site) {
    MainTableConfig config;
    data.getTableConfig(config);
    SiteNames divisionNames;
    SiteNames teamNames;
    DivisionRecord division;
    for (std::uint32_t d = 0; data.getDivision(d, division); ++d) {
        SiteDivision& out = site.divisions.emplace_back();
        out.id = division.id;
        out.name = textOf(division.name);
        out.table = divisionTable(data, division, config, kSitePage);
        out.cross = summaryCrossTable(data, division);
        divisionNames.add(out.id, out.name);
        TeamRecord team;
        for (std::uint32_t i = 0; data.getTeam(i, team, division.teamsStack); ++i) {
            const std::uint32_t id = team.id; // a packed field: copied, never bound to a reference
            SiteTeam& entry = site.teams[id];
            entry.id = id;
            entry.name = textOf(team.name);
            entry.division = d;
            entry.position = static_cast<int>(i) + 1;
            out.teams.push_back(entry.id);
            teamNames.add(entry.id, entry.name);
        }
        const int count = static_cast<int>(out.teams.size());
        // The low byte of places counts the demotion places, the bits above it the promotion
        // places. With 0x0203 and 12 teams, promotionRows is 2 and firstDemotionRow is 12 - 3 = 9,
        // so the zero-based rows 9 to 11 are on the demotion band.
        out.promotionRows = division.places >> 8;
        out.firstDemotionRow = count - (division.places & 0xFF);
    }
    const auto divisionStems = divisionNames.stems();
    for (SiteDivision& out : site.divisions) out.stem = divisionStems.at(out.id);
    for (auto& [id, stem] : teamNames.stems()) site.teams[id].stem = stem;
}

void readFixtures(DataOps& data, LeagueSnapshot& site) {
    const PackedDate currentDay = data.currentMatchDay();
    std::vector<PackedDate> dates;
    MatchDayRecord matchDay;
    for (std::uint32_t m = 0; data.getMatchDay(m, matchDay); ++m) dates.push_back(matchDay.date);
    for (const PackedDate date : dates) {
        FixtureRecord fixture;
        for (std::uint32_t f = 0; data.getFixture(date, f, fixture); ++f) {
            // Both teams must be in the snapshot, so later lookups of either side of a kept
            // fixture find a team.
            if (!site.team(fixture.homeTeam) || !site.team(fixture.awayTeam)) continue;
            // A match that has a status but is dated after windowEnd still counts as one to come.
            site.fixtures.push_back({date, fixture, fixture.status != 0 && date <= site.windowEnd});
        }
    }
    if (currentDay != 0) data.selectMatchDay(currentDay);

    FieldRecord field;
    // The unary plus yields a plain value, since the map's key parameter is a reference and cannot
    // bind to a packed field.
    for (std::uint32_t i = 0; data.getField(i, field); ++i) site.venues[+field.id] = textOf(field.name);
}

} // namespace

const SiteTeam* LeagueSnapshot::team(std::uint32_t id) const {
    const auto found = teams.find(id);
    return found == teams.end() ? nullptr : &found->second;
}

std::string_view LeagueSnapshot::venueName(std::uint32_t id) const {
    const auto found = venues.find(id);
    return found == venues.end() ? std::string_view() : std::string_view(found->second);
}

LeagueSnapshot leagueSnapshot(DataOps& data) {
    LeagueSnapshot site;
    LeagueRecord league{};
    if (data.findLeague(data.currentLeague(), &league) < 0) return site;
    site.leagueId = league.id;
    site.leagueName = textOf(league.name);
    site.leagueStem = nameStem(site.leagueName);
    site.windowStart = league.windowStart;
    site.windowEnd = league.windowEnd;
    site.options = data.options();
    site.promoteColour = data.getColour(ColourPromote);
    site.demoteColour = data.getColour(ColourDemote);
    for (int round = 0; round < 8; ++round) {
        const std::uint16_t start = data.settings().roundStart[round];
        const int hour = start & 0xFF, minute = start >> 8;
        site.roundMinutes[round] = start == 0 || hour > 23 || minute > 59 ? -1 : hour * 60 + minute;
        site.statusNames[round] = std::string(data.statusName(round));
    }
    readDivisions(data, site);
    readFixtures(data, site);
    site.history = readSeasons(data);
    SiteNames seasonNames;
    for (const Season& season : site.history.seasons) seasonNames.add(season.leagueId, season.label);
    const auto seasonStems = seasonNames.stems();
    for (const Season& season : site.history.seasons) site.seasonStems.push_back(seasonStems.at(season.leagueId));
    return site;
}

} // namespace goalvane
