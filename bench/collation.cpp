// lstrcmpA and collationKey on 120-character team keys, the shape every table re-sort compares.
#include "base/Collation.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The fixed prefix takes 19 characters; resize fills up with spaces to 119, so `last` is character
// 120. A name of over 100 characters would be cut.
std::string teamKey(const char* name, char last) {
    std::string key = std::string("000003E8+3FF4+3FE2+") + name;
    key.resize(119, ' ');
    return key + last;
}

// The keys agree in their first 119 characters, so the deciding difference is the very last one.
void BM_LstrcmpA_DifferNearTheEnd(benchmark::State& state) {
    const std::string a = teamKey("Bor. M\xF6nchengladbach", 'a');
    const std::string b = teamKey("Bor. M\xF6nchengladbach", 'b');
    for (auto _ : state) benchmark::DoNotOptimize(goalvane::lstrcmpA(a.c_str(), b.c_str()));
}
BENCHMARK(BM_LstrcmpA_DifferNearTheEnd);

void BM_LstrcmpA_DifferEarly(benchmark::State& state) {
    const std::string a = teamKey("Arsenal", ' ');
    // Replacing the first eight characters keeps the length at 120 and puts the first difference
    // at the eighth, 7 against 8.
    const std::string b = std::string("000003E7") + a.substr(8);
    for (auto _ : state) benchmark::DoNotOptimize(goalvane::lstrcmpA(a.c_str(), b.c_str()));
}
BENCHMARK(BM_LstrcmpA_DifferEarly);

void BM_CollationKey(benchmark::State& state) {
    const std::string a = teamKey("Bor. M\xF6nchengladbach", 'a');
    for (auto _ : state) benchmark::DoNotOptimize(goalvane::collationKey(a.c_str()));
}
BENCHMARK(BM_CollationKey);

// Both keys are made before the loop, so only the string comparison is timed.
void BM_CollationKeyCompare(benchmark::State& state) {
    const std::string a = goalvane::collationKey(teamKey("Bor. M\xF6nchengladbach", 'a').c_str());
    const std::string b = goalvane::collationKey(teamKey("Bor. M\xF6nchengladbach", 'b').c_str());
    for (auto _ : state) benchmark::DoNotOptimize(a.compare(b));
}
BENCHMARK(BM_CollationKeyCompare);

} // namespace
