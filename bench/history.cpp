// The seasons kept in one data file: 30 seasons of a 20-team division (each a new season of the
// last, the same clubs, a full double round robin), read once; two clubs' head-to-head over all
// of them and the all-time table, each with the reading of the seasons it starts from.
#include <benchmark/benchmark.h>

#include "history/AllTimeTable.h"
#include "history/HeadToHead.h"
#include "history/Seasons.h"
#include "league_builders.h"

namespace goalvane::bench {
namespace {

constexpr int kSeasons = 30;
constexpr int kTeams = 20;

DataOps& thirtySeasons() {
    static DataOps db;
    static const bool built = [] {
        addPointsLeague(db, "Premier");
        DivisionRecord division{};
        setText(division.name, "Division");
        db.saveDivision(division);
        db.selectDivision(division.id);
        for (int t = 0; t < kTeams; ++t) {
            TeamRecord team{};
            setText(team.name, "Club " + std::to_string(t + 1));
            team.divisionId = division.id;
            db.saveTeam(team);
        }
        NoProgress progress;
        for (int season = 0; season < kSeasons; ++season) {
            if (season > 0) db.duplicateLeague(db.currentLeague());
            std::vector<std::uint32_t> ids;
            TeamRecord team;
            for (std::uint32_t i = 0; db.getTeam(i, team); ++i) ids.push_back(team.id);
            playDoubleRoundRobin(db, ids, packDate(1990 + season, 8, 18));
            recalculate(db, kResetWindowDate, kResetWindowDate, progress);
        }
        return true;
    }();
    (void)built;
    return db;
}

void BM_ReadThirtySeasons(benchmark::State& state) {
    DataOps& db = thirtySeasons();
    for (auto _ : state) benchmark::DoNotOptimize(readSeasons(db));
}
BENCHMARK(BM_ReadThirtySeasons)->Unit(benchmark::kMillisecond);

void BM_HeadToHeadOverThirtySeasons(benchmark::State& state) {
    const SeasonHistory history = readSeasons(thirtySeasons());
    for (auto _ : state) benchmark::DoNotOptimize(headToHead(history, "Club 3", "Club 17"));
    state.counters["meetings"] = static_cast<double>(headToHead(history, "Club 3", "Club 17").played);
}
BENCHMARK(BM_HeadToHeadOverThirtySeasons)->Unit(benchmark::kMicrosecond);

void BM_AllTimeTableOfThirtySeasons(benchmark::State& state) {
    const SeasonHistory history = readSeasons(thirtySeasons());
    AllTimeChoice choice;
    choice.to = history.seasons.size() - 1;
    for (auto _ : state) benchmark::DoNotOptimize(allTimeTable(history, choice));
}
BENCHMARK(BM_AllTimeTableOfThirtySeasons)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace goalvane::bench
