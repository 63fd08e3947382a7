// Record store: saving and loading a league-sized data file, and inserting into sorted stacks.
#include "store/StackMaster32.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

using namespace goalvane;

namespace {

constexpr std::uint32_t kTeamSize = 466;
constexpr std::uint32_t kFixtureSize = 62;

// Records are plain bytes with no promised alignment, so the keys are copied out rather than read
// through a cast pointer. Comparing instead of subtracting avoids overflow for keys far apart,
// which random 32-bit keys often are.
int byFirstInt(const std::uint8_t* a, const std::uint8_t* b) {
    std::int32_t x, y;
    std::memcpy(&x, a, 4);
    std::memcpy(&y, b, 4);
    return x < y ? -1 : x > y ? 1 : 0;
}

// 40 stacks of 24 teams and 10 stacks of 4000 fixtures: about 2.9 MB.
StackMaster32 leagueStore() {
    StackMaster32 store;
    // The fixed seed gives the same bytes on every run, so timings compare like with like.
    std::mt19937 random(1);
    std::vector<std::uint8_t> record(kTeamSize);
    auto fill = [&] {
        for (auto& b : record) b = static_cast<std::uint8_t>(random());
    };
    for (int s = 0; s < 40; ++s) {
        const StackId id = store.createStack(0, kTeamSize);
        for (int t = 0; t < 24; ++t) fill(), store.insert(id, record.data());
    }
    for (int s = 0; s < 10; ++s) {
        const StackId id = store.createStack(0, kFixtureSize);
        // The buffer keeps its 466 bytes, all refilled each time; a fixture needs only the first
        // 62, the size its stack was created with.
        for (int f = 0; f < 4000; ++f) fill(), store.insert(id, record.data());
    }
    return store;
}

// The process id keeps two runs at the same time apart. BM_Save and BM_Load share this one path,
// so each writes the file before measuring it and removes it at the end.
std::string benchFile() {
    return "/tmp/gv-bench-store-" + std::to_string(::getpid()) + ".stk";
}

std::int64_t fileBytes(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    std::fseek(f, 0, SEEK_END);
    const long size = std::ftell(f);
    std::fclose(f);
    return size;
}

void BM_WriteStream(benchmark::State& state) {
    StackMaster32 store = leagueStore();
    std::int64_t bytes = 0;
    for (auto _ : state) {
        // A new unnamed file for each pass, which the system deletes on close; opening and closing
        // it are part of the time. The position after the write is the size used for the
        // throughput.
        std::FILE* f = std::tmpfile();
        benchmark::DoNotOptimize(store.write(f));
        bytes = std::ftell(f);
        std::fclose(f);
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_WriteStream)->Unit(benchmark::kMillisecond);

// The full save: temporary file, fsync, rename over the target.
void BM_Save(benchmark::State& state) {
    StackMaster32 store = leagueStore();
    const std::string path = benchFile();
    for (auto _ : state) benchmark::DoNotOptimize(store.save(path));
    // The size is read from the file itself, so this must come before the remove.
    state.SetBytesProcessed(state.iterations() * fileBytes(path));
    std::remove(path.c_str());
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

void BM_Load(benchmark::State& state) {
    const std::string path = benchFile();
    leagueStore().save(path);
    StackMaster32 store;
    // From the second pass on, the load goes into a store that the previous pass has already
    // filled.
    for (auto _ : state) benchmark::DoNotOptimize(store.load(path));
    state.SetBytesProcessed(state.iterations() * fileBytes(path));
    std::remove(path.c_str());
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

// n fixtures in random key order into one sorted stack.
void BM_SortedInsert(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    std::mt19937 random(2);
    std::vector<std::int32_t> keys(n);
    for (auto& k : keys) k = static_cast<std::int32_t>(random());
    std::uint8_t record[kFixtureSize] = {};
    for (auto _ : state) {
        StackMaster32 store;
        const StackId id = store.createStack(0, kFixtureSize);
        // The order is set while the stack is empty, so the inserts below arrive at a sorted
        // stack. The keys are drawn beforehand and are the same in each pass; only the first four
        // bytes of the record change.
        store.setOrder(id, byFirstInt, 1);
        for (std::int32_t k : keys) {
            std::memcpy(record, &k, 4);
            store.insert(id, record);
        }
        benchmark::DoNotOptimize(store.recordCount(id));
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_SortedInsert)->Arg(100)->Arg(1000)->Arg(10000);

} // namespace
