// The commit of a scheduled season of 30 teams (58 dated weeks, 870 fixtures) into the database,
// followed by the recalculation the main window runs after it.
#include "app/Progress.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "league/Statistics.h"
#include "schedule/Scheduler.h"
#include "schedule/SchedulerDatabase.h"
#include "store/DateClass.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace goalvane;

namespace {

// A round robin by the circle method for every even count, the first meetings in the odd weeks.
SchedulePattern circlePattern() {
    std::string bytes(kSchedulePatternFileSize, '0');
    for (int n = kSchedulePatternMinTeams; n <= kSchedulePatternMaxTeams; n += 2)
        for (int round = 0; round < n - 1; ++round)
            for (int k = 0; k < n / 2; ++k) {
                const int home = k == 0 ? n - 1 : (round + k) % (n - 1);
                const int away = (round + n - 1 - k) % (n - 1);
                const std::size_t offset = std::size_t((n - 4) / 2) * kSchedulePatternBlockSize +
                                           std::size_t(home) * kSchedulePatternRowSize +
                                           std::size_t(away) * 3;
                bytes.replace(offset, 3, std::to_string(1000 + 2 * round + 1).substr(1));
            }
    return *parseSchedulePattern(bytes);
}

void BM_CommitThirtyTeamSeasonWithRecalculation(benchmark::State& state) {
    DataOps db;
    LeagueRecord league{};
    setText(league.name, "League");
    db.saveLeague(league);
    db.selectLeague(league.id);
    DivisionRecord division{};
    setText(division.name, "Division");
    db.saveDivision(division);
    db.selectDivision(division.id);
    for (int t = 0; t < 30; ++t) {
        TeamRecord team{};
        setText(team.name, "Team " + std::to_string(100 + t));
        team.divisionId = division.id;
        db.saveTeam(team);
    }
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
