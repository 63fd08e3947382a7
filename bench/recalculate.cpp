// The statistics recalculation of a full season (and of the season with a fixture dated 31
// December 9999), and saving and loading a database of ten such leagues. A league: four divisions of 20, 24, 24 and 24 teams, each a double round robin
// (2036 fixtures on 46 weekly dates), every fixture played.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "league_builders.h"

#include "base/Progress.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "league/Orderings.h"
#include "league/Statistics.h"
#include "store/DateClass.h"
#include "support/TempDir.h"

namespace goalvane {
namespace {

constexpr int kDivisionSizes[] = {20, 24, 24, 24};
constexpr PackedDate kFirstSaturday = packDate(2023, 8, 5);

// Deterministic scores 0..4.
int nextGoals(std::uint32_t& seed) {
    // The caller's seed moves on with each call and unsigned arithmetic wraps by definition, so a
    // given start always yields the same scores. The upper bits are used because the low bits of
    // such a generator repeat in short cycles.
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % 5);
}

void addDivision(DataOps& db, int index, int teams, std::uint32_t& seed) {
    DivisionRecord division{};
    setText(division.name, "Division " + std::to_string(index + 1));
    division.rank = static_cast<std::uint16_t>(1000 - index);
    const std::uint8_t criteria[] = {Criterion::TotalBase + 1, Criterion::TotalBase + 13,
                                     Criterion::TotalBase + 11, Criterion::TeamName};
    std::copy(std::begin(criteria), std::end(criteria), division.criteria);
    db.saveDivision(division);
    // The id is known only once saveDivision has filled it in, so this line and the teams'
    // divisionId below must follow the save.
    db.selectDivision(division.id);

    std::vector<std::uint32_t> ids;
    for (int i = 0; i < teams; ++i) {
        TeamRecord team{};
        setText(team.name, "Team " + std::to_string(index + 1) + "-" + std::to_string(i + 1));
        team.divisionId = division.id;
        db.saveTeam(team);
        ids.push_back(team.id);
    }

    // Circle method: team 0 stays, the others rotate; the second half swaps home and away.
    const int rounds = teams - 1;
    for (int half = 0; half < 2; ++half) {
        for (int r = 0; r < rounds; ++r) {
            // All divisions start on the same Saturday and play weekly, so the largest sets the
            // number of dates: with 24 teams the last round is 23 + 22 = 45 weeks on, 15 June
            // 2024.
            const PackedDate date = DateClass::addDays(kFirstSaturday, 7 * (half * rounds + r));
            for (int i = 0; i < teams / 2; ++i) {
                // With 20 teams, round 0 pairs 0-19, 1-18 and so on to 9-10; round 1 pairs 0-1,
                // 2-19, 3-18. Slot 0 is handled apart, which also keeps r + i - 1 from going
                // negative.
                const int a = i == 0 ? 0 : 1 + (r + i - 1) % rounds;
                const int b = 1 + (r + teams - 2 - i) % rounds;
                FixtureRecord f{};
                f.sequence = kSequenceLast;
                // In the first half a is at home in even rounds and b in odd ones; the second half
                // reverses this, so each pair meets once on each ground.
                f.homeTeam = ids[(half == 0) == (r % 2 == 0) ? a : b];
                f.awayTeam = ids[(half == 0) == (r % 2 == 0) ? b : a];
                f.homeGoals = static_cast<std::int16_t>(nextGoals(seed));
                f.awayGoals = static_cast<std::int16_t>(nextGoals(seed));
                f.status = kStatusPlayed;
                f.flags = FixtureOnCoupon;
                db.saveFixture(date, f);
            }
        }
    }
}

void addLeague(DataOps& db, int index) {
    bench::addPointsLeague(db, "League " + std::to_string(index + 1));
    // One seed runs on through all four divisions, and its start differs by league.
    std::uint32_t seed = 17u + static_cast<std::uint32_t>(index);
    for (int d = 0; d < 4; ++d) addDivision(db, d, kDivisionSizes[d], seed);
    NoProgress progress;
    recalculate(db, kResetWindowDate, kResetWindowDate, progress);
}

// Built on first use, outside the timed loops, and shared: settings that BM_Recalculate writes
// stay in the database for a benchmark that runs after it.
DataOps& oneLeague() {
    static DataOps* db = [] {
        auto* d = new DataOps;
        addLeague(*d, 0);
        return d;
    }();
    return *db;
}

// Recalculates db with its window ends set as window gives them, with weekly positions when the
// benchmark's argument is 1.
void recalculateLeague(benchmark::State& state, DataOps& db, PackedDate window) {
    const bool weekly = state.range(0) != 0;
    const std::uint32_t options = weekly ? WeeklyPositions | CombineRounds : CombineRounds;
    db.setSetting32(SettingOptions, static_cast<std::int32_t>(options));
    db.setSetting16(SettingRecalcWeekday, 5); // Saturday
    NoProgress progress;
    for (auto _ : state) recalculate(db, window, window, progress);
    state.SetLabel(weekly ? "weekly positions" : "positions at the end");
}

void BM_Recalculate(benchmark::State& state) {
    recalculateLeague(state, oneLeague(), kKeepWindowDate);
}
BENCHMARK(BM_Recalculate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same season with one more fixture, dated 31 December 9999: the statistics window runs to
// the end of the calendar, and the walk must not take it day by day (or week by week).
DataOps& leagueWithTheLastDay() {
    static DataOps* db = [] {
        auto* d = new DataOps;
        addLeague(*d, 0);
        TeamRecord home, away;
        d->getTeam(0, home);
        d->getTeam(1, away);
        FixtureRecord f{};
        f.sequence = kSequenceLast;
        f.homeTeam = home.id;
        f.awayTeam = away.id;
        d->saveFixture(packDate(9999, 12, 31), f);
        return d;
    }();
    return *db;
}

void BM_RecalculateToTheLastDay(benchmark::State& state) {
    recalculateLeague(state, leagueWithTheLastDay(), kResetWindowDate);
}
BENCHMARK(BM_RecalculateToTheLastDay)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One re-sort of the league's 92 teams: the weekly recalculation runs one per week.
void BM_ResortTeams(benchmark::State& state) {
    DataOps& db = oneLeague();
    NoProgress progress;
    for (auto _ : state) db.resortTeams(&progress);
}
BENCHMARK(BM_ResortTeams)->Unit(benchmark::kMicrosecond);

void BM_SaveAndLoadTenLeagues(benchmark::State& state) {
    static DataOps* db = [] {
        auto* d = new DataOps;
        for (int i = 0; i < 10; ++i) addLeague(*d, i);
        return d;
    }();
    const test::TempDir dir;
    if (dir.path().empty()) return state.SkipWithError("no temporary folder");
    const std::string file = dir.file("soccer.stk");
    for (auto _ : state) {
        if (!db->save(file, true)) state.SkipWithError("save failed");
        DataOps loaded;
        if (!loaded.load(file)) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(loaded.leagueCount());
    }
}
BENCHMARK(BM_SaveAndLoadTenLeagues)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace goalvane
