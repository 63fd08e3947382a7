// The print engine's own cost per call over its device: the same texts and lines drawn through
// PrtDlg and straight on the device (a recorder that keeps nothing), so the difference is the
// engine's grid mapping, range check, font cache and progress.

#include "support/SilentPrompter.h"

#include "print/PrtDlg.h"
#include "support/RecordingDevice.h"

#include <benchmark/benchmark.h>

namespace goalvane {
namespace {

using test::SilentPrompter;
using test::RecordingDevice;

constexpr int kCallsPerRound = 1000;

// The engine in a document on a recorder that keeps nothing.
struct EngineOnRecorder {
    RecordingDevice device;
    SilentPrompter prompter;
    PrtDlg engine{prompter, nullptr};

    EngineOnRecorder() {
        device.setKeeping(false);
        engine.choosePrinter({.chosen = true, .device = &device, .deviceName = "bench"});
        engine.beginDocument("Bench");
    }
};

void BM_EngineText(benchmark::State& state) {
    EngineOnRecorder printing;
    PrtDlg& engine = printing.engine;
    for (auto _ : state)
        for (int i = 0; i < kCallsPerRound; ++i)
            engine.text("Fernhill Wanderers", 338 + i % 12 * 60, 85 + i % 50 * 16, 8, TextAlign::Right,
                        i % 7 == 0);
    state.SetItemsProcessed(state.iterations() * kCallsPerRound);
}
BENCHMARK(BM_EngineText);

void BM_DeviceText(benchmark::State& state) {
    RecordingDevice device;
    device.setKeeping(false);
    for (auto _ : state)
        for (int i = 0; i < kCallsPerRound; ++i) {
            if (i % 7 == 0 || i % 7 == 1) device.setFont({67, i % 7 == 0, 0, "Arial"});
            device.text("Fernhill Wanderers", 1000 + (338 + i % 12 * 60) * 18, 5000 + (85 + i % 50 * 16) * 33,
                        TextAlign::Right);
        }
    state.SetItemsProcessed(state.iterations() * kCallsPerRound);
}
BENCHMARK(BM_DeviceText);

void BM_EngineLine(benchmark::State& state) {
    EngineOnRecorder printing;
    PrtDlg& engine = printing.engine;
    for (auto _ : state)
        for (int i = 0; i < kCallsPerRound; ++i) engine.line(0, i % 900, 1000, i % 900, 1);
    state.SetItemsProcessed(state.iterations() * kCallsPerRound);
}
BENCHMARK(BM_EngineLine);

void BM_DeviceLine(benchmark::State& state) {
    RecordingDevice device;
    device.setKeeping(false);
    for (auto _ : state)
        for (int i = 0; i < kCallsPerRound; ++i)
            device.line(1000, 5000 + i % 900 * 33, 19000, 5000 + i % 900 * 33, 1);
    state.SetItemsProcessed(state.iterations() * kCallsPerRound);
}
BENCHMARK(BM_DeviceLine);

} // namespace
} // namespace goalvane
