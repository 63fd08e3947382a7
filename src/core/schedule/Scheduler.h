#pragma once

// The fixture scheduler: a division's double round robin taken from the schedule pattern file, its
// home/away sequence improved by a random search, and a date per week.

#include "schedule/SchedulePattern.h"
#include "store/PackedDate.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace goalvane {

class Progress;

inline constexpr int kScheduleMaxTeams = kSchedulePatternMaxTeams;
inline constexpr int kScheduleMinTeams = kSchedulePatternMinTeams;
inline constexpr int kScheduleMaxWeeks = 2 * kScheduleMaxTeams - 2;
// The stand-in opponent that makes an odd count even; its matches are never committed.
inline constexpr const char* kScheduleDummyName = "---";

// A team as it enters the team table.
struct ScheduleEntrant {
    std::uint32_t id = 0;
    std::string name; // cp1252
};

struct ScheduleTeam {
    std::uint32_t id = 0; // 0 for the dummy
    std::string name;
    // Entry j: the week in which this team is at home to opponent index j; 0 = none.
    std::array<std::uint16_t, kScheduleMaxTeams> homeWeeks{};
    // 'H' or 'A' for weeks 1..2n-2, week w at [w - 1].
    std::string pattern;
};

// The longest home and away runs over all teams: start is the 0-based index of the run's first
// week, end is start plus its length (counted up to 20).
struct LongestRuns {
    int homeStart = 0;
    int homeEnd = 0;
    int awayStart = 0;
    int awayEnd = 0;
    int summedLength() const { return (homeEnd - homeStart) + (awayEnd - awayStart); }
};

// A team (by table index) with more than one match in a week.
struct WeekClash {
    int team = 0;
    int week = 0;
};

// Home and away by team index.
struct ScheduledMatch {
    int week = 0;
    int home = 0;
    int away = 0;
};

// The low 16 bits of the millisecond tick count: the optimisation's seed unless one is given.
std::uint32_t scheduleTickSeed();

class Scheduler {
public:
    // Builds the team table from a division's teams (in their stored order): the teams and, for
    // an odd count, the dummy, in name order. Only the first 30 records take part. Clears the
    // schedule, the week dates and rounds and the dirty flag.
    void setTeams(const std::vector<ScheduleEntrant>& entrants);

    // Every record of the table, those beyond the first 30 included.
    const std::vector<ScheduleTeam>& teams() const { return teams_; }
    // n: the number of teams that take part; a schedule exists only from 4 up.
    int teamCount() const;
    // 2n - 2 when a schedule exists, else 0.
    int weekCount() const;

    // Takes the first meetings from the pattern for n teams, then places the return matches and
    // finds the runs. Week dates and rounds are kept.
    void loadPattern(const SchedulePattern& pattern);

    // The week in which home index `home` is at home to `away`; 0 when none or out of range.
    int homeWeek(int home, int away) const;
    // Every match, by week, then home index, then away index.
    std::vector<ScheduledMatch> matches() const;
    const LongestRuns& runs() const { return runs_; }

    // Swaps whole first-leg weeks at random `iterations` times, keeping a swap unless it makes the
    // summed longest runs longer. Does nothing without a schedule.
    void optimise(int iterations, std::uint32_t seed, Progress& progress);

    // Every team and week with more than one match, by team, then week.
    std::vector<WeekClash> checkWeeks() const;

    // Week dates (0 = none) and the round chosen with each, weeks 1..58; others read 0.
    PackedDate weekDate(int week) const;
    int weekRound(int week) const;
    // Sets the dirty flag; false, and nothing set, for a week outside 1..58, a round outside
    // 0..7 or a date after kLastFixtureDate.
    bool setWeekDate(int week, PackedDate date, int round);
    // A week date was set since the flag was last cleared.
    bool dirty() const { return dirty_; }
    void clearDirty() { dirty_ = false; }

private:
    void findRuns();
    void placeReturnMatches();
    void buildPatterns();
    void swapWeeks(int first, int second);
    bool validWeek(int week) const { return week >= 1 && week <= weekCount(); }

    std::vector<ScheduleTeam> teams_;
    LongestRuns runs_;
    std::array<PackedDate, kScheduleMaxWeeks + 2> weekDates_{};
    std::array<std::uint8_t, kScheduleMaxWeeks + 2> weekRounds_{};
    bool dirty_ = false;
};

} // namespace goalvane
