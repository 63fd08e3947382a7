// The commit of a scheduled season of 30 teams (58 dated weeks, 870 fixtures) into the database,
// followed by the recalculation the main window runs after it.
#include "circle_pattern.h"
#include "league_builders.h"

#include "base/Progress.h"
#include "league/DataOps.h"
#include "league/Statistics.h"
#include "schedule/Scheduler.h"
#include "schedule/SchedulerDatabase.h"
#include "store/DateClass.h"

#include <benchmark/benchmark.h>

using namespace goalvane;

namespace {

using bench::circlePattern;

void BM_CommitThirtyTeamSeasonWithRecalculation(benchmark::State& state) {
    DataOps db;
    bench::addLeagueOfOneDivision(db, 30);
    Scheduler scheduler;
    scheduler.setTeams(divisionEntrants(db));
    scheduler.loadPattern(circlePattern());
    for (int week = 1; week <= scheduler.weekCount(); ++week)
        scheduler.setWeekDate(week, DateClass::addDays(packDate(2024, 8, 10), 7 * (week - 1)), 0);
    NoProgress quiet;
    for (auto _ : state) {
        commitSchedule(db, scheduler); // from the second time on it replaces the season it stored
        recalculate(db, kResetWindowDate, kResetWindowDate, quiet);
    }
    state.counters["fixtures"] = double(scheduler.matches().size());
}
BENCHMARK(BM_CommitThirtyTeamSeasonWithRecalculation)->Unit(benchmark::kMillisecond);

} // namespace
