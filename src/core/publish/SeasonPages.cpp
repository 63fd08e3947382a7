#include "publish/SeasonPages.h"

#include "history/HeadToHead.h"
#include "history/HistoryReports.h"
#include "publish/HtmlText.h"
#include "publish/SitePages.h"

namespace goalvane {
namespace {

std::string link(std::string_view file, std::string_view html) {
    return "<a href=\"" + escapeHtml(file) + "\">" + std::string(html) + "</a>";
}

// A report's table; its first line is the caption, the others a paragraph under it. The first
// column of text (the season, or the team) heads each row.
std::string tableHtml(const HistoryTable& table) {
    const auto numeric = [&](std::size_t c) { return c < table.numeric.size() && table.numeric[c]; };
    std::size_t rowHead = 0;
    while (rowHead < table.titles.size() && numeric(rowHead)) ++rowHead;
    const auto cellClass = [&](std::size_t c) {
        return numeric(c) ? std::string(" class=\"n\"") : std::string();
    };
    std::string out = "<div class=\"scroll\"><table class=\"league\">\n";
    if (!table.lines.empty()) out += "<caption>" + htmlName(table.lines.front()) + "</caption>\n";
    out += "<thead><tr>";
    for (std::size_t c = 0; c < table.titles.size(); ++c)
        out += "<th scope=\"col\"" + cellClass(c) + ">" + htmlName(table.titles[c]) + "</th>";
    out += "</tr></thead>\n<tbody>\n";
    for (const auto& row : table.rows) {
        out += "<tr>";
        for (std::size_t c = 0; c < row.size(); ++c)
            out += c == rowHead ? "<th scope=\"row\">" + htmlName(row[c]) + "</th>"
                                : "<td" + cellClass(c) + ">" + htmlName(row[c]) + "</td>";
        out += "</tr>\n";
    }
    out += "</tbody>\n</table></div>\n";
    for (std::size_t i = 1; i < table.lines.size(); ++i) out += "<p>" + htmlName(table.lines[i]) + "</p>\n";
    return out;
}

std::string seasonsNav(const LeagueSnapshot& site) {
    return leagueNav(site) + " &rsaquo; " + link(kSeasonsFile, "Seasons");
}

} // namespace

std::string seasonFile(const LeagueSnapshot& site, std::size_t s) {
    return "season-" + site.seasonStems.at(s) + ".html";
}

bool hasEarlierSeasons(const LeagueSnapshot& site) {
    return site.history.seasons.size() > 1;
}

std::string seasonsPage(const LeagueSnapshot& site) {
    const SeasonHistory& history = site.history;
    std::string body = "<ul class=\"seasons\">\n";
    for (std::size_t s = history.seasons.size(); s-- > 0;) {
        const std::string label = htmlName(history.seasons[s].label);
        body += "<li>" +
                (s == history.current ? link(kIndexFile, label) + " (this season)"
                                      : link(seasonFile(site, s), label)) +
                "</li>\n";
    }
    body += "</ul>\n<p>" + link(kChampionsFile, "Champions") + "</p>\n";
    return sitePage(site, "Seasons &middot; " + htmlName(site.leagueName), leagueNav(site), "Seasons", body);
}

std::string seasonPage(const LeagueSnapshot& site, std::size_t s) {
    const Season& season = site.history.seasons.at(s);
    std::string body;
    for (const SeasonDivision& division : season.divisions)
        if (!division.table.empty()) body += tableHtml(seasonTableReport(season, division));
    if (body.empty()) body = "<p>No results.</p>\n";
    const std::string label = htmlName(season.label);
    return sitePage(site, label + " &middot; " + htmlName(site.leagueName), seasonsNav(site),
                    htmlName(site.leagueName) + " " + label, body);
}

std::string championsPage(const LeagueSnapshot& site) {
    HistoryTable table = championsReport(site.history);
    table.lines = {"Champions of " + site.leagueName + ", promoted and relegated"};
    return sitePage(site, "Champions &middot; " + htmlName(site.leagueName), seasonsNav(site), "Champions",
                    table.rows.empty() ? "<p>No season has finished yet.</p>\n" : tableHtml(table));
}

std::string seasonsLinks(const LeagueSnapshot& site) {
    if (!hasEarlierSeasons(site)) return {};
    return "<p>" + link(kSeasonsFile, "Earlier seasons") + " &middot; " + link(kChampionsFile, "Champions") +
           "</p>\n";
}

std::string nextMeetingsSection(const LeagueSnapshot& site, const std::vector<const SiteFixture*>& fixtures) {
    std::string out;
    const SeasonHistory& history = site.history;
    for (const SiteFixture* fixture : fixtures) {
        const SiteTeam* home = site.team(fixture->record.homeTeam);
        const SiteTeam* away = site.team(fixture->record.awayTeam);
        if (!home || !away) continue;
        const HeadToHead meetings = headToHeadByName(history, home->name, away->name);
        out += "<li>" + htmlName(home->name) + " v " + htmlName(away->name) + ": ";
        if (meetings.played == 0) {
            out += "first meeting</li>\n";
            continue;
        }
        const Meeting& last = meetings.meetings.front();
        const int homeGoals = last.firstAtHome ? last.firstGoals : last.secondGoals;
        const int awayGoals = last.firstAtHome ? last.secondGoals : last.firstGoals;
        out += htmlName(headToHeadSummary(meetings)) + "; last met " + isoDateText(last.date) + ", " +
               htmlName(last.firstAtHome ? meetings.first : meetings.second) + " " +
               std::to_string(homeGoals) + "-" + std::to_string(awayGoals) + " " +
               htmlName(last.firstAtHome ? meetings.second : meetings.first) + "</li>\n";
    }
    return out.empty() ? std::string() : "<h2>Head-to-head</h2>\n<ul class=\"meetings\">\n" + out + "</ul>\n";
}

std::string teamHistorySection(const LeagueSnapshot& site, const SiteTeam& team) {
    if (!hasEarlierSeasons(site)) return {};
    HistoryTable table = teamHistoryReport(site.history, site.history.keys.key(team.name));
    table.lines = {"Seasons"};
    return "<h2>Seasons</h2>\n" + tableHtml(table);
}

} // namespace goalvane
