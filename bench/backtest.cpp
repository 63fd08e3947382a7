// The back-test of a season of 38 coupons of 10 matches by the four shipped presets, and of five
// seasons of five divisions with odds: the last season tested, its ratings carried over from the
// four before and its probabilities fitted on their coupons.

#include "league_builders.h"

#include "predict/Backtest.h"
#include "predict/FactorPresets.h"

#include <benchmark/benchmark.h>

namespace goalvane {
namespace {

void BM_BacktestSeason(benchmark::State& state) {
    DataOps db;
    bench::addCouponSeason(db);
    NoProgress progress;
    const PoolsPoints points = {15, 20, 30, 30, 15};
    BacktestResult r;
    for (auto _ : state) {
        r = backtest(db, firstMatchDay(db), lastMatchDay(db), points, 8, progress);
        benchmark::DoNotOptimize(r);
    }
    state.counters["coupons"] = static_cast<double>(r.coupons.size());
    state.counters["matches"] = r.totals[kAlwaysHome].matches;
}
BENCHMARK(BM_BacktestSeason)->Unit(benchmark::kMillisecond);

constexpr int kSeasons = 5;
constexpr int kDivisions = 5;
constexpr int kTeams = 20;

PackedDate seasonStart(int season) {
    return packDate(2011 + season, 8, 13);
}

// Five divisions of 20 teams, each playing a double round robin a season for five seasons, one
// coupon a week of every division's matches, each with odds; the statistics window is the last
// season. The scores and odds follow the teams' fixed strengths, with a little of each week.
void addFiveSeasonsWithOdds(DataOps& db) {
    bench::addPointsLeague(db, "Five Seasons");
    std::vector<std::vector<std::uint32_t>> teams(kDivisions);
    for (int d = 0; d < kDivisions; ++d) {
        DivisionRecord division{};
        setText(division.name, "Division " + std::to_string(d + 1));
        db.saveDivision(division);
        for (int t = 0; t < kTeams; ++t) {
            TeamRecord team{};
            setText(team.name, "D" + std::to_string(d + 1) + " Team " + std::to_string(t + 1));
            team.divisionId = division.id;
            db.saveTeam(team);
            teams[d].push_back(team.id);
        }
    }
    for (int season = 0; season < kSeasons; ++season)
        for (int round = 0; round < 2 * (kTeams - 1); ++round) {
            const PackedDate date = DateClass::addDays(seasonStart(season), 7 * round);
            const auto at = [round](int i) { return i == 0 ? 0 : 1 + (i - 1 + round) % (kTeams - 1); };
            for (int d = 0; d < kDivisions; ++d)
                for (int k = 0; k < kTeams / 2; ++k) {
                    const bool swap = round >= kTeams - 1;
                    const int home = swap ? at(kTeams - 1 - k) : at(k), away = swap ? at(k) : at(kTeams - 1 - k);
                    FixtureRecord f{};
                    f.sequence = kSequenceLast;
                    f.homeTeam = teams[d][home];
                    f.awayTeam = teams[d][away];
                    const int week = (round * 7 + k * 3 + season) % 5;
                    f.homeGoals = static_cast<std::int16_t>((kTeams - home + week) % 4);
                    f.awayGoals = static_cast<std::int16_t>((kTeams - away + 2 * week) % 3);
                    f.status = kStatusPlayed;
                    f.flags = FixtureOnCoupon;
                    db.saveFixture(date, f);
                    const double edge = 0.02 * (away - home);
                    db.setOdds(OddsKey{db.currentLeague(), date, f.homeTeam, f.awayTeam},
                               MarketOdds{0.45 + edge / 2, 0.27, 0.28 - edge / 2});
                }
        }
    const int presets[kPredictionAlgorithms] = {0, 1, 2, kFactorPresetCount - 1}; // the last needs odds
    for (int a = 0; a < kPredictionAlgorithms; ++a) applyFactorPreset(db, a, factorPresets()[presets[a]]);
    NoProgress quiet;
    recalculate(db, seasonStart(kSeasons - 1), kResetWindowDate, quiet);
}

void BM_BacktestFiveSeasonsOfFiveDivisionsWithOdds(benchmark::State& state) {
    DataOps db;
    addFiveSeasonsWithOdds(db);
    NoProgress progress;
    const PoolsPoints points = {15, 20, 30, 30, 15};
    BacktestResult r;
    for (auto _ : state) {
        r = backtest(db, seasonStart(kSeasons - 1), lastMatchDay(db), points, 8, progress);
        benchmark::DoNotOptimize(r);
    }
    state.counters["coupons"] = static_cast<double>(r.coupons.size());
    state.counters["matches"] = r.totals[kAlwaysHome].matches;
    state.counters["training"] = r.trainingMatches;
    state.counters["odds"] = r.totals[kMarket].matches;
}
BENCHMARK(BM_BacktestFiveSeasonsOfFiveDivisionsWithOdds)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace goalvane
