// gvane-cli schedule DATA.STK --division NAME --start YYYYMMDD

#include "CliSupport.h"
#include "Command.h"
#include "SeasonOptions.h"
#include "league/DataOps.h"
#include "schedule/SchedulerDatabase.h"
#include "store/DateClass.h"

#include <cstdint>
#include <cstdio>

namespace goalvane::cli {
namespace {

constexpr Option kOptions[] = {
    kLeagueOption,
    kDivisionOption,
    kStartOption,
    kEveryOption,
    kOptimiseOption,
    kSeedOption,
    {"--commit", "", "commit the schedule as fixtures in the current round, and save"},
    kPatternOption,
    kWaitOption,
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

// Month and day are padded with zeros, so 4 January 2025 gives 20250104, the form --start is typed
// in. The text is eight characters and its end mark, well within the buffer.
std::string dateText(PackedDate date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", DateClass::year(date), DateClass::month(date),
                  DateClass::day(date));
    return text;
}

int run(const Arguments& arguments) {
    DataFileChange file(arguments.operand(0));
    DataOps data;
    // The last argument is true only with --commit, the one case in which file.save is called
    // further down.
    if (const int status = file.load(data, arguments, arguments.has("--commit"))) return status;
    if (!selectLeagueOption(data, arguments)) return 1;
    // scheduleSeason makes the scheduled division current, so the earlier choice is noted first
    // and can be put back before saving.
    const std::uint32_t previousDivision = data.currentDivision();
    std::optional<Scheduler> season = scheduleSeason(data, arguments);
    if (!season) return 1;
    const Scheduler& scheduler = *season;

    std::string listing;
    char line[128];
    // A match holds its teams as indexes into scheduler.teams(), not as names, so both names are
    // looked up there for the listing.
    for (const ScheduledMatch& match : scheduler.matches()) {
        std::snprintf(line, sizeof line, "%2d %s %-24s %s\n", match.week,
                      dateText(scheduler.weekDate(match.week)).c_str(),
                      scheduler.teams()[std::size_t(match.home)].name.c_str(),
                      scheduler.teams()[std::size_t(match.away)].name.c_str());
        listing += line;
    }
    const LongestRuns& runs = scheduler.runs();
    // A run is kept as a start counted from 0 and an end just past its last week. With homeStart 3
    // and homeEnd 7 the line says 4 weeks, weeks 4 to 7: the start needs 1 added for display, the
    // end does not.
    std::snprintf(line, sizeof line, "longest home run: %d weeks (weeks %d to %d)\n",
                  runs.homeEnd - runs.homeStart, runs.homeStart + 1, runs.homeEnd);
    listing += line;
    std::snprintf(line, sizeof line, "longest away run: %d weeks (weeks %d to %d)\n",
                  runs.awayEnd - runs.awayStart, runs.awayStart + 1, runs.awayEnd);
    listing += line;

    if (arguments.has("--commit")) {
        // A commit that fails part of the way may have changed data in memory, but returning here
        // skips the save, so none of it reaches the file.
        if (!commitSchedule(data, scheduler))
            return fail("the schedule could not be committed whole; nothing was saved");
        // This has to come before the save, or the file would keep the scheduled division as its
        // current one. A previous value of 0 means there was no division to go back to.
        if (previousDivision != 0) data.selectDivision(previousDivision);
        if (!file.save(data)) return 1;
    }
    // The listing is written last, so with --commit it appears only once the fixtures have been
    // saved.
    writeOut(listing, arguments);
    return 0;
}

} // namespace

extern const Command scheduleCommand{kSpec, run};

} // namespace goalvane::cli
