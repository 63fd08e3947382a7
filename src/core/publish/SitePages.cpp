#include "publish/SitePages.h"

#include <algorithm>
#include <cstdio>

#include "league/StatisticIds.h"
#include "league/Statistics.h"
#include "publish/HtmlText.h"
#include "publish/SeasonPages.h"
#include "store/DateClass.h"

namespace goalvane {
namespace {

// The most letters the form line of a team page shows.
constexpr std::size_t kFormLength = 10;

// A COLORREF keeps red in its lowest byte, the reverse of CSS order: 0x0000FF becomes "#ff0000".
// The seven characters and the terminator fill the buffer exactly.
std::string cssColour(std::uint32_t colorref) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colorref & 0xFF, (colorref >> 8) & 0xFF,
                  (colorref >> 16) & 0xFF);
    return text;
}

// The padded form that the datetime attribute needs, such as "2027-01-05" for 5 January 2027.
std::string isoDate(PackedDate date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", DateClass::year(date), DateClass::month(date),
                  DateClass::day(date));
    return text;
}

std::string dateHtml(PackedDate date) {
    return "<time datetime=\"" + isoDate(date) + "\">" + escapeHtml(DateClass::longText(date)) + "</time>";
}

// Only the file name is escaped here. The link text goes in as it is, so callers must pass
// finished HTML, usually from htmlName.
std::string link(std::string_view file, std::string_view html) {
    return "<a href=\"" + escapeHtml(file) + "\">" + std::string(html) + "</a>";
}

// An id that is not in the snapshot gives an empty string rather than a broken link.
std::string teamLink(const LeagueSnapshot& site, std::uint32_t id) {
    const SiteTeam* team = site.team(id);
    return team ? link(teamFile(*team), htmlName(team->name)) : std::string();
}

// There are three cases: a played match gives its goals, such as "3-1"; one that ended otherwise
// gives the name of its status; and one still to come gives "v". As the result flag is tested and
// not just the status, a score dated after the statistics window is not shown.
std::string scoreText(const LeagueSnapshot& site, const SiteFixture& fixture) {
    if (!fixture.played())
        return fixture.result ? htmlName(site.statusNames[fixture.record.status % 8]) : "v";
    char text[32];
    std::snprintf(text, sizeof text, "%d-%d", fixture.record.homeGoals, fixture.record.awayGoals);
    return text;
}

// Empty when the round has no start time. Otherwise the minutes since midnight are split again, so
// 930 gives "15:30".
std::string kickOffText(const LeagueSnapshot& site, const SiteFixture& fixture) {
    const int minutes = site.roundMinutes[fixture.record.round % 8];
    if (minutes < 0) return {};
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60, minutes % 60);
    return text;
}

// A fixture whose venue id is unknown gets an empty cell, as venueName returns "" for it.
std::string venueText(const LeagueSnapshot& site, const SiteFixture& fixture) {
    return htmlName(site.venueName(fixture.record.venue));
}

// A column heading, and a row heading.
std::string columnHeading(std::string_view html, std::string_view cssClass = {}) {
    const std::string classes = cssClass.empty() ? std::string() : " class=\"" + std::string(cssClass) + "\"";
    return "<th scope=\"col\"" + classes + ">" + std::string(html) + "</th>";
}
std::string rowHeading(std::string_view html) {
    return "<th scope=\"row\">" + std::string(html) + "</th>";
}

// A table of fixtures under its caption: date, kick-off, home team, score (or "v"), away team,
// venue.
std::string fixtureTable(const LeagueSnapshot& site, const std::vector<const SiteFixture*>& fixtures,
                         std::string_view caption) {
    std::string out = "<div class=\"scroll\"><table class=\"fixtures\">\n<caption>" + std::string(caption) +
                      "</caption>\n<thead><tr>" + columnHeading("Date") + columnHeading("Time") +
                      columnHeading("Home") + columnHeading("Score", "score") + columnHeading("Away") +
                      columnHeading("Venue") + "</tr></thead>\n<tbody>\n";
    for (const SiteFixture* fixture : fixtures) {
        out += "<tr><td>" + dateHtml(fixture->date) + "</td><td>" + kickOffText(site, *fixture) + "</td><td>" +
               teamLink(site, fixture->record.homeTeam) + "</td><td class=\"score\">" +
               scoreText(site, *fixture) + "</td><td>" + teamLink(site, fixture->record.awayTeam) + "</td><td>" +
               venueText(site, *fixture) + "</td></tr>\n";
    }
    out += "</tbody>\n</table></div>\n";
    return out;
}

// One side is enough, so a match between teams of two divisions is listed on the pages of both.
bool inDivision(const LeagueSnapshot& site, const SiteFixture& fixture, std::size_t division) {
    const SiteTeam* home = site.team(fixture.record.homeTeam);
    const SiteTeam* away = site.team(fixture.record.awayTeam);
    return (home && home->division == division) || (away && away->division == division);
}

