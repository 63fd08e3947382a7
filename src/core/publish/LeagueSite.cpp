#include "publish/LeagueSite.h"

#include <cstdio>

#include "publish/LeagueSnapshot.h"
#include "publish/SeasonPages.h"
#include "publish/SitePages.h"
#include "publish/TableCsv.h"
#include "publish/TeamCalendar.h"
#include "store/DateClass.h"

namespace goalvane {
namespace {

// "25 December 2026, 08:40" in local time, in English as the pages are.
std::string madeText(std::time_t madeAt) {
    std::tm local{};
    localtime_r(&madeAt, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 become 2026 and 12, December 2026.
    const PackedDate day = packDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    char text[64];
    std::snprintf(text, sizeof text, "%d %s %d, %02d:%02d", local.tm_mday, DateClass::monthName(day, false).c_str(),
                  local.tm_year + 1900, local.tm_hour, local.tm_min);
    return text;
}

// "20261225T074000Z": the form iCalendar stamps take.
std::string stampUtc(std::time_t madeAt) {
    std::tm utc{};
    gmtime_r(&madeAt, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

} // namespace

std::vector<SiteFile> leagueSite(DataOps& data, std::time_t madeAt) {
    const LeagueSnapshot site = leagueSnapshot(data);
    std::vector<SiteFile> files;
    if (site.leagueId == 0) return files;
    files.push_back({std::string(kStyleFile), styleSheet(site)});
    for (const SiteDivision& division : site.divisions) {
        files.push_back({divisionFile(division), divisionPage(site, division)});
        files.push_back({crossTableFile(division), crossTablePage(site, division)});
        files.push_back({tableCsvFile(division), tableCsv(division)});
    }
    const std::string stamp = stampUtc(madeAt);
    for (const auto& [id, team] : site.teams) {
        files.push_back({teamFile(team), teamPage(site, team)});
        files.push_back({calendarFile(team), teamCalendar(site, team, stamp)});
    }
    if (hasEarlierSeasons(site)) {
        files.push_back({std::string(kSeasonsFile), seasonsPage(site)});
        files.push_back({std::string(kChampionsFile), championsPage(site)});
        for (std::size_t s = 0; s < site.history.seasons.size(); ++s)
            if (s != site.history.current) files.push_back({seasonFile(site, s), seasonPage(site, s)});
    }
    files.push_back({std::string(kIndexFile), indexPage(site, madeText(madeAt))});
    return files;
}

} // namespace goalvane
