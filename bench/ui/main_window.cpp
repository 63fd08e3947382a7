// The main window with a ten-league data file, and with files of 1, 10 and 100 real-shaped leagues:
// from start-up to the first painted window, and one activation refresh with the save of the data
// file that ends it.
//   bench_main_window (runs offscreen unless QT_QPA_PLATFORM says otherwise)

#include "../league_builders.h"
#include "RealLeagues.h"
#include "support/paint_wait.h"

#include "base/Progress.h"
#include "base/SettingsFile.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "league/Orderings.h"
#include "league/Statistics.h"
#include "ui/main/Edition.h"
#include "ui/main/MainDlg.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace goalvane {
namespace {

constexpr int kLeagues = 10;
constexpr int kDivisions = 4;
constexpr int kTeams = 20;

// Ten leagues of four divisions of twenty teams, each division a whole double round robin
// (38 match days, 380 fixtures), recalculated.
void buildTenLeagues(DataOps& db) {
    const std::uint8_t criteria[] = {Criterion::TotalBase + 1, Criterion::TotalBase + 13,
                                     Criterion::TeamName};
    for (int l = 0; l < kLeagues; ++l) {
        LeagueRecord league{};
        setText(league.name, "League " + std::to_string(l + 1));
        const std::int16_t points[5] = {30, 10, 10, 10, 0};
        std::memcpy(league.teamPoints, points, sizeof points);
        db.saveLeague(league);
        db.selectLeague(league.id);
        for (int d = 0; d < kDivisions; ++d) {
            DivisionRecord division{};
            setText(division.name, "Division " + std::to_string(d + 1));
            division.rank = static_cast<std::uint16_t>(1000 - d);
            division.places = 3 << 8 | 3;
            std::memcpy(division.criteria, criteria, sizeof criteria);
            db.saveDivision(division);
            bench::addPlayedDoubleRoundRobin(db, division.id, kTeams, "Team " + std::to_string(d + 1) + "-");
        }
        NoProgress progress;
        recalculate(db, kResetWindowDate, kResetWindowDate, progress);
    }
}

// A folder with the settings file and a data file, made once.
struct Setup {
    QTemporaryDir dir;
    std::string dataFile = dir.path().toStdString() + "/soccer.stk";
    SettingsFile settings{dir.path().toStdString() + "/gvane32.ini"};

    template <class Build> explicit Setup(Build build) {
        settings.writeString("User", "FirstStartUp", "0");
        settings.writeString("Files", "LastDataFile", dataFile);
        settings.writeString("Files", "HomeDir", dir.path().toStdString() + "/");
        DataOps db(nullptr);
        build(db);
        db.save(dataFile, true);
    }
};

Setup& setup() {
    static Setup instance(buildTenLeagues);
    return instance;
}

Setup& realSetup(int leagues) {
    static std::map<int, std::unique_ptr<Setup>> setups;
    auto& slot = setups[leagues];
    if (!slot) slot = std::make_unique<Setup>([leagues](DataOps& db) { bench::addRealLeagues(db, leagues); });
    return *slot;
}

void startUpToFirstPaint(benchmark::State& state, Setup& s) {
    for (auto _ : state) {
        auto db = std::make_unique<DataOps>(&s.settings);
        auto window = std::make_unique<MainDlg>(*db, s.settings, kEdition32);
        bench::PaintWait paint(window.get());
        window->start();
        window->show();
        paint.wait();
        state.PauseTiming();
        window.reset();
        db.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void activationRefreshWithSave(benchmark::State& state, Setup& s) {
    DataOps db(&s.settings);
    MainDlg window(db, s.settings, kEdition32);
    window.start();
    window.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        window.refresh(); // the current league is selected again, so the data file is written
        QCoreApplication::processEvents();
    }
    state.counters["data file bytes"] = double(std::filesystem::file_size(s.dataFile));
}

void BM_StartUpToFirstPaint(benchmark::State& state) {
    startUpToFirstPaint(state, setup());
}
BENCHMARK(BM_StartUpToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ActivationRefreshWithSave(benchmark::State& state) {
    activationRefreshWithSave(state, setup());
}
BENCHMARK(BM_ActivationRefreshWithSave)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same with 1, 10 and 100 real-shaped leagues.
void BM_RealStartUpToFirstPaint(benchmark::State& state) {
    startUpToFirstPaint(state, realSetup(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_RealStartUpToFirstPaint)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RealActivationRefreshWithSave(benchmark::State& state) {
    activationRefreshWithSave(state, realSetup(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_RealActivationRefreshWithSave)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace goalvane
