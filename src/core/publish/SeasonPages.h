#pragma once

// The pages of the seasons kept in the file: the list of seasons, a page of final tables for each
// earlier season, the champions, and the parts of the division and team pages that look back.
// An earlier season's page holds that season alone, so it comes out the same at every publish
// and the writer leaves it as it was.

#include <string>
#include <string_view>
#include <vector>

#include "publish/LeagueSnapshot.h"

namespace goalvane {

inline constexpr std::string_view kSeasonsFile = "seasons.html";
inline constexpr std::string_view kChampionsFile = "champions.html";
// The page of season s of site.history.
std::string seasonFile(const LeagueSnapshot& site, std::size_t s);

// True when the league has seasons before or after the current one.
bool hasEarlierSeasons(const LeagueSnapshot& site);

std::string seasonsPage(const LeagueSnapshot& site);
std::string seasonPage(const LeagueSnapshot& site, std::size_t s);
std::string championsPage(const LeagueSnapshot& site);

// For the index: links to the seasons and the champions; "" with one season only.
std::string seasonsLinks(const LeagueSnapshot& site);
// For a division page: the head-to-head of each of its next fixtures; "" with none.
std::string nextMeetingsSection(const LeagueSnapshot& site, const std::vector<const SiteFixture*>& fixtures);
// For a team page: the team in every season it played; "" with one season only.
std::string teamHistorySection(const LeagueSnapshot& site, const SiteTeam& team);

} // namespace goalvane
