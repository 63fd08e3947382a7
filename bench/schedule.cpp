// Scheduler: 100 optimisation iterations for a division of 30 teams.
#include "app/Progress.h"
#include "schedule/Scheduler.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace goalvane;

namespace {

// A pattern file holding a round robin by the circle method for every even count, the first
// meetings in the odd weeks.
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

void BM_Optimise100For30Teams(benchmark::State& state) {
    const SchedulePattern pattern = circlePattern();
    std::vector<ScheduleEntrant> teams;
    for (int i = 0; i < 30; ++i) teams.push_back({std::uint32_t(i + 1), "Team " + std::to_string(100 + i)});
    Scheduler scheduler;
    scheduler.setTeams(teams);
    NoProgress quiet;
    std::uint32_t seed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scheduler.loadPattern(pattern);
        state.ResumeTiming();
        scheduler.optimise(100, ++seed, quiet);
        benchmark::DoNotOptimize(scheduler.runs());
    }
}
BENCHMARK(BM_Optimise100For30Teams)->Unit(benchmark::kMillisecond);

} // namespace
