#pragma once

// How gvane-cli schedules a division's season, for the schedule command and for the printed
// schedules, so that both work on the same schedule: the options and the season they make.

#include <optional>

#include "Arguments.h"
#include "schedule/Scheduler.h"

namespace goalvane {
class DataOps;
}

namespace goalvane::cli {

inline constexpr Option kDivisionOption{"--division", "NAME", "the division to schedule (required)"};
inline constexpr Option kStartOption{"--start", "YYYYMMDD", "the date of the first week (required)"};
inline constexpr Option kEveryOption{"--every", "DAYS", "days from one week to the next, 1..365 (default 7)"};
inline constexpr Option kOptimiseOption{"--optimise", "N",
                                        "home/away run optimisation iterations, 0..1000000 (default 100)"};
inline constexpr Option kSeedOption{"--seed", "N",
                                    "seed of the optimisation's random choices (default: from the clock)"};
inline constexpr Option kPatternOption{"--pattern", "FILE",
                                       "the schedule pattern file (default: the SCHEDULE.SCH that comes with gvane-cli)"};

// The season of the division --division of the current league: the pattern file read, the
// division made current, its teams scheduled (with "---" for an odd count), optimised --optimise
// times from --seed, the weeks that have more than one match of a team reported, and week w
// dated --start + (w - 1) x --every days in the current round. Nothing, after saying why on
// standard error, when an option is wrong, the pattern file unusable, the division missing or
// its season has fewer than four teams.
std::optional<Scheduler> scheduleSeason(DataOps& data, const Arguments& arguments);

} // namespace goalvane::cli
