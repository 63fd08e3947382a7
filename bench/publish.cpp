// Publishing the web site of a league kept in a file of 100 real-shaped leagues (two divisions of
// 20 and 24 teams, 932 fixtures each): what gvane-cli publish does (load, recalculate the league,
// build and write its 96 files into a fresh folder), a publish over an unchanged site (nothing is
// written), and building the sites of all 100 leagues in memory.

#include "RealLeagues.h"

#include "base/Progress.h"
#include "league/DataOps.h"
#include "league/Statistics.h"
#include "publish/PublishSite.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace goalvane {
namespace {

constexpr int kLeagues = 100;
constexpr std::time_t kMadeAt = 1735128000;

// A temporary folder with the data file, made once.
class Files {
public:
    Files() {
        DataOps db;
        bench::addRealLeagues(db, kLeagues);
        db.save(dataFile(), true);
    }
    std::string dataFile() const { return dir_.file("leagues.stk"); }
    std::string folder(const std::string& name) const { return dir_.file(name); }

private:
    test::TempDir dir_;
};

Files& files() {
    static Files instance;
    return instance;
}

void publishFromFile(const std::string& folder, benchmark::State& state) {
    DataOps db;
    if (!db.load(files().dataFile())) state.SkipWithError("load failed");
    NoProgress progress;
    recalculate(db, kResetWindowDate, kResetWindowDate, progress);
    const SiteWriteResult result = publishSite(db, folder, kMadeAt);
    if (!result.ok) state.SkipWithError(result.error.c_str());
    state.counters["files written"] = static_cast<double>(result.written);
}

void BM_PublishCommandIntoANewFolder(benchmark::State& state) {
    const std::string folder = files().folder("site");
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        state.ResumeTiming();
        publishFromFile(folder, state);
    }
}
BENCHMARK(BM_PublishCommandIntoANewFolder)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PublishCommandOverAnUnchangedSite(benchmark::State& state) {
    const std::string folder = files().folder("same");
    publishFromFile(folder, state);
    for (auto _ : state) publishFromFile(folder, state);
}
BENCHMARK(BM_PublishCommandOverAnUnchangedSite)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BuildTheSiteOfEveryLeague(benchmark::State& state) {
    DataOps db;
    if (!db.load(files().dataFile())) state.SkipWithError("load failed");
    std::vector<std::uint32_t> leagues;
    LeagueRecord league;
    for (std::uint32_t i = 0; db.getLeague(i, league); ++i) leagues.push_back(+league.id);
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const std::uint32_t id : leagues) {
            db.selectLeague(id);
            for (const SiteFile& file : leagueSite(db, kMadeAt)) bytes += file.bytes.size();
        }
        state.counters["MB"] = static_cast<double>(bytes) / 1e6;
    }
}
BENCHMARK(BM_BuildTheSiteOfEveryLeague)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace goalvane
