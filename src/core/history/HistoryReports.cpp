#include "history/HistoryReports.h"

#include <cstdio>

#include "base/NumberText.h"
#include "history/Champions.h"
#include "history/TeamHistory.h"

namespace goalvane {
namespace {

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
    return out;
}

std::string signedText(int value) {
    return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
}

} // namespace

std::string pointsText(int tenths) {
    return tenths % 10 == 0 ? std::to_string(tenths / 10) : numberText(tenths, 1, false);
}

std::string isoDateText(PackedDate date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", (date >> 16) & 0xFFFF, (date >> 8) & 0xFF,
                  date & 0xFF);
    return text;
}

std::string headToHeadSummary(const HeadToHead& meetings) {
    return "played " + std::to_string(meetings.played) + ", " + meetings.first + " won " +
           std::to_string(meetings.firstWon) + ", drawn " + std::to_string(meetings.drawn) + ", " +
           meetings.second + " won " + std::to_string(meetings.secondWon) + ", goals " +
           std::to_string(meetings.firstGoals) + "-" + std::to_string(meetings.secondGoals);
}

HistoryTable seasonsReport(const SeasonHistory& history) {
    HistoryTable table;
    table.lines = {history.competition};
    table.titles = {"#", "Season", "From", "To", "Divisions", "Teams", "Matches", "State"};
    table.numeric = {true, false, false, false, true, true, true, false};
    for (std::size_t s = 0; s < history.seasons.size(); ++s) {
        const Season& season = history.seasons[s];
        std::size_t teams = 0;
        for (const SeasonDivision& division : season.divisions) teams += division.table.size();
        const bool started = season.firstDay != 0;
        table.rows.push_back(
            {std::to_string(s + 1), season.label, started ? isoDateText(season.firstDay) : "",
             started ? isoDateText(season.lastDay) : "", std::to_string(season.divisions.size()),
             std::to_string(teams), std::to_string(season.matches.size()),
             std::string(season.finished ? "finished" : "to play") +
                 (s == history.current ? ", current" : "")});
    }
    return table;
}

HistoryTable championsReport(const SeasonHistory& history) {
    HistoryTable table;
    table.lines = {history.competition + ": champions"};
    table.titles = {"Season", "Division", "Champions", "Promoted", "Relegated"};
    table.numeric = {false, false, false, false, false};
    for (const DivisionOutcome& row : champions(history))
        table.rows.push_back({history.seasons[row.season].label, row.division, row.champion,
                              joined(row.promoted), joined(row.relegated)});
    return table;
}

HistoryTable teamHistoryReport(const SeasonHistory& history, std::string_view key) {
    HistoryTable table;
    table.lines = {history.latestName(key) + " in " + history.competition};
    table.titles = {"Season", "Team",    "Division", "Pos",     "P",      "Pts",
                    "GD",     "P v now", "W v now",  "D v now", "L v now"};
    table.numeric = {false, false, false, true, true, true, true, true, true, true, true};
    for (const TeamSeason& row : teamHistory(history, key))
        table.rows.push_back({history.seasons[row.season].label, row.name, row.division,
                              std::to_string(row.position), std::to_string(row.played),
                              pointsText(row.points), signedText(row.goalDifference),
                              std::to_string(row.opponentsPlayed), std::to_string(row.opponentsWon),
                              std::to_string(row.opponentsDrawn), std::to_string(row.opponentsLost)});
    return table;
}

HistoryTable headToHeadReport(const SeasonHistory& history, const HeadToHead& meetings, std::size_t count) {
    HistoryTable table;
    table.lines = {meetings.first + " v " + meetings.second, headToHeadSummary(meetings)};
    table.titles = {"Date", "Season", "Home", "Away", "Score"};
    table.numeric = {false, false, false, false, false};
    for (std::size_t i = 0; i < meetings.meetings.size() && i < count; ++i) {
        const Meeting& meeting = meetings.meetings[i];
        const Season& season = history.seasons[meeting.season];
        const std::string& home = meeting.firstAtHome ? meetings.first : meetings.second;
        const std::string& away = meeting.firstAtHome ? meetings.second : meetings.first;
        const int homeGoals = meeting.firstAtHome ? meeting.firstGoals : meeting.secondGoals;
        const int awayGoals = meeting.firstAtHome ? meeting.secondGoals : meeting.firstGoals;
        table.rows.push_back({isoDateText(meeting.date), season.label, home, away,
                              std::to_string(homeGoals) + "-" + std::to_string(awayGoals)});
    }
    return table;
}

HistoryTable seasonTableReport(const Season& season, const SeasonDivision& division) {
    HistoryTable table;
    table.lines = {division.name + " " + season.label};
    table.titles = {"Pos", "Team", "P", "W", "D", "L", "F", "A", "GD", "Pts"};
    table.numeric = {true, false, true, true, true, true, true, true, true, true};
    for (const std::size_t index : division.table) {
        const SeasonTeam& team = season.teams[index];
        table.rows.push_back({std::to_string(team.position), team.name, std::to_string(team.played),
                              std::to_string(team.won), std::to_string(team.drawn()),
                              std::to_string(team.lost), std::to_string(team.goalsFor),
                              std::to_string(team.goalsAgainst),
                              signedText(team.goalsFor - team.goalsAgainst), pointsText(team.points)});
    }
    return table;
}

HistoryTable allTimeReport(const SeasonHistory& history, const AllTimeChoice& choice) {
    HistoryTable table;
    std::string title = history.competition;
    if (!choice.division.empty()) title += ", " + choice.division;
    if (choice.from < history.seasons.size() && choice.to < history.seasons.size())
        title += ": all-time table " + history.seasons[choice.from].label + " to " +
                 history.seasons[choice.to].label;
    table.lines = {title};
    table.titles = {"Pos", "Team", "Seasons", "P", "W", "D", "L", "F", "A", "GD", "Pts"};
    table.numeric = {true, false, true, true, true, true, true, true, true, true, true};
    int position = 0;
    for (const AllTimeRow& row : allTimeTable(history, choice))
        table.rows.push_back({std::to_string(++position), row.name, std::to_string(row.seasons),
                              std::to_string(row.played), std::to_string(row.won), std::to_string(row.drawn),
                              std::to_string(row.lost), std::to_string(row.goalsFor),
                              std::to_string(row.goalsAgainst), signedText(row.goalsFor - row.goalsAgainst),
                              pointsText(row.points)});
    return table;
}

} // namespace goalvane
