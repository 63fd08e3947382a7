// Import of football-data CSV season files (a league of 20 teams, a double round robin of 380
// matches on 38 weekly dates) into a new division, with the recalculation that follows: one
// season, and a set of ten seasons, one file each.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "SeasonCsv.h"
#include "support/SilentPrompter.h"

#include "base/Progress.h"
#include "exchange/ImportFlow.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "support/TempDir.h"
#include "league/Orderings.h"
#include "league/Statistics.h"
#include "store/DateClass.h"

namespace goalvane {
namespace {

constexpr int kMatchesPerSeason = bench::kSeasonTeams * (bench::kSeasonTeams - 1);

using test::SilentPrompter;

// An empty league with one division; returns the division's id.
std::uint32_t buildLeague(DataOps& db) {
    LeagueRecord league{};
    setText(league.name, "League");
    league.teamPoints[PointsWin] = 30;
    league.teamPoints[PointsDraw00] = league.teamPoints[PointsDraw11] = league.teamPoints[PointsDrawXX] = 10;
    db.saveLeague(league);
    db.selectLeague(league.id);
    DivisionRecord division{};
    setText(division.name, "Premier");
    const char criteria[] = {char(Criterion::TotalBase + 1), char(Criterion::TotalBase + 13),
                             char(Criterion::TeamName), 0};
    setText(division.criteria, criteria);
    db.saveDivision(division);
    return division.id;
}

const std::vector<std::string>& seasonFiles() {
    static const test::TempDir folder;
    static const std::vector<std::string> files = [] {
        std::vector<std::string> out;
        for (int season = 0; season < 10; ++season) {
            out.push_back(folder.file("E0-" + std::to_string(season) + ".csv"));
            test::writeFile(out.back(), bench::seasonCsv(season));
        }
        return out;
    }();
    return files;
}

// Imports the files one by one, each followed by the recalculation, as the program does.
int importSeasons(DataOps& db, std::uint32_t division, std::size_t count) {
    ImportOptions options;
    options.errorFile = seasonFiles().front() + ".err";
    options.newTeamDivision = division;
    NoProgress progress;
    SilentPrompter prompter;
    int added = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const ImportParameters parameters{0, 0, ImportAllDates, seasonFiles()[i]};
        added += importFile(db, parameters, options, progress, prompter, nullptr).added;
        recalculate(db, kResetWindowDate, kResetWindowDate, progress);
    }
    return added;
}

void importBench(benchmark::State& state, std::size_t seasons) {
    // Called for its effect: the files are written here, before the timed loop, and not within the
    // first import.
    seasonFiles();
    for (auto _ : state) {
        state.PauseTiming();
        auto db = std::make_unique<DataOps>();
        const std::uint32_t division = buildLeague(*db);
        state.ResumeTiming();
        const int added = importSeasons(*db, division, seasons);
        state.PauseTiming();
        // One season must add 380 matches and ten 3800; a lower count would mean that the time
        // covers less work than reported.
        if (added != int(seasons) * kMatchesPerSeason) state.SkipWithError("not every match was added");
        // The league is destroyed while the timer is stopped, so freeing its memory does not count
        // as import time.
        db.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(seasons) * kMatchesPerSeason);
}

void BM_ImportCsvSeasonAndRecalculate(benchmark::State& state) {
    importBench(state, 1);
}
BENCHMARK(BM_ImportCsvSeasonAndRecalculate)->Unit(benchmark::kMillisecond);

void BM_ImportTenCsvSeasonsAndRecalculate(benchmark::State& state) {
    importBench(state, 10);
}
BENCHMARK(BM_ImportTenCsvSeasonsAndRecalculate)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace goalvane
