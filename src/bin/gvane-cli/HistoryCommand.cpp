// gvane-cli history DATA.STK ACTION [NAME] [VALUE]: the seasons of the current league's
// competition (the leagues of its name): the seasons, the champions, a team's history, two
// teams' head-to-head and the all-time table. Nothing is saved.

#include <charconv>
#include <limits>

#include "Actions.h"
#include "CliSupport.h"
#include "Command.h"
#include "LeagueEditing.h"
#include "history/HistoryReports.h"
#include "league/DataOps.h"

namespace goalvane::cli {
namespace {

constexpr Option kCsvOption{"--csv", "", "CSV instead of aligned columns"};
constexpr Option kDivisionOption{"--division", "NAME", "all-time: the table of that division only"};
constexpr Option kFromOption{"--from", "SEASON", "all-time: the first season counted (its number or label)"};
constexpr Option kToOption{"--to", "SEASON", "all-time: the last season counted (its number or label)"};
constexpr Option kHistoryPointsOption{"--points", "W,D00,D11,DXX,L",
                                      "all-time: count every season with these points (default: each "
                                      "season's own)"};

constexpr Option kOptions[] = {kLeagueOption, kCsvOption,           kDivisionOption, kFromOption,
                               kToOption,     kHistoryPointsOption, kDosOption};

int show(const HistoryTable& table, const Arguments& arguments) {
    writeOut(arguments.has(kCsvOption.name) ? table.csv() : table.text(), arguments);
    return 0;
}

// The key of the team typed, when it played in a season of the competition.
std::optional<std::string> teamKey(const SeasonHistory& history, std::string_view typed) {
    const std::string key = history.keys.key(cp1252(typed));
    for (const Season& season : history.seasons)
        if (const std::ptrdiff_t team = season.teamOf(key); team >= 0) return key;
    fail("no season of \"" + utf8(history.competition) + "\" has a team named \"" + std::string(typed) +
         "\"");
    return std::nullopt;
}

// A season by its number in the list of seasons (1 the oldest) or by its label.
std::optional<std::size_t> seasonIndex(const SeasonHistory& history, const std::string& typed) {
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), number);
    if (error == std::errc() && end == typed.data() + typed.size() && number >= 1 &&
        number <= history.seasons.size())
        return number - 1;
    for (std::size_t s = 0; s < history.seasons.size(); ++s)
        if (history.seasons[s].label == typed) return s;
    fail("there is no season \"" + typed + "\"; history seasons lists them");
    return std::nullopt;
}

int seasons(DataOps& data, const Arguments& arguments, bool&) {
    return show(seasonsReport(readSeasons(data)), arguments);
}

int championsList(DataOps& data, const Arguments& arguments, bool&) {
    return show(championsReport(readSeasons(data)), arguments);
}

int team(DataOps& data, const Arguments& arguments, bool&) {
    const SeasonHistory history = readSeasons(data);
    const std::optional<std::string> key = teamKey(history, arguments.operand(2));
    return key ? show(teamHistoryReport(history, *key), arguments) : 1;
}

int meetings(DataOps& data, const Arguments& arguments, bool&) {
    const SeasonHistory history = readSeasons(data);
    const std::optional<std::string> home = teamKey(history, arguments.operand(2));
    if (!home) return 1;
    const std::optional<std::string> away = teamKey(history, arguments.operand(3));
    if (!away) return 1;
    if (*home == *away) return fail("a head-to-head takes two different teams");
    return show(
        headToHeadReport(history, headToHead(history, *home, *away), std::numeric_limits<std::size_t>::max()),
        arguments);
}

int allTime(DataOps& data, const Arguments& arguments, bool&) {
    const SeasonHistory history = readSeasons(data);
    if (history.seasons.empty()) return fail("there is no league");
    AllTimeChoice choice;
    choice.to = history.seasons.size() - 1;
    if (arguments.has(kFromOption.name)) {
        const std::optional<std::size_t> from = seasonIndex(history, arguments.value(kFromOption.name));
        if (!from) return 1;
        choice.from = *from;
    }
    if (arguments.has(kToOption.name)) {
        const std::optional<std::size_t> to = seasonIndex(history, arguments.value(kToOption.name));
        if (!to) return 1;
        choice.to = *to;
    }
    if (choice.from > choice.to) return fail("--from names a season after the one --to names");
    if (arguments.has(kDivisionOption.name)) {
        choice.division = cp1252(arguments.value(kDivisionOption.name));
        bool known = false;
        for (const Season& season : history.seasons)
            for (const SeasonDivision& division : season.divisions)
                known = known || division.name == choice.division;
        if (!known)
            return fail("no season has a division named \"" + arguments.value(kDivisionOption.name) + "\"");
    }
    if (arguments.has(kHistoryPointsOption.name)) {
        const std::optional<LeaguePoints> points =
            parsePoints(arguments.value(kHistoryPointsOption.name), kHistoryPointsOption.name);
        if (!points) return 1;
        choice.points = PointsSystem{};
        std::copy(points->begin(), points->end(), choice.points->begin());
    }
    return show(allTimeReport(history, choice), arguments);
}

constexpr Action kActions[] = {
    {"seasons", "", "list the seasons, oldest first, with their numbers and labels", false, seasons},
    {"champions", "", "each finished season's division winners, promoted and relegated teams", false,
     championsList},
    {"team", "NAME",
     "a team's seasons: division, position, played, points, goal difference and its "
     "record against the teams it faces now",
     false, team},
    {"head-to-head", "HOME AWAY", "every meeting of two teams in every season", false, meetings},
    {"all-time", "", "the all-time table (--division, --from, --to, --points)", false, allTime},
};

const CommandSpec& spec() {
    static const std::string description = actionsDescription(
        "Reads the seasons of the current league (or --league): every league of its name, in the "
        "order of their first match day, as league new-season makes them. A team is the same team "
        "in two seasons when its name matches, or a team-name replacement joins the two names. "
        "Nothing is saved.",
        kActions);
    static const CommandSpec spec{"history", kActionOperands,
                                  "seasons, champions, a team's history, head-to-head, all-time table",
                                  description, kOptions};
    return spec;
}

int run(const Arguments& arguments) {
    return runAction(kActions, arguments);
}

} // namespace

extern const Command historyCommand{spec(), run};

} // namespace goalvane::cli