// The fixtures of the division on one date: the last date with a result, or the first date after
// it with a fixture still to come.
std::vector<const SiteFixture*> divisionDay(const LeagueSnapshot& site, std::size_t division, bool results) {
    // The fixtures are in date order, so the last assignment leaves the latest date. Only played
    // matches move it: a date with nothing but postponed matches does not become the latest one.
    PackedDate latest = 0;
    for (const SiteFixture& fixture : site.fixtures)
        if (fixture.played() && inDivision(site, fixture, division)) latest = fixture.date;
    PackedDate day = results ? latest : 0;
    // An outstanding match dated on or before the latest played day is passed over. With matches
    // played on the 12th and 19th, one left over from the 12th and the next on the 26th, the 26th
    // is chosen. Without any played match latest is 0, so the first fixture to come is taken. The
    // break relies on date order.
    if (!results)
        for (const SiteFixture& fixture : site.fixtures)
            if (!fixture.result && fixture.date > latest && inDivision(site, fixture, division)) {
                day = fixture.date;
                break;
            }
    std::vector<const SiteFixture*> out;
    // Zero means that no date was found; the empty list makes section print its fallback sentence.
    if (day == 0) return out;
    // Unlike the search for the date, this pass takes every fixture with the wanted result flag,
    // so a postponed match is listed beside those played on the same day.
    for (const SiteFixture& fixture : site.fixtures)
        if (fixture.date == day && fixture.result == results && inDivision(site, fixture, division))
            out.push_back(&fixture);
    return out;
}

// A heading and its table of fixtures, captioned with the heading and whose they are.
std::string section(std::string_view heading, std::string_view whose, const LeagueSnapshot& site,
                    const std::vector<const SiteFixture*>& fixtures, std::string_view none) {
    std::string out = "<h2>" + std::string(heading) + "</h2>\n";
    out += fixtures.empty() ? "<p>" + std::string(none) + "</p>\n"
                            : fixtureTable(site, fixtures, std::string(heading) + ", " + std::string(whose));
    return out;
}

enum class Band { None, Promotion, Demotion };

Band bandOf(const SiteDivision& division, int row) {
    if (row >= division.firstDemotionRow) return Band::Demotion;
    if (row < division.promotionRows) return Band::Promotion;
    return Band::None;
}

std::string rowClass(Band band) {
    switch (band) {
    case Band::Promotion: return " class=\"promote\"";
    case Band::Demotion: return " class=\"demote\"";
    default: return {};
    }
}

// The sign of a band beside its colour, so that colour is never the only one: an arrow, which a
// screen reader reads as the band's name.
std::string bandSign(Band band) {
    switch (band) {
    case Band::Promotion: return " <span class=\"band\" role=\"img\" aria-label=\"promotion place\">&#9650;</span>";
    case Band::Demotion: return " <span class=\"band\" role=\"img\" aria-label=\"demotion place\">&#9660;</span>";
    default: return {};
    }
}

std::string leagueTable(const LeagueSnapshot& site, const SiteDivision& division) {
    const DivisionTable& table = division.table;
    // Captioned with the division, then the page's legends.
    std::string caption = htmlName(division.name);
    for (const std::string* legend : {&table.legend1, &table.legend2})
        if (!legend->empty()) caption += " &middot; " + htmlName(*legend);
    std::string out = "<div class=\"scroll\"><table class=\"league\">\n<caption>" + caption + "</caption>\n";
    out += "<thead><tr>" + columnHeading("#", "n") + columnHeading("Team");
    for (const std::string& title : table.titles) out += columnHeading(htmlName(title), "n");
    out += "</tr></thead>\n<tbody>\n";
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        const Band band = bandOf(division, static_cast<int>(row));
        // The team heads its row, so that a screen reader names it with each of its figures.
        out += "<tr" + rowClass(band) + "><td class=\"n\">" + std::to_string(row + 1) + "</td>" +
               rowHeading(teamLink(site, division.teams[row]) + bandSign(band));
        for (const std::string& cell : table.rows[row].cells) out += "<td class=\"n\">" + htmlName(cell) + "</td>";
        out += "</tr>\n";
    }
    out += "</tbody>\n<tfoot><tr><td></td>" + rowHeading("Totals");
    for (const std::string& cell : table.totals) out += "<td class=\"n\">" + htmlName(cell) + "</td>";
    out += "</tr></tfoot>\n</table></div>\n";
    if (division.promotionRows > 0 || division.firstDemotionRow < static_cast<int>(table.rows.size())) {
        out += "<p class=\"key\">";
        if (division.promotionRows > 0)
            out += "<span class=\"promote\"><span aria-hidden=\"true\">&#9650;</span> Promotion places</span> ";
        if (division.firstDemotionRow < static_cast<int>(table.rows.size()))
            out += "<span class=\"demote\"><span aria-hidden=\"true\">&#9660;</span> Demotion places</span>";
        out += "</p>\n";
    }
    return out;
}

