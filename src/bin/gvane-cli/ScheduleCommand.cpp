// gvane-cli schedule DATA.STK --division NAME --start YYYYMMDD

#include "CliSupport.h"
#include "Command.h"
#include "app/MessageText.h"
#include "app/Progress.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "schedule/Scheduler.h"
#include "schedule/SchedulerDatabase.h"
#include "store/DateClass.h"

#include <charconv>
#include <cstdint>
#include <cstdio>

namespace goalvane::cli {
namespace {

constexpr Option kOptions[] = {
    kLeagueOption,
    {"--division", "NAME", "the division to schedule (required)"},
    {"--start", "YYYYMMDD", "the date of the first week (required)"},
    {"--every", "DAYS", "days from one week to the next, 1..365 (default 7)"},
    {"--optimise", "N", "home/away run optimisation iterations, 0..1000000 (default 100)"},
    {"--seed", "N", "seed of the optimisation's random choices (default: from the clock)"},
    {"--commit", "", "commit the schedule as fixtures in the current round, and save"},
    {"--pattern", "FILE", "the schedule pattern file (default: the SCHEDULE.SCH that comes with gvane-cli)"},
};

constexpr CommandSpec kSpec{
    "schedule", "DATA.STK", "schedule a division's double round robin",
    "Builds the double round robin of a division of the current league from the schedule pattern "
    "file, optimises its home and away runs, gives week w the date START + (w - 1) x DAYS and prints "
    "one line per match (week, date, home team, away team) and the longest home and away runs. "
    "With --commit every match becomes a fixture in the current round, replacing any fixture of "
    "either team in that round on that date (results included), and the database is saved; "
    "otherwise nothing is saved. Matches against \"---\", the stand-in of an odd count, are shown "
    "but never committed.",
    kOptions};

// A whole number from low to high; nothing when the text is anything else.
std::optional<std::uint64_t> number(const std::string& text, std::uint64_t low, std::uint64_t high) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || value < low ||
        value > high)
        return std::nullopt;
    return value;
}

bool selectDivisionByName(DataOps& data, const std::string& name) {
    DivisionRecord division;
    for (std::uint32_t i = 0; data.getDivision(i, division); ++i)
        if (textOf(division.name) == name) return data.selectDivision(division.id);
    return false;
}

std::string dateText(PackedDate date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", DateClass::year(date), DateClass::month(date),
                  DateClass::day(date));
    return text;
}

int run(const Arguments& arguments) {
    const std::string& path = arguments.operand(0);
    if (!arguments.has("--division")) return fail("--division NAME is required");
    const std::optional<PackedDate> start = parseDate(arguments.value("--start"));
    if (!start) return fail("--start YYYYMMDD is required, a real date");
    const auto every = arguments.has("--every") ? number(arguments.value("--every"), 1, 365) : 7;
    if (!every) return fail("--every takes a number of days 1..365");
    const auto iterations =
        arguments.has("--optimise") ? number(arguments.value("--optimise"), 0, 1000000) : 100;
    if (!iterations) return fail("--optimise takes a number 0..1000000");
    const auto seed = arguments.has("--seed") ? number(arguments.value("--seed"), 0, UINT32_MAX)
                                              : std::optional<std::uint64_t>(scheduleTickSeed());
    if (!seed) return fail("--seed takes a number 0..4294967295");
    const std::string patternPath =
        arguments.has("--pattern") ? arguments.value("--pattern") : programDataFile(kSchedulePatternFileName);
    const std::optional<SchedulePattern> pattern = readSchedulePattern(patternPath);
    if (!pattern)
        return fail("cannot use the schedule pattern file " + patternPath +
                    ": it is missing or is not a 37800-byte pattern file");

    DataOps data;
    if (!loadDataFile(data, path) || !selectLeagueOption(data, arguments)) return 1;
    const std::uint32_t previousDivision = data.currentDivision();
    const std::string divisionName = arguments.value("--division");
    if (!selectDivisionByName(data, divisionName))
        return fail("there is no division named \"" + divisionName + "\" in the current league");

    Scheduler scheduler;
    scheduler.setTeams(divisionEntrants(data));
    scheduler.loadPattern(*pattern);
    if (scheduler.weekCount() == 0) return fail(messageText(2004));
    NoProgress quiet;
    scheduler.optimise(int(*iterations), std::uint32_t(*seed), quiet);
    ErrorPrompter prompter;
    for (const WeekClash& clash : scheduler.checkWeeks())
        prompter.ask(2006, StyleExclamationOk, scheduler.teams()[std::size_t(clash.team)].name,
                     std::to_string(clash.week));
    for (int week = 1; week <= scheduler.weekCount(); ++week)
        scheduler.setWeekDate(week, DateClass::addDays(*start, (week - 1) * int(*every)),
                              data.currentRound());

    std::string listing;
    char line[128];
    for (const ScheduledMatch& match : scheduler.matches()) {
        std::snprintf(line, sizeof line, "%2d %s %-24s %s\n", match.week,
                      dateText(scheduler.weekDate(match.week)).c_str(),
                      scheduler.teams()[std::size_t(match.home)].name.c_str(),
                      scheduler.teams()[std::size_t(match.away)].name.c_str());
        listing += line;
    }
    const LongestRuns& runs = scheduler.runs();
    std::snprintf(line, sizeof line, "longest home run: %d weeks (weeks %d to %d)\n",
                  runs.homeEnd - runs.homeStart, runs.homeStart + 1, runs.homeEnd);
    listing += line;
    std::snprintf(line, sizeof line, "longest away run: %d weeks (weeks %d to %d)\n",
                  runs.awayEnd - runs.awayStart, runs.awayStart + 1, runs.awayEnd);
    listing += line;

    if (arguments.has("--commit")) {
        if (!commitSchedule(data, scheduler))
            return fail("the schedule could not be committed whole; nothing was saved");
        if (previousDivision != 0) data.selectDivision(previousDivision);
        if (!saveDataFile(data, path)) return 1;
    }
    writeOut(listing);
    return 0;
}

} // namespace

extern const Command scheduleCommand{kSpec, run};

} // namespace goalvane::cli
