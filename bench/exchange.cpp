// Import of a 30000-line exchange file (fifteen seasons of a four-division league of 20, 24, 24 and
// 24 teams, each season a double round robin on 46 weekly dates) with the recalculation that
// follows it, and the export of the same fixtures.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/SilentPrompter.h"

#include "base/Progress.h"
#include "exchange/ExportFlow.h"
#include "exchange/ImportFlow.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "league/Orderings.h"
#include "league/Statistics.h"
#include "store/DateClass.h"
#include "support/TempDir.h"

namespace goalvane {
namespace {

constexpr int kDivisionSizes[] = {20, 24, 24, 24};
// A full season gives 380 + 3 * 552 = 2036 lines, so 14 seasons give 28504 and the fifteenth is
// cut short: the last 12 lines are the first week of its fourth division.
constexpr int kLines = 30000;
constexpr PackedDate kFirstSaturday = packDate(2008, 8, 2);

using test::SilentPrompter;

// Numbers start at 1, so (0, 19) gives "Team 1-20". buildLeague and exchangeText both take their
// names from here, which keeps the lines in step with the saved teams. A name must not hold a
// colon, the separator of the lines.
std::string teamName(int division, int team) {
    return "Team " + std::to_string(division + 1) + "-" + std::to_string(team + 1);
}

// The league with its divisions and teams and no fixtures.
void buildLeague(DataOps& db) {
    LeagueRecord league{};
    setText(league.name, "League");
    // Points are held in tenths: 30 is three points for a win, 10 one point for any kind of draw.
    // A loss keeps the zero of the initializer.
    league.teamPoints[PointsWin] = 30;
    league.teamPoints[PointsDraw00] = league.teamPoints[PointsDraw11] = league.teamPoints[PointsDrawXX] = 10;
    db.saveLeague(league);
    // The id is read after saveLeague, since the record starts with a zero id; division.id below
    // follows the same order.
    db.selectLeague(league.id);
    for (int d = 0; d < 4; ++d) {
        DivisionRecord division{};
        setText(division.name, "Division " + std::to_string(d + 1));
        division.rank = static_cast<std::uint16_t>(1000 - d);
        // The closing 0 ends the list as a C string, so no criterion before it may have the value
        // 0.
        const char criteria[] = {char(Criterion::TotalBase + 1), char(Criterion::TotalBase + 13),
                                 char(Criterion::TeamName), 0};
        setText(division.criteria, criteria);
        db.saveDivision(division);
        for (int t = 0; t < kDivisionSizes[d]; ++t) {
            TeamRecord team{};
            setText(team.name, teamName(d, t));
            team.divisionId = division.id;
            db.saveTeam(team);
        }
    }
}

// Season after season of double round robins (circle method), as exchange lines.
std::string exchangeText() {
    std::string text = "FILE(BENCH.STK)\nSEPARATOR=58\n";
    std::uint32_t seed = 17;
    int lines = 0;
    for (int season = 0; lines < kLines; ++season) {
        // 364 days are 52 whole weeks, so each season starts on a Saturday again. The longest one
        // spans 45 weeks from first to last date and ends before the next begins.
        const PackedDate start = DateClass::addDays(kFirstSaturday, 364 * season);
        for (int d = 0; d < 4 && lines < kLines; ++d) {
            const int teams = kDivisionSizes[d];
            const int rounds = teams - 1;
            for (int week = 0; week < 2 * rounds && lines < kLines; ++week) {
                const PackedDate date = DateClass::addDays(start, 7 * week);
                char day[16];
                std::snprintf(day, sizeof day, "%04d.%02d.%02d.00", DateClass::year(date),
                              DateClass::month(date), DateClass::day(date));
                const int r = week % rounds;
                for (int i = 0; i < teams / 2 && lines < kLines; ++i, ++lines) {
                    // Team 0 stays in place while the others rotate by one each week. With 20
                    // teams and r = 0 the pairs are 0-19, 1-18, 2-17 and so on to 9-10, so each
                    // team plays once a week.
                    int home = i == 0 ? 0 : 1 + (r + i - 1) % rounds;
                    int away = 1 + (r + teams - 2 - i) % rounds;
                    // The sides change in the odd rounds of the first half and the even rounds of
                    // the second. The same r therefore gets opposite sides in its two meetings: r
                    // = 0 is unswapped in week 0 and swapped in week rounds.
                    if ((week < rounds) != (r % 2 == 0)) std::swap(home, away);
                    seed = seed * 1103515245u + 12345u;
                    // One number from 0 to 24 gives both scores, each from 0 to 4: the first draw
                    // is 7, a 1-2 result. The fixed seed makes the text the same in each run.
                    const int goals = static_cast<int>((seed >> 16) % 25);
                    text += std::string(day) + ":" + teamName(d, home) + ":" + std::to_string(goals / 5) +
                            ":" + std::to_string(goals % 5) + ":" + teamName(d, away) +
                            ":1:::::" + std::to_string(i + 1) + "\n";
                }
            }
        }
    }
    return text;
}

// The season's exchange file, written once into a temporary folder.
const std::string& exchangeFile() {
    static const test::TempDir folder;
    static const std::string file = [] {
        const std::string path = folder.file("season.lgx");
        test::writeFile(path, exchangeText());
        return path;
    }();
    return file;
}

ImportSummary importInto(DataOps& db, const std::string& path) {
    ImportParameters parameters;
    parameters.flags = ImportAllDates;
    parameters.fileName = path;
    ImportOptions options;
    options.errorFile = path + ".err";
    NoProgress progress;
    SilentPrompter prompter;
    return importFile(db, parameters, options, progress, prompter, nullptr);
}

void BM_ImportAndRecalculate(benchmark::State& state) {
    const std::string& path = exchangeFile();
    NoProgress progress;
    for (auto _ : state) {
        state.PauseTiming();
        auto* db = new DataOps;
        buildLeague(*db);
        state.ResumeTiming();
        const ImportSummary summary = importInto(*db, path);
        recalculate(*db, kResetWindowDate, kResetWindowDate, progress);
        state.PauseTiming();
        if (summary.added != kLines) state.SkipWithError("not every line was added");
        delete db;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_ImportAndRecalculate)->Unit(benchmark::kMillisecond);

void BM_Export(benchmark::State& state) {
    static DataOps* db = [] {
        auto* d = new DataOps;
        buildLeague(*d);
        importInto(*d, exchangeFile());
        return d;
    }();
    const test::TempDir out;
    ExportParameters parameters;
    parameters.start = kFirstSaturday;
    parameters.end = DateClass::addDays(kFirstSaturday, 364 * 16);
    parameters.exportFile = out.file("out.lgx");
    NoProgress progress;
    SilentPrompter prompter;
    for (auto _ : state) {
        const ExportResult result = exportFixtures(*db, parameters, {}, progress, prompter, nullptr);
        if (result.lines != kLines) state.SkipWithError("not every fixture was exported");
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace goalvane
