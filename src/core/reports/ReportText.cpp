/*
 * Fits texts into fixed-width columns and looks up the names that go into them. The lookups turn a
 * missing record into an empty string, so callers can print the result without a check.
 */
#include "reports/ReportText.h"

#include <cstdio>

#include "league/DataOps.h"
#include "league/FixedText.h"

namespace goalvane {

std::string leftIn(std::string_view text, std::size_t width) {
    std::string out(text.substr(0, width));
    out.resize(width, ' ');
    return out;
}

std::string rightIn(std::string_view text, std::size_t width) {
    if (text.size() >= width) return std::string(text.substr(text.size() - width));
    return std::string(width - text.size(), ' ').append(text);
}

std::string scoreText(const FixtureRecord& fixture) {
    if (fixture.status == kStatusNotPlayed) return "   -   ";
    char text[32];
    // Goals 2 and 1 give "  2-1  ", seven characters with the dash in the fourth place, as in the
    // text for an unplayed match, so the column stays aligned.
    std::snprintf(text, sizeof text, " %2d-%-2d ", fixture.homeGoals, fixture.awayGoals);
    return text;
}

std::string teamNameOf(DataOps& data, std::uint32_t teamId) {
    TeamRecord team;
    return data.findTeam(teamId, team) ? std::string(textOf(team.name)) : std::string();
}

std::string divisionNameOf(DataOps& data, std::uint32_t teamId) {
    TeamRecord team;
    DivisionRecord division;
    // The team must be found first, since its record supplies the division id.
    if (!data.findTeam(teamId, team) || data.findDivision(team.divisionId, &division) < 0) return {};
    return std::string(textOf(division.name));
}

} // namespace goalvane
