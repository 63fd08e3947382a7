#pragma once

// What the commands that define leagues share: finding a league, division or team by the name
// typed on the command line, and the team points of --points and pools points of --pools.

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
inline constexpr Option kPoolsOption{"--pools", "W,D00,D11,DXX,L",
                                     "pools points for a home win, a 0-0, 1-1 and X-X draw and an away win "
                                     "(decimals allowed; default 1,2,3,3,1.5)"};

// Team or pools points in tenths, in the order of the league record.
using LeaguePoints = std::array<std::int16_t, 5>;

// A number from -999.9 to 999.9 with at most one decimal, in tenths; nothing for anything else.
std::optional<std::int16_t> parseTenths(std::string_view text);

// "W,D00,D11,DXX,L": five numbers from -999.9 to 999.9 with at most one decimal; nothing, after
// saying why (as the value of option), for anything else.
std::optional<LeaguePoints> parsePoints(std::string_view text, std::string_view option);

// The points of --points and --pools, when given; false after saying why one is wrong.
struct PointsOptions {
    std::optional<LeaguePoints> team;
    std::optional<LeaguePoints> pools;
};
bool parsePointsOptions(const Arguments& arguments, PointsOptions& points);

// "3.0,1.0,1.0,1.0,0.0"
std::string pointsText(const LeaguePoints& points);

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

// Adds a league with its divisions, each as the program starts a new one, and makes it current:
// the usual team points and pools points unless points gives them, the divisions ranked in the
// order given (the first listed first). False, after saying why, when a name is taken, repeated
// or not fit for a record.
bool addLeague(DataOps& data, std::string_view typedName, const PointsOptions& points,
               const std::vector<std::string>& typedDivisions);

// Adds a division to the current league; false, after saying why, as addLeague.
bool addDivision(DataOps& data, std::string_view typedName);

} // namespace goalvane::cli