std::string crossBlock(const SiteDivision& division, bool dates) {
    const SummaryCrossTable& cross = division.cross;
    const std::string heading = dates ? "Dates" : "Scores";
    std::string out = "<h2>" + heading + "</h2>\n<div class=\"scroll\"><table class=\"cross\">\n<caption>" +
                      heading + " of " + htmlName(division.name) +
                      ", home team on the left, away team across the top</caption>\n<thead><tr>" +
                      columnHeading("Home team");
    for (const std::string& name : cross.names) out += columnHeading(htmlName(name), "away");
    out += "</tr></thead>\n<tbody>\n";
    for (std::size_t row = 0; row < cross.names.size(); ++row) {
        out += "<tr>" + rowHeading(htmlName(cross.names[row]));
        for (std::size_t column = 0; column < cross.names.size(); ++column)
            out += "<td>" + escapeHtml(summaryCellText(cross, row, column, dates)) + "</td>";
        out += "</tr>\n";
    }
    out += "</tbody>\n</table></div>\n";
    return out;
}

// "W", "D" or "L" of a played fixture for the team, shoot-outs counting as the points table does.
char formLetter(const LeagueSnapshot& site, const SiteFixture& fixture, std::uint32_t team) {
    const FixtureRecord& f = fixture.record;
    const ResultKind kind = resultKind(f.homeGoals, f.awayGoals, f.flags, site.options);
    // The kind is told from both sides of the match, so it is turned round for the visitors:
    // HomeWin gives 'W' to the home team and 'L' to the other. Any id that is not the home team's
    // is taken as the away team, so the caller must pass one of the two.
    const bool home = f.homeTeam == team;
    switch (kind) {
    case HomeWin:
    case HomeWonShootOut: return home ? 'W' : 'L';
    case AwayWin:
    case AwayWonShootOut: return home ? 'L' : 'W';
    default: return 'D';
    }
}

} // namespace

std::string sitePage(const LeagueSnapshot& site, std::string_view title, std::string_view nav,
                     std::string_view heading, std::string_view body) {
    std::string out = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
    out += title;
    out += "</title>\n<link rel=\"stylesheet\" href=\"";
    out += kStyleFile;
    out += "\">\n</head>\n<body>\n";
    if (!nav.empty()) out += "<nav>" + std::string(nav) + "</nav>\n";
    out += "<h1>" + std::string(heading) + "</h1>\n";
    out += body;
    out += "<footer>" + htmlName(site.leagueName) + " &middot; published with Goalvane</footer>\n";
    out += "</body>\n</html>\n";
    return out;
}

std::string leagueNav(const LeagueSnapshot& site) {
    return link(kIndexFile, htmlName(site.leagueName));
}

// Stems are unique only among divisions or among teams. The prefixes keep the kinds apart: a
// division and a team that both have the stem "reds" get "division-reds.html" and
// "team-reds.html".
std::string divisionFile(const SiteDivision& division) {
    return "division-" + division.stem + ".html";
}
std::string crossTableFile(const SiteDivision& division) {
    return "results-" + division.stem + ".html";
}
std::string tableCsvFile(const SiteDivision& division) {
    return "table-" + division.stem + ".csv";
}
std::string teamFile(const SiteTeam& team) {
    return "team-" + team.stem + ".html";
}
// Shares its stem with the team's page and differs from it only in the extension.
std::string calendarFile(const SiteTeam& team) {
    return "team-" + team.stem + ".ics";
}

std::string styleSheet(const LeagueSnapshot& site) {
    return "body { font-family: system-ui, sans-serif; line-height: 1.4; color: #111; background: #fff;\n"
           "       max-width: 64em; margin: 0 auto; padding: 0 0.75em 1em; }\n"
           "h1 { font-size: 1.5em; margin: 0.4em 0; }\n"
           "h2 { font-size: 1.15em; margin: 1.2em 0 0.4em; }\n"
           "nav, footer { font-size: 0.9em; margin-top: 0.75em; }\n"
           "footer { margin-top: 2em; color: #555; }\n"
           "a { color: #0645ad; }\n"
           ".scroll { overflow-x: auto; max-width: 100%; }\n"
           "table { border-collapse: collapse; font-size: 0.9em; }\n"
           "caption { text-align: left; font-weight: bold; padding: 0.25em 0; }\n"
           "th, td { padding: 0.25em 0.5em; border-bottom: 1px solid #ddd; white-space: nowrap; text-align: left; }\n"
           "thead th { background: #eee; }\n"
           "table.league tbody th { font-weight: normal; }\n"
           ".n, .score, table.cross td { text-align: right; }\n"
           "tfoot th, tfoot td { font-weight: bold; border-top: 2px solid #999; }\n"
           "tr.promote td, span.promote { background: " + cssColour(site.promoteColour) + "; }\n"
           "tr.demote td, span.demote { background: " + cssColour(site.demoteColour) + "; }\n"
           ".key > span { padding: 0.1em 0.5em; margin-right: 0.5em; }\n"
           ".band { font-size: 0.8em; }\n"
           "th.away { writing-mode: vertical-rl; transform: rotate(180deg); vertical-align: bottom; }\n"
           ".form span { display: inline-block; width: 1.5em; text-align: center; margin-right: 0.2em;\n"
           "             border: 1px solid #999; }\n";
}

