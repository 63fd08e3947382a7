// Scheduler: 100 optimisation iterations for a division of 30 teams.
#include "circle_pattern.h"

#include "base/Progress.h"
#include "schedule/Scheduler.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace goalvane;

namespace {

using bench::circlePattern;

void BM_Optimise100For30Teams(benchmark::State& state) {
    const SchedulePattern pattern = circlePattern();
    std::vector<ScheduleEntrant> teams;
    // The ids run from 1 to 30, and the names from "Team 100" to "Team 129" all have the same
    // length.
    for (int i = 0; i < 30; ++i) teams.push_back({std::uint32_t(i + 1), "Team " + std::to_string(100 + i)});
    Scheduler scheduler;
    scheduler.setTeams(teams);
    NoProgress quiet;
    std::uint32_t seed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each pass starts again from the same pattern, untimed, and differs only in its seed: 1,
        // 2, 3 and so on.
        scheduler.loadPattern(pattern);
        state.ResumeTiming();
        scheduler.optimise(100, ++seed, quiet);
        benchmark::DoNotOptimize(scheduler.runs());
    }
}
BENCHMARK(BM_Optimise100For30Teams)->Unit(benchmark::kMillisecond);

} // namespace
