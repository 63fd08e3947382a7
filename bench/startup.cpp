// Whole-process start-up: gvane-cli info on the demo database, beside a bare sqlite3 start (the
// mark a nightly script's per-date call is measured against: within twice its time), and the
// print helper, the one program that loads Qt Gui. Then a user's first question of a results
// file, its table: gvane-cli tables on the file in one process, against the three commands it
// took before (new, import, tables) and against sqlite3 importing the same file into memory and
// adding up the points with a GROUP BY (the mark: faster than that).

#include <benchmark/benchmark.h>

#include "SeasonCsv.h"
#include "support/TempDir.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the program (looked up on PATH) with its output thrown away; its exit status, or -1.
int runQuietly(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

void runEach(benchmark::State& state, const std::vector<std::string>& args) {
    if (runQuietly(args) != 0) {
        state.SkipWithError(("cannot run " + args[0]).c_str());
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(runQuietly(args));
}

// The demo database and a season's results file, made once in a folder of their own that goes
// at the end.
class BenchFiles {
public:
    BenchFiles() {
        runQuietly({GVANE_CLI, "demo", demo()});
        goalvane::test::writeFile(season(), goalvane::bench::seasonCsv(0));
    }
    std::string demo() const { return file("DEMO.STK"); }
    std::string season() const { return file("E0.csv"); }
    std::string file(const std::string& name) const { return folder_.file(name); }

private:
    goalvane::test::TempDir folder_;
};

const BenchFiles& files() {
    static const BenchFiles made;
    return made;
}

void BM_Sqlite3MemoryQuit(benchmark::State& state) {
    runEach(state, {"sqlite3", ":memory:", ".quit"});
}
BENCHMARK(BM_Sqlite3MemoryQuit)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_GvaneCliInfoDemo(benchmark::State& state) {
    runEach(state, {GVANE_CLI, "info", files().demo()});
}
BENCHMARK(BM_GvaneCliInfoDemo)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// What print pays for Qt Gui before it draws anything.
void BM_GvaneCliPrintHelp(benchmark::State& state) {
    runEach(state, {GVANE_CLI_PRINT, "--help"});
}
BENCHMARK(BM_GvaneCliPrintHelp)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_GvaneCliTablesOfAResultsFile(benchmark::State& state) {
    runEach(state, {GVANE_CLI, "tables", files().season()});
}
BENCHMARK(BM_GvaneCliTablesOfAResultsFile)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The same table as it was had before: a new league, the import saved, then the tables.
void BM_GvaneCliNewImportTables(benchmark::State& state) {
    const std::string database = files().file("SEASON.STK");
    const std::vector<std::vector<std::string>> steps = {
        {GVANE_CLI, "new", database, "--league", "League", "--division", "Premier"},
        {GVANE_CLI, "import", database, files().season(), "--division", "Premier"},
        {GVANE_CLI, "tables", database}};
    for (auto _ : state) {
        state.PauseTiming();
        std::remove(database.c_str());
        state.ResumeTiming();
        for (const std::vector<std::string>& step : steps)
            if (runQuietly(step) != 0) state.SkipWithError(("cannot run " + step[1]).c_str());
    }
    std::remove(database.c_str());
}
BENCHMARK(BM_GvaneCliNewImportTables)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// sqlite3 in memory: the file imported as a table, the points added up by team and sorted.
void BM_Sqlite3ImportGroupBy(benchmark::State& state) {
    const std::string query =
        "SELECT team, COUNT(*), SUM(pts), SUM(gf) - SUM(ga), SUM(gf) FROM ("
        "SELECT HomeTeam AS team, CASE WHEN FTHG > FTAG THEN 3 WHEN FTHG = FTAG THEN 1 ELSE 0 END AS pts, "
        "FTHG AS gf, FTAG AS ga FROM m UNION ALL "
        "SELECT AwayTeam, CASE WHEN FTAG > FTHG THEN 3 WHEN FTHG = FTAG THEN 1 ELSE 0 END, FTAG, FTHG FROM m) "
        "GROUP BY team ORDER BY 3 DESC, 4 DESC, 5 DESC, team;";
    runEach(state, {"sqlite3", ":memory:", "-cmd", ".mode csv", "-cmd", ".import " + files().season() + " m", query});
}
BENCHMARK(BM_Sqlite3ImportGroupBy)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

} // namespace
