#pragma once

// The pages of a league's site: plain HTML5 in UTF-8 with one stylesheet and relative links.

#include <string>
#include <string_view>

#include "publish/LeagueSnapshot.h"

namespace goalvane {

// The site's file names, from the stems of the snapshot.
inline constexpr std::string_view kIndexFile = "index.html";
inline constexpr std::string_view kStyleFile = "style.css";
std::string divisionFile(const SiteDivision& division);
std::string crossTableFile(const SiteDivision& division);
std::string tableCsvFile(const SiteDivision& division);
std::string teamFile(const SiteTeam& team);
std::string calendarFile(const SiteTeam& team);

// A whole page: the head with its title and the stylesheet, a line of links back up (nav), the
// heading and the body; title, nav, heading and body are HTML.
std::string sitePage(const LeagueSnapshot& site, std::string_view title, std::string_view nav,
                     std::string_view heading, std::string_view body);
// The link back to the league's index page.
std::string leagueNav(const LeagueSnapshot& site);

std::string styleSheet(const LeagueSnapshot& site);
// madeText: when the site was made, as the index shows it.
std::string indexPage(const LeagueSnapshot& site, std::string_view madeText);
// The table, the latest results and the next fixtures.
std::string divisionPage(const LeagueSnapshot& site, const SiteDivision& division);
// The Summary's "Scores" and "Dates" cross tables.
std::string crossTablePage(const LeagueSnapshot& site, const SiteDivision& division);
// The position, the form, the results and the fixtures to come.
std::string teamPage(const LeagueSnapshot& site, const SiteTeam& team);

} // namespace goalvane
