#include "SeasonOptions.h"

#include <charconv>
#include <cstdint>

#include "CliSupport.h"
#include "LeagueEditing.h"
#include "base/MessageText.h"
#include "base/Progress.h"
#include "league/DataOps.h"
#include "schedule/SchedulerDatabase.h"
#include "store/DateClass.h"

namespace goalvane::cli {
namespace {

// A whole number from low to high; nothing when the text is anything else.
std::optional<std::uint64_t> number(const std::string& text, std::uint64_t low, std::uint64_t high) {
    // The whole text must be digits. from_chars stops at the first other character, so "7d" fails
    // the end test, and for an unsigned type it accepts neither a sign nor leading spaces. A
    // number too large for 64 bits comes back as an error.
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || value < low ||
        value > high)
        return std::nullopt;
    return value;
}

bool selectDivisionByName(DataOps& data, const std::string& typed) {
    const std::uint32_t division = divisionNamed(data, cp1252(typed));
    // The id 0 stands for no such division and is caught before selectDivision is called.
    return division != 0 && data.selectDivision(division);
}

} // namespace

std::optional<Scheduler> scheduleSeason(DataOps& data, const Arguments& arguments) {
    const auto refuse = [](const std::string& message) -> std::optional<Scheduler> {
        fail(message);
        return std::nullopt;
    };
    if (!arguments.has("--division")) return refuse("--division NAME is required");
    const std::optional<PackedDate> start = parseDate(arguments.value("--start"));
    if (!start) return refuse("--start YYYYMMDD is required, a real date");
    const auto every = arguments.has("--every") ? number(arguments.value("--every"), 1, 365) : 7;
    if (!every) return refuse("--every takes a number of days 1..365");
    const auto iterations =
        arguments.has("--optimise") ? number(arguments.value("--optimise"), 0, 1000000) : 100;
    if (!iterations) return refuse("--optimise takes a number 0..1000000");
    const auto seed = arguments.has("--seed") ? number(arguments.value("--seed"), 0, UINT32_MAX)
                                              : std::optional<std::uint64_t>(scheduleTickSeed());
    if (!seed) return refuse("--seed takes a number 0..4294967295");
    const std::string patternPath =
        arguments.has("--pattern") ? arguments.value("--pattern") : programDataFile(kSchedulePatternFileName);
    const std::optional<SchedulePattern> pattern = readSchedulePattern(patternPath);
    if (!pattern)
        return refuse("cannot use the schedule pattern file " + patternPath +
                      ": it is missing or is not a 37800-byte pattern file");
    const std::string divisionName = arguments.value("--division");
    if (!selectDivisionByName(data, divisionName))
        return refuse("there is no division named \"" + divisionName + "\" in the current league");

    Scheduler scheduler;
    scheduler.setTeams(divisionEntrants(data));
    scheduler.loadPattern(*pattern);
    if (scheduler.weekCount() == 0) return refuse(messageText(2004));
    NoProgress quiet;
    scheduler.optimise(int(*iterations), std::uint32_t(*seed), quiet);
    ErrorPrompter prompter;
    for (const WeekClash& clash : scheduler.checkWeeks())
        prompter.ask(2006, StyleExclamationOk, scheduler.teams()[std::size_t(clash.team)].name,
                     std::to_string(clash.week));
    for (int week = 1; week <= scheduler.weekCount(); ++week) {
        const PackedDate date = DateClass::addDays(*start, (week - 1) * int(*every));
        if (!scheduler.setWeekDate(week, date, data.currentRound()))
            return refuse("--start " + arguments.value("--start") + ": week " + std::to_string(week) + " of " +
                          std::to_string(scheduler.weekCount()) +
                          " would fall after 31 Dec 9999, the last date a fixture can have");
    }
    return scheduler;
}

} // namespace goalvane::cli
