// Databases of 1, 10 and 100 real-shaped leagues (two divisions of 20 and 24 teams, a full season
// of 932 fixtures on about 163 match days each): load, save, the recalculation of every league,
// and an import of 30000 lines over the season's dates with the recalculation after it. Each runs
// at the three sizes, so a cost that grows faster than the file shows as a ratio.

#include "RealLeagues.h"
#include "support/SilentPrompter.h"

#include "base/Progress.h"
#include "exchange/ImportFlow.h"
#include "league/DataOps.h"
#include "league/Statistics.h"
#include "reports/DivisionTablesText.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace goalvane {
namespace {

constexpr int kImportLines = 30000;

// A temporary folder with the data files of every size, made as they are first asked for.
class Files {
public:
    const std::string& dataFile(int leagues) {
        auto it = files_.find(leagues);
        if (it == files_.end()) {
            DataOps db;
            bench::addRealLeagues(db, leagues);
            const std::string path = dir_.file("leagues" + std::to_string(leagues) + ".stk");
            db.save(path, true);
            it = files_.emplace(leagues, path).first;
        }
        return it->second;
    }
    const std::string& exchangeFile() {
        if (exchange_.empty()) {
            exchange_ = dir_.file("season.lgx");
            test::writeFile(exchange_, bench::realExchangeText(kImportLines));
        }
        return exchange_;
    }
    std::string scratch(const char* name) const { return dir_.file(name); }

private:
    test::TempDir dir_;
    std::map<int, std::string> files_;
    std::string exchange_;
};

Files& files() {
    static Files instance;
    return instance;
}

std::unique_ptr<DataOps> loaded(int leagues, benchmark::State& state) {
    auto db = std::make_unique<DataOps>();
    if (!db->load(files().dataFile(leagues))) state.SkipWithError("load failed");
    return db;
}

void setLabel(benchmark::State& state, int leagues) {
    state.SetLabel(std::to_string(leagues) + (leagues == 1 ? " league, " : " leagues, ") +
                   std::to_string(std::filesystem::file_size(files().dataFile(leagues)) / 1000) + " kB");
}

void BM_RealLoad(benchmark::State& state) {
    const int leagues = static_cast<int>(state.range(0));
    const std::string& path = files().dataFile(leagues);
    for (auto _ : state) {
        auto db = std::make_unique<DataOps>();
        if (!db->load(path)) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(db->leagueCount());
        // Freeing the database is no part of loading it.
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
    setLabel(state, leagues);
}
BENCHMARK(BM_RealLoad)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// The full save: temporary file, fsync, rename over the target.
void BM_RealSave(benchmark::State& state) {
    const int leagues = static_cast<int>(state.range(0));
    const auto db = loaded(leagues, state);
    const std::string path = files().scratch("saved.stk");
    for (auto _ : state)
        if (!db->save(path, true)) state.SkipWithError("save failed");
    std::remove(path.c_str());
    setLabel(state, leagues);
}
BENCHMARK(BM_RealSave)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RealRecalculateEveryLeague(benchmark::State& state) {
    const int leagues = static_cast<int>(state.range(0));
    const auto db = loaded(leagues, state);
    for (auto _ : state) recalculateEveryLeague(*db);
    setLabel(state, leagues);
}
BENCHMARK(BM_RealRecalculateEveryLeague)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// The division tables text of every league, as gvane-cli tables writes it for one.
void BM_RealTablesEveryLeague(benchmark::State& state) {
    const int leagues = static_cast<int>(state.range(0));
    const auto db = loaded(leagues, state);
    std::vector<std::uint32_t> ids;
    LeagueRecord league;
    for (std::uint32_t i = 0; db->getLeague(i, league); ++i) ids.push_back(+league.id);
    for (auto _ : state)
        for (const std::uint32_t id : ids)
            if (db->selectLeague(id)) benchmark::DoNotOptimize(divisionTablesText(*db, 1, 999));
    setLabel(state, leagues);
}
BENCHMARK(BM_RealTablesEveryLeague)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// 30000 lines into the first (current) league, then its recalculation.
void BM_RealImportAndRecalculate(benchmark::State& state) {
    const int leagues = static_cast<int>(state.range(0));
    ImportParameters parameters;
    parameters.flags = ImportAllDates;
    parameters.fileName = files().exchangeFile();
    ImportOptions options;
    options.errorFile = files().scratch("IMPORT.ERR");
    NoProgress progress;
    test::SilentPrompter prompter;
    for (auto _ : state) {
        state.PauseTiming();
        auto db = loaded(leagues, state);
        state.ResumeTiming();
        const ImportSummary summary = importFile(*db, parameters, options, progress, prompter, nullptr);
        recalculate(*db, kResetWindowDate, kResetWindowDate, progress);
        state.PauseTiming();
        if (summary.added + summary.updated != kImportLines) state.SkipWithError("lines were rejected");
        db.reset();
        state.ResumeTiming();
    }
    setLabel(state, leagues);
}
BENCHMARK(BM_RealImportAndRecalculate)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace goalvane
