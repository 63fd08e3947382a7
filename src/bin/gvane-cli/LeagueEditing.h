#pragma once

// What the commands that define leagues share: finding a league, division or team by the name
// typed on the command line, and the team points of --points.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Arguments.h"

namespace goalvane {
class DataOps;
}

namespace goalvane::cli {

inline constexpr Option kPointsOption{"--points", "W,D00,D11,DXX,L",
                                      "team points for a win, a 0-0, 1-1 and X-X draw and a loss "
                                      "(decimals allowed; default 3,1,1,1,0)"};

// Team points in tenths, in the order of the league record.
using TeamPoints = std::array<std::int16_t, 5>;

// A number from -999.9 to 999.9 with at most one decimal, in tenths; nothing for anything else.
std::optional<std::int16_t> parseTenths(std::string_view text);

// "W,D00,D11,DXX,L": five numbers from -999.9 to 999.9 with at most one decimal; nothing, after
// saying why, for anything else.
std::optional<TeamPoints> parseTeamPoints(std::string_view text);

// The id of the league, of the division of the current league, of the team of the current
// league with that Windows-1252 name; 0 when there is none. Of several leagues of one name (the
// seasons of a competition) the current one, else the one made last.
std::uint32_t leagueNamed(DataOps& data, std::string_view name);
std::uint32_t divisionNamed(DataOps& data, std::string_view name);
std::uint32_t teamNamed(DataOps& data, std::string_view name);

// The same for a name typed on the command line, saying "there is no league named ..." when
// there is none.
std::uint32_t existingLeague(DataOps& data, std::string_view typed);
std::uint32_t existingDivision(DataOps& data, std::string_view typed);
std::uint32_t existingTeam(DataOps& data, std::string_view typed);

// Adds a league with its divisions, each as the program starts a new one (the usual points, or
// points), and makes it current; false, after saying why, when a name is taken, repeated or not
// fit for a record.
bool addLeague(DataOps& data, std::string_view typedName, const std::optional<TeamPoints>& points,
               const std::vector<std::string>& typedDivisions);

// Adds a division to the current league; false, after saying why, as addLeague.
bool addDivision(DataOps& data, std::string_view typedName);

} // namespace goalvane::cli
