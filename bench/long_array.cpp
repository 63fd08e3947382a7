// Long arrays: tallies of n distinct keys gathered in random order, in a table ordered by key and
// in one ordered by value 1, then read back in order; and the top-entry loop the prediction's
// draw window runs (take the first entry, lower its value, let it move to its place).

#include "store/LongArray.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace goalvane {
namespace {

std::vector<std::int32_t> randomKeys(std::size_t n) {
    std::mt19937 random(11);
    std::vector<std::int32_t> keys(n);
    for (std::size_t i = 0; i < n; ++i) keys[i] = static_cast<std::int32_t>(i * 7919 % 1000003);
    std::shuffle(keys.begin(), keys.end(), random);
    return keys;
}

void BM_LongArrayAccumulate(benchmark::State& state) {
    const int orderType = static_cast<int>(state.range(0));
    const std::vector<std::int32_t> keys = randomKeys(static_cast<std::size_t>(state.range(1)));
    for (auto _ : state) {
        LongArray tallies;
        const StackId table = tallies.createTable(orderType, orderType == 0);
        for (const std::int32_t key : keys) tallies.accumulate(table, key, key % 97, 1, 0);
        for (const std::int32_t key : keys) tallies.accumulate(table, key, 1, 1, 0); // each key again
        std::int64_t total = 0;
        for (std::uint32_t i = 0; i < tallies.count(table); ++i) total += tallies.keyAt(table, i);
        benchmark::DoNotOptimize(total);
    }
    state.SetLabel(orderType == 0 ? "by key" : "by value 1");
    state.SetComplexityN(state.range(1));
}
BENCHMARK(BM_LongArrayAccumulate)
    ->ArgsProduct({{0, 1}, {100, 1000, 10000}})
    ->Unit(benchmark::kMicrosecond);

void BM_LongArrayTopEntryLoop(benchmark::State& state) {
    const std::vector<std::int32_t> keys = randomKeys(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        LongArray tallies;
        const StackId table = tallies.createTable(1, false);
        for (const std::int32_t key : keys) tallies.accumulate(table, key, key % 1000, 0, 0);
        for (std::size_t step = 0; step < keys.size(); ++step)
            tallies.setValues(table, 0, tallies.valueAt(table, 0, 1) - 1, 0, 0);
        benchmark::DoNotOptimize(tallies.keyAt(table, 0));
    }
}
BENCHMARK(BM_LongArrayTopEntryLoop)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace goalvane
