// Import of a results file whose matches are all between teams the league does not know yet:
// every match adds two teams to the division, so adding teams and fixtures must stay n log n.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "support/SilentPrompter.h"

#include "base/Progress.h"
#include "exchange/ImportFlow.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "league/Orderings.h"
#include "support/TempDir.h"

namespace goalvane {
namespace {

// A league with one division sorted by points and name; returns the division's id.
std::uint32_t buildLeague(DataOps& db) {
    LeagueRecord league{};
    setText(league.name, "League");
    db.saveLeague(league);
    db.selectLeague(league.id);
    DivisionRecord division{};
    setText(division.name, "Open");
    const char criteria[] = {char(Criterion::TotalBase + 1), char(Criterion::TeamName), 0};
    setText(division.criteria, criteria);
    db.saveDivision(division);
    return division.id;
}

// matches rows between 2 * matches new teams, ten a day from 1 August 2024.
std::string newTeamsCsv(int matches) {
    std::string csv = "Div,Date,HomeTeam,AwayTeam,FTHG,FTAG,FTR\r\n";
    for (int m = 0; m < matches; ++m) {
        char row[120];
        const int day = m / 10;
        std::snprintf(row, sizeof row, "X1,%02d/%02d/2024,Home %05d,Away %05d,%d,%d,X\r\n", 1 + day % 28,
                      8 + day / 28 % 5, m, m, m % 4, m % 3);
        csv += row;
    }
    return csv;
}

void BM_ImportNewTeams(benchmark::State& state) {
    const int matches = static_cast<int>(state.range(0)) / 2;
    const test::TempDir dir;
    if (dir.path().empty()) return state.SkipWithError("no temporary folder");
    const std::string file = dir.file("new.csv");
    test::writeFile(file, newTeamsCsv(matches));
    NoProgress progress;
    test::SilentPrompter prompter;
    for (auto _ : state) {
        state.PauseTiming();
        auto db = std::make_unique<DataOps>();
        ImportOptions options;
        options.errorFile = file + ".err";
        options.newTeamDivision = buildLeague(*db);
        state.ResumeTiming();
        const ImportParameters parameters{0, 0, ImportAllDates, file};
        const int added = importFile(*db, parameters, options, progress, prompter, nullptr).added;
        state.PauseTiming();
        if (added != matches) state.SkipWithError("not every match was added");
        db.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ImportNewTeams)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace goalvane
