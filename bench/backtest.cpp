// The back-test of a season of 38 coupons of 10 matches by the four shipped presets.

#include "league_builders.h"

#include "predict/Backtest.h"

#include <benchmark/benchmark.h>

namespace goalvane {
namespace {

void BM_BacktestSeason(benchmark::State& state) {
    DataOps db;
    bench::addCouponSeason(db);
    NoProgress progress;
    const PoolsPoints points = {15, 20, 30, 30, 15};
    BacktestResult r;
    for (auto _ : state) {
        r = backtest(db, firstMatchDay(db), lastMatchDay(db), points, 8, progress);
        benchmark::DoNotOptimize(r);
    }
    state.counters["coupons"] = static_cast<double>(r.coupons.size());
    state.counters["matches"] = r.totals[kAlwaysHome].matches;
}
BENCHMARK(BM_BacktestSeason)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace goalvane
