#include "LeagueEditing.h"

#include <algorithm>

#include "CliSupport.h"
#include "base/NumberText.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "league/NewRecords.h"

namespace goalvane::cli {

// The sign is taken off first and put back at the end. "-2.5" splits into "2" and "5", giving 2 *
// 10 + 5 = 25 and so -25; "3" has no point, takes "0" as its decimal and gives 30.
std::optional<std::int16_t> parseTenths(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view decimal = point == std::string_view::npos ? "0" : text.substr(point + 1);
    const auto digits = [](std::string_view part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    // Both parts need at least one digit, so "", "-", ".5" and "3." are refused, and "1.2.3" fails
    // because its decimal part would be "2.3". Three whole digits and one decimal give at most
    // 9999, which fits the 16-bit result.
    if (!digits(whole) || whole.size() > 3 || !digits(decimal) || decimal.size() != 1) return std::nullopt;
    int value = 0;
    for (const char c : whole) value = value * 10 + (c - '0');
    value = value * 10 + (decimal[0] - '0');
    return std::int16_t(negative ? -value : value);
}

namespace {

// Walks the records by index until get reports that there are no more. The comparison is exact,
// capitals included, and the first match wins. Returning 0 for no match works only because 0 is
// not used as a record's id.
template <class Record, class Get>
std::uint32_t idNamed(DataOps& data, std::string_view name, Get get) {
    Record record;
    for (std::uint32_t i = 0; (data.*get)(i, record); ++i)
        if (textOf(record.name) == name) return record.id;
    return 0;
}

// Passes the id through unchanged, so a caller still has to check for 0; the message shows the
// name as typed and not its converted form.
std::uint32_t existing(std::uint32_t id, std::string_view what, std::string_view typed) {
    if (id == 0) fail("there is no " + std::string(what) + " named \"" + std::string(typed) + "\"");
    return id;
}

bool storeDivision(DataOps& data, const std::string& name, std::uint16_t rank = 0) {
    DivisionRecord division = newDivisionRecord(name);
    division.rank = rank;
    if (data.saveDivision(division) >= 0) return true;
    fail("the division could not be added");
    return false;
}

} // namespace

std::optional<LeaguePoints> parsePoints(std::string_view text, std::string_view option) {
    const std::vector<std::string_view> parts = commaSeparated(text);
    LeaguePoints points{};
    bool ok = parts.size() == points.size();
    for (std::size_t i = 0; ok && i < points.size(); ++i) {
        const std::optional<std::int16_t> value = parseTenths(parts[i]);
        ok = value.has_value();
        if (ok) points[i] = *value;
    }
    if (ok) return points;
    const bool pools = option == kPoolsOption.name;
    fail(std::string(option) + " takes five numbers W,D00,D11,DXX,L (" +
         (pools ? "a home win, a 0-0, 1-1 and X-X draw, an away win" : "a win, a 0-0, 1-1 and X-X draw, a loss") +
         "), each from -999.9 to 999.9 with at most one decimal, such as " + (pools ? "1,2,3,3,1.5" : "3,1,1,1,0"));
    return std::nullopt;
}

bool parsePointsOptions(const Arguments& arguments, PointsOptions& points) {
    for (auto [option, parsed] : {std::pair{kPointsOption.name, &points.team}, std::pair{kPoolsOption.name, &points.pools}})
        if (arguments.has(option) && !(*parsed = parsePoints(arguments.value(option), option))) return false;
    return true;
}

std::string pointsText(const LeaguePoints& points) {
    std::string text;
    for (const std::int16_t value : points) text += (text.empty() ? "" : ",") + numberText(value, 1, false);
    return text;
}

std::uint32_t leagueNamed(DataOps& data, std::string_view name) {
    // The seasons of a competition are leagues of one name: the current one, else the newest.
    LeagueRecord league;
    std::uint32_t newest = 0;
    for (std::uint32_t i = 0; data.getLeague(i, league); ++i) {
        const std::uint32_t id = league.id; // a packed field: copied, never bound to a reference
        if (textOf(league.name) != name) continue;
        if (id == data.currentLeague()) return id;
        newest = std::max(newest, id);
    }
    return newest;
}

std::uint32_t divisionNamed(DataOps& data, std::string_view name) {
    return idNamed<DivisionRecord>(data, name, &DataOps::getDivision);
}

std::uint32_t teamNamed(DataOps& data, std::string_view name) {
    return data.findTeamByName(name, true);
}

std::uint32_t existingLeague(DataOps& data, std::string_view typed) {
    return existing(leagueNamed(data, cp1252(typed)), "league", typed);
}

std::uint32_t existingDivision(DataOps& data, std::string_view typed) {
    return existing(divisionNamed(data, cp1252(typed)), "division", typed);
}

std::uint32_t existingTeam(DataOps& data, std::string_view typed) {
    return existing(teamNamed(data, cp1252(typed)), "team", typed);
}

bool addLeague(DataOps& data, std::string_view typedName, const PointsOptions& points,
               const std::vector<std::string>& typedDivisions) {
    const std::optional<std::string> name = recordName(typedName, "the league name");
    if (!name) return false;
    if (leagueNamed(data, *name) != 0) {
        fail("there is a league named \"" + std::string(typedName) + "\" already");
        return false;
    }
    std::vector<std::string> divisions;
    for (const std::string& typed : typedDivisions) {
        const std::optional<std::string> division = recordName(typed, "the division name");
        if (!division) return false;
        if (std::find(divisions.begin(), divisions.end(), *division) != divisions.end()) {
            fail("the division \"" + typed + "\" is named twice");
            return false;
        }
        divisions.push_back(*division);
    }
    LeagueRecord league = newLeagueRecord(*name);
    if (points.team) std::copy(points.team->begin(), points.team->end(), league.teamPoints);
    if (points.pools)
        std::copy(points.pools->begin(), points.pools->end(), league.poolsPoints);
    else
        std::copy(std::begin(kUsualPoolsPoints), std::end(kUsualPoolsPoints), league.poolsPoints);
    if (data.saveLeague(league) < 0 || !data.selectLeague(league.id)) {
        fail("the league could not be added");
        return false;
    }
    // Falling ranks a whole point apart: 2.0 and 1.0 for two divisions.
    for (std::size_t i = 0; i < divisions.size(); ++i)
        if (!storeDivision(data, divisions[i], std::uint16_t(std::min<std::size_t>(kMaxDivisionRank, (divisions.size() - i) * 10))))
            return false;
    return true;
}

bool addDivision(DataOps& data, std::string_view typedName) {
    const std::optional<std::string> name = recordName(typedName, "the division name");
    if (!name) return false;
    if (divisionNamed(data, *name) != 0) {
        fail("there is a division named \"" + std::string(typedName) + "\" in the league already");
        return false;
    }
    return storeDivision(data, *name);
}

} // namespace goalvane::cli