std::string indexPage(const LeagueSnapshot& site, std::string_view madeText) {
    std::string body;
    // The window may run on past the last result: the page names the day of the last one.
    PackedDate lastResult = 0;
    for (const SiteFixture& fixture : site.fixtures)
        if (fixture.played()) lastResult = std::max(lastResult, fixture.date);
    if (lastResult != 0)
        body += "<p>Results from " + dateHtml(site.windowStart) + " to " + dateHtml(lastResult) + ".</p>\n";
    body += "<ul class=\"divisions\">\n";
    for (const SiteDivision& division : site.divisions) {
        const std::string name = htmlName(division.name);
        body += "<li>" + link(divisionFile(division), name) + " (" +
                link(crossTableFile(division), "all results of " + name) + ", " +
                link(tableCsvFile(division), name + " table as CSV") + ")</li>\n";
    }
    body += "</ul>\n" + seasonsLinks(site);
    body += "<p>Made " + escapeHtml(madeText) + ".</p>\n";
    return sitePage(site, htmlName(site.leagueName), {}, htmlName(site.leagueName), body);
}

std::string divisionPage(const LeagueSnapshot& site, const SiteDivision& division) {
    const std::size_t index = static_cast<std::size_t>(&division - site.divisions.data());
    const std::string name = htmlName(division.name);
    std::string body = leagueTable(site, division);
    body += section("Latest results", name, site, divisionDay(site, index, true), "No results yet.");
    const std::vector<const SiteFixture*> next = divisionDay(site, index, false);
    body += section("Next fixtures", name, site, next, "No fixtures to come.");
    body += nextMeetingsSection(site, next);
    body += "<p>" + link(crossTableFile(division), "All results of " + name) + " &middot; " +
            link(tableCsvFile(division), name + " table as CSV") + "</p>\n";
    return sitePage(site, name + " &middot; " + htmlName(site.leagueName), leagueNav(site), name, body);
}

std::string crossTablePage(const LeagueSnapshot& site, const SiteDivision& division) {
    std::string body = crossBlock(division, false) + crossBlock(division, true);
    body += "<p>Home team on the left, away team across the top.</p>\n";
    const std::string name = htmlName(division.name);
    return sitePage(site, name + " results &middot; " + htmlName(site.leagueName),
                    leagueNav(site) + " &rsaquo; " + link(divisionFile(division), name), name + " results", body);
}

std::string teamPage(const LeagueSnapshot& site, const SiteTeam& team) {
    const SiteDivision& division = site.divisions[team.division];
    const std::string divisionLink = link(divisionFile(division), htmlName(division.name));
    std::vector<const SiteFixture*> results, toCome;
    for (const SiteFixture& fixture : site.fixtures) {
        if (fixture.record.homeTeam != team.id && fixture.record.awayTeam != team.id) continue;
        (fixture.result ? results : toCome).push_back(&fixture);
    }
    std::reverse(results.begin(), results.end()); // newest first

    std::string body = "<p>Position " + std::to_string(team.position) + " of " +
                       std::to_string(division.teams.size()) + " in " + divisionLink + ".</p>\n";
    std::string form;
    std::size_t shown = 0;
    for (const SiteFixture* fixture : results) {
        if (!fixture->played() || shown == kFormLength) continue;
        const char letter = formLetter(site, *fixture, team.id);
        form += "<span title=\"" + escapeHtml(DateClass::longText(fixture->date)) + "\">" + letter + "</span>";
        ++shown;
    }
    if (!form.empty()) body += "<p class=\"form\">Form, latest first: " + form + "</p>\n";
    const std::string name = htmlName(team.name);
    body += section("Results", name, site, results, "No results yet.");
    body += section("Fixtures", name, site, toCome, "No fixtures to come.");
    body += "<p>" + link(calendarFile(team), name + " fixtures for your calendar") + " (iCalendar)</p>\n";
    body += teamHistorySection(site, team);
    return sitePage(site, name + " &middot; " + htmlName(site.leagueName),
                    leagueNav(site) + " &rsaquo; " + divisionLink, name, body);
}

} // namespace goalvane
