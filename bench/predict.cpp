// The prediction dialog's work on a full 70-match coupon: calculating the CALC values (which ends
// with a rebuild), rebuilding the coupon view after a click, and the refresh of the points figures.
#include "predict/PredictionState.h"
#include "predict_coupon.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace goalvane;
using namespace goalvane::bench;

void BM_CalculatePredictions(benchmark::State& state) {
    const std::unique_ptr<DataOps> db = fullCoupon();
    PredictionState prediction(*db, kPoints);
    prediction.setDate(kDate);
    for (auto _ : state) prediction.calculatePredictions();
    state.counters["matches"] = static_cast<double>(prediction.view().size());
}
BENCHMARK(BM_CalculatePredictions)->Unit(benchmark::kMicrosecond);

void BM_RebuildCouponView(benchmark::State& state) {
    const std::unique_ptr<DataOps> db = fullCoupon();
    PredictionState prediction(*db, kPoints);
    prediction.setDate(kDate);
    prediction.calculatePredictions();
    for (auto _ : state) prediction.rebuildCouponView();
    state.counters["matches"] = static_cast<double>(prediction.view().size());
}
BENCHMARK(BM_RebuildCouponView)->Unit(benchmark::kMicrosecond);

// The "Pts" row, the perm, window and coupon totals shown after every rebuild.
void BM_PointsFigures(benchmark::State& state) {
    const std::unique_ptr<DataOps> db = fullCoupon();
    PredictionState prediction(*db, kPoints);
    prediction.setDate(kDate);
    prediction.calculatePredictions();
    for (auto _ : state) {
        std::int32_t sum = prediction.permPoints() + prediction.windowPoints() + prediction.couponPoints();
        for (int n = 0; n < 8; ++n) sum += prediction.columnPoints(n);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_PointsFigures)->Unit(benchmark::kMicrosecond);

} // namespace
