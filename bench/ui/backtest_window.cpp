// The back-test window opened over a season of 38 coupons of 10 matches: shown, counted, its
// table and chart filled and painted.
//   bench_backtest_window (runs offscreen unless QT_QPA_PLATFORM says otherwise)

#include "../league_builders.h"

#include "ui/predict/BacktestDlg.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace goalvane {
namespace {

void BM_BacktestWindowOpensAndFills(benchmark::State& state) {
    DataOps db;
    bench::addCouponSeason(db);
    std::size_t coupons = 0;
    for (auto _ : state) {
        BacktestDlg dialog(db, PoolsPoints{15, 20, 30, 30, 15}, 8);
        dialog.resize(1000, 700);
        dialog.show();
        dialog.recompute();
        dialog.repaint();
        QCoreApplication::processEvents();
        coupons = dialog.result().coupons.size();
    }
    state.counters["coupons"] = static_cast<double>(coupons);
}
BENCHMARK(BM_BacktestWindowOpensAndFills)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace goalvane
