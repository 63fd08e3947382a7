// Printed reports to PDF through the engine and the Qt paint device: the Summary of a 24-team
// division with its whole season played (552 fixtures), and one page of the Division Report.
//   bench_print_pdf (runs offscreen unless QT_QPA_PLATFORM says otherwise)

#include "../league_builders.h"
#include "support/SilentPrompter.h"

#include "base/Progress.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "league/Orderings.h"
#include "league/Statistics.h"
#include "reports/DivisionReportPrint.h"
#include "reports/SummaryPrint.h"
#include "paint/PdfOutput.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace goalvane {
namespace {

constexpr int kTeams = 24;

using test::SilentPrompter;

// One league of one division of 24 teams with a whole double round robin played (46 match days,
// 552 fixtures), recalculated.
void buildSeason(DataOps& db) {
    LeagueRecord league{};
    setText(league.name, "Bench League");
    const std::int16_t points[5] = {30, 10, 10, 10, 0};
    std::memcpy(league.teamPoints, points, sizeof points);
    db.saveLeague(league);
    db.selectLeague(league.id);
    DivisionRecord division{};
    setText(division.name, "Premier Division");
    const std::uint8_t criteria[] = {Criterion::TotalBase + 1, Criterion::TotalBase + 13,
                                     Criterion::TeamName};
    std::memcpy(division.criteria, criteria, sizeof criteria);
    db.saveDivision(division);
    bench::addPlayedDoubleRoundRobin(db, division.id, kTeams, "Wanderers Town ");
    NoProgress progress;
    recalculate(db, kResetWindowDate, kResetWindowDate, progress);
}

struct Setup {
    QTemporaryDir dir;
    DataOps db{nullptr};
    Setup() { buildSeason(db); }
    std::string file(const char* name) const { return dir.path().toStdString() + "/" + name; }
};

Setup& setup() {
    static Setup instance;
    return instance;
}

// The report's first page to the PDF file at path.
void printFirstPageToPdf(benchmark::State& state, PrintReport report, const std::string& path) {
    report.firstPage = 1;
    report.lastPage = 1;
    SilentPrompter prompter;
    for (auto _ : state)
        if (!printReportToPdf(path, report, prompter)) state.SkipWithError("the PDF was not written");
    state.counters["PDF bytes"] = double(std::filesystem::file_size(path));
}

void BM_SummaryOf24TeamsToPdf(benchmark::State& state) {
    Setup& s = setup();
    printFirstPageToPdf(state, summaryPrint(s.db), s.file("summary.pdf"));
}
BENCHMARK(BM_SummaryOf24TeamsToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DivisionReportPageToPdf(benchmark::State& state) {
    Setup& s = setup();
    printFirstPageToPdf(state, divisionReportPrint(s.db), s.file("division.pdf"));
}
BENCHMARK(BM_DivisionReportPageToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

// The cross table alone: the walk over the season's fixtures.
void BM_SummaryCrossTableOf552Fixtures(benchmark::State& state) {
    Setup& s = setup();
    DivisionRecord division;
    s.db.getDivision(0, division);
    for (auto _ : state) benchmark::DoNotOptimize(summaryCrossTable(s.db, division));
}
BENCHMARK(BM_SummaryCrossTableOf552Fixtures)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace goalvane
