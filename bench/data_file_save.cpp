// The program's save of a real-shaped data file: the save itself, and what the writer lock and
// the check of the file's identity add to it.
#include "base/FileIdentity.h"
#include "base/SettingsFile.h"
#include "base/WriterLock.h"
#include "league/DataFilePolicy.h"
#include "league/DataOps.h"
#include "RealLeagues.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unistd.h>

using namespace goalvane;

namespace {

std::string benchFile(const char* what) {
    return "/tmp/gv-bench-" + std::string(what) + "-" + std::to_string(::getpid());
}

// Four leagues of a season each (about 3,700 fixtures), saved once, then saved again after one
// change each time: with DataOps::save alone, and through the policy (lock, identity, save).
void BM_SaveChanged(benchmark::State& state) {
    const bool throughPolicy = state.range(0) != 0;
    SettingsFile settings(benchFile("settings") + ".ini");
    const std::string file = benchFile("save") + ".stk";
    settings.writeString("Files", "LastDataFile", file);
    DataOps db(&settings);
    bench::addRealLeagues(db, 4);
    DataFilePolicy policy(db);
    db.save({}, true);
    policy.load();
    for (auto _ : state) {
        db.markDirty();
        const bool saved = throughPolicy ? policy.saveModified() == DataFilePolicy::Outcome::Done : db.save();
        if (!saved) state.SkipWithError("the save failed");
    }
    state.SetLabel(throughPolicy ? "lock, identity check and save" : "save alone");
    std::remove(file.c_str());
    std::remove(settings.path().c_str());
}
BENCHMARK(BM_SaveChanged)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the policy adds to each save: the lock taken and let go (the lock file made and removed),
// the identity of the file read.
void BM_LockAndIdentityCheck(benchmark::State& state) {
    const std::string file = benchFile("check") + ".stk";
    std::FILE* f = std::fopen(file.c_str(), "wb");
    std::fputs("data", f);
    std::fclose(f);
    const FileIdentity known = FileIdentity::of(file);
    for (auto _ : state) {
        WriterLock lock;
        if (lock.lock(file) != WriterLock::Result::Held) state.SkipWithError("no lock");
        benchmark::DoNotOptimize(FileIdentity::of(file) == known);
    }
    std::remove(file.c_str());
}
BENCHMARK(BM_LockAndIdentityCheck)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
