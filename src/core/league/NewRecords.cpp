#include "league/NewRecords.h"

#include <algorithm>
#include <iterator>

#include "league/FixedText.h"

namespace goalvane {
namespace {

// Criterion codes: Total is side 2, so 2 x 32 + the criterion's number; 127 is the team name.
constexpr char kTotalTeamPoints = 2 * 32 + 1;
constexpr char kTotalGoalsFor = 2 * 32 + 11;
constexpr char kTotalGoalDifference = 2 * 32 + 13;
constexpr char kTeamName = 127;

} // namespace

LeagueRecord newLeagueRecord(std::string_view name) {
    // Zeroing first leaves the id, stack ids, statistics window and pools points at 0.
    LeagueRecord league{};
    setText(league.name, name);
    const std::int16_t points[5] = {30, 10, 10, 10, 0};
    std::copy(std::begin(points), std::end(points), league.teamPoints);
    return league;
}

DivisionRecord newDivisionRecord(std::string_view name) {
    DivisionRecord division{};
    setText(division.name, name);
    const char criteria[] = {kTotalTeamPoints, kTotalGoalDifference, kTotalGoalsFor, kTeamName, 0};
    // The explicit length passes the four codes 65, 77, 75 and 127 without the closing 0.
    setText(division.criteria, std::string_view(criteria, 4));
    return division;
}

TeamRecord newTeamRecord(std::string_view name, std::uint32_t divisionId) {
    constexpr std::uint32_t kGrey = 0x808080;
    TeamRecord team{};
    setText(team.name, name);
    team.divisionId = divisionId;
    team.colourDisable = kGrey;
    for (int k = 0; k < 10; ++k) team.current.home.form[k] = team.current.away.form[k] = kNoFormEntry;
    return team;
}

} // namespace goalvane
