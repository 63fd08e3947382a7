// gvane-cli info DATA.STK

#include <vector>

#include "CliSupport.h"
#include "Command.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "store/DateClass.h"

namespace goalvane::cli {
namespace {

constexpr Option kOptions[] = {kLeagueOption};

constexpr CommandSpec kSpec{
    "info", "DATA.STK", "describe a database",
    "Shows the data file's version and, for every league, its divisions with their team "
    "counts, its match days and fixtures and its statistics window. Saves nothing.",
    kOptions};

// A date of 0 stands for a window edge that was never set, so it must not reach longText as if it
// were a day.
std::string windowDate(PackedDate date) {
    return date == 0 ? std::string("not set") : DateClass::longText(date);
}

int run(const Arguments& arguments) {
    DataOps data;
    if (!loadDataFile(data, arguments.operand(0)) || !selectLeagueOption(data, arguments)) return 1;
    std::string out = "Version: " + std::to_string(data.settings().table.version) + "\n";

    // The loop below changes the current league, so the one to be marked "(current)" is remembered
    // first. It is not selected again afterwards, which is harmless because nothing is saved.
    const std::uint32_t current = data.currentLeague();
    std::vector<std::uint32_t> leagues;
    LeagueRecord league;
    // The ids are gathered before the second loop, so this walk is finished when that loop starts
    // to switch leagues.
    for (std::uint32_t i = 0; data.getLeague(i, league); ++i)
        leagues.push_back(+league.id); // a copy: the field is packed
    out += "Leagues: " + std::to_string(leagues.size()) + "\n";
    for (const std::uint32_t id : leagues) {
        // The match days, fixtures and divisions read below belong to the selected league.
        // findLeague also refills the record, which still holds the last league of the walk above.
        // A league that fails either call gets no section, though it is counted in the total.
        if (!data.selectLeague(id) || data.findLeague(id, &league) < 0) continue;
        out += "\nLeague: " + std::string(textOf(league.name)) + (id == current ? " (current)" : "") + "\n";
        out += "  Statistics window: " + windowDate(league.windowStart) + " to " + windowDate(league.windowEnd) + "\n";
        std::vector<PackedDate> days;
        MatchDayRecord day;
        // The unary plus makes a plain value of the date, since push_back takes a reference and a
        // reference cannot be bound to a field of a packed record.
        for (std::uint32_t i = 0; data.getMatchDay(i, day); ++i) days.push_back(+day.date);
        std::uint32_t fixtures = 0;
        for (const PackedDate date : days) fixtures += data.fixtureCount(date);
        out += "  Match days: " + std::to_string(days.size()) + "\n  Fixtures: " + std::to_string(fixtures) + "\n";
        DivisionRecord division;
        // Each division record names the stack that holds its teams, and the team count is taken
        // from that stack.
        for (std::uint32_t i = 0; data.getDivision(i, division); ++i)
            out += "  Division: " + std::string(textOf(division.name)) + ", " +
                   std::to_string(data.teamCount(division.teamsStack)) + " teams\n";
    }
    writeOut(out, arguments);
    return 0;
}

} // namespace

extern const Command infoCommand{kSpec, run};

} // namespace goalvane::cli
