// Reading of openfootball JSON season files of 6, 20 and 60 MB (generated: matches of twenty
// teams, one after another, as the season files write them). The time per megabyte should stay
// the same as the file grows; the counter "peakMB" is the process's largest resident size so far.

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <string>

#include "exchange/ResultsFile.h"

namespace goalvane {
namespace {

std::string seasonJson(std::size_t megabytes) {
    static const char* const teams[] = {"Beşiktaş JK", "Fenerbahçe SK", "Galatasaray SK", "Trabzonspor",
                                        "İstanbul Başakşehir", "Kasımpaşa SK", "Sivasspor", "Konyaspor",
                                        "Alanyaspor", "Antalyaspor"};
    std::string json = "{\n  \"name\": \"Süper Lig\",\n  \"matches\": [\n";
    std::uint32_t seed = 7;
    for (std::size_t n = 0; json.size() < megabytes << 20; ++n) {
        seed = seed * 1103515245u + 12345u;
        const int home = int(n % 10), away = int((n / 10 + 1 + n) % 10);
        char match[400];
        std::snprintf(match, sizeof match,
                      "%s    {\n      \"round\": \"Matchday %zu\",\n      \"date\": \"2023-%02zu-%02zu\",\n"
                      "      \"time\": \"19:00\",\n      \"team1\": \"%s\",\n      \"team2\": \"%s\",\n"
                      "      \"score\": {\n        \"ht\": [%u, %u],\n        \"ft\": [%u, %u]\n      }\n    }",
                      n == 0 ? "" : ",\n", n / 9 + 1, n % 12 + 1, n % 28 + 1, teams[home], teams[away == home ? (home + 1) % 10 : away],
                      (seed >> 16) % 3, (seed >> 18) % 2, (seed >> 16) % 5, (seed >> 20) % 4);
        json += match;
    }
    json += "\n  ]\n}\n";
    return json;
}

void readSeasonFile(benchmark::State& state) {
    const std::string json = seasonJson(std::size_t(state.range(0)));
    std::size_t matches = 0;
    for (auto _ : state) {
        const ResultsFile file = readOpenFootballJson(json);
        matches = file.matches.size();
        benchmark::DoNotOptimize(file.matches.data());
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(json.size()));
    state.counters["matches"] = double(matches);
    state.counters["peakMB"] = double(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(readSeasonFile)->Arg(6)->Arg(20)->Arg(60)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace goalvane
