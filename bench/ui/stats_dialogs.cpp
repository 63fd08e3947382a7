// The pools coupon statistics and the graphical analysis over a season of 40 weekly 49-match
// coupons: the statistics with the redraw of their list, the graph with its redraw, and a click
// that moves a bound of the draw window with the redraw that follows.
//   bench_stats_dialogs (runs offscreen unless QT_QPA_PLATFORM says otherwise)

#include "base/Progress.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "league/Statistics.h"
#include "store/DateClass.h"
#include "ui/predict/GraphDlg.h"
#include "ui/predict/StatsDlg.h"
#include "ui/widgets/OwnerDrawList.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace goalvane {
namespace {

constexpr int kWeeks = 40;
constexpr int kLines = 49;
constexpr PackedDate kFirstWeek = packDate(2024, 8, 10);
constexpr PoolsPoints kPoints = {10, 20, 30, 30, 15};

PackedDate week(int w) {
    return DateClass::addDays(kFirstWeek, 7 * w);
}

// One league whose 98 teams play the same 49 coupon lines every Saturday, every match played, with
// CALC values spread over -1000..1000.
struct Season {
    DataOps db;

    Season() {
        LeagueRecord league{};
        setText(league.name, "Pools League");
        db.saveLeague(league);
        db.selectLeague(league.id);
        DivisionRecord division{};
        setText(division.name, "Division");
        db.saveDivision(division);
        std::vector<std::uint32_t> teams;
        for (int t = 0; t < 2 * kLines; ++t) {
            TeamRecord team{};
            setText(team.name, "Team " + std::to_string(t + 1));
            team.divisionId = division.id;
            db.saveTeam(team);
            teams.push_back(team.id);
        }
        for (int w = 0; w < kWeeks; ++w)
            for (int line = 0; line < kLines; ++line) {
                FixtureRecord f{};
                f.sequence = kSequenceLast;
                f.homeTeam = teams[std::size_t(2 * line)];
                f.awayTeam = teams[std::size_t(2 * line + 1)];
                f.homeGoals = std::int16_t((line + w) % 4);
                f.awayGoals = std::int16_t((line * 3 + w) % 3);
                f.status = kStatusPlayed;
                f.flags = FixtureOnCoupon;
                for (std::int32_t& calc : f.prediction) calc = (line * 389 + w * 131) % 2000 - 1000;
                db.saveFixture(week(w), f);
            }
        db.setSetting16(SettingPoolsMatchCount, kLines);
        db.setSetting16(SettingCouponStatsFlags, 0x1F);
        db.setSetting16(SettingGraphCurves, 0x1F);
        db.setSetting32(SettingGraphRange, 1000);
        db.setSetting32(SettingDrawLower, 399);
        db.setSetting32(SettingDrawUpper, 599);
        NoProgress quiet;
        recalculate(db, kResetWindowDate, kResetWindowDate, quiet);
    }
};

Season& season() {
    static Season instance;
    return instance;
}

void BM_StatisticsWithRedraw(benchmark::State& state) {
    StatsDlg dialog(season().db, week(kWeeks - 1), kPoints);
    dialog.resize(1000, 700);
    dialog.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        dialog.recompute();
        dialog.lineList()->viewport()->repaint();
    }
    state.counters["coupons"] = dialog.statistics().couponsCounted();
}
BENCHMARK(BM_StatisticsWithRedraw)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GraphWithRedraw(benchmark::State& state) {
    GraphDlg dialog(season().db, week(kWeeks - 1), kPoints);
    dialog.resize(1000, 700);
    dialog.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        dialog.setDateRange(week(0), week(kWeeks - 1));
        dialog.graphWidget()->repaint();
    }
    state.counters["matches"] = dialog.graph().matches();
}
BENCHMARK(BM_GraphWithRedraw)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GraphClickWithRedraw(benchmark::State& state) {
    GraphDlg dialog(season().db, week(kWeeks - 1), kPoints);
    dialog.setDateRange(week(0), week(kWeeks - 1));
    dialog.resize(1000, 700);
    dialog.show();
    QCoreApplication::processEvents();
    const int width = dialog.graphWidget()->width();
    bool right = false;
    for (auto _ : state) {
        dialog.graphClick(right ? width * 4 / 5 : width / 5); // the high bound, then the low one
        dialog.graphWidget()->repaint();
        right = !right;
    }
}
BENCHMARK(BM_GraphClickWithRedraw)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace goalvane
