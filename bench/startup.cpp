// Whole-process start-up: gvane-cli info on the demo database, beside a bare sqlite3 start (the
// mark a nightly script's per-date call is measured against: within twice its time), and the
// print helper, the one program that loads Qt Gui.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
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

// The demo database, made once in a folder of its own that goes at the end.
class DemoDatabase {
public:
    DemoDatabase()
        : folder_(std::filesystem::temp_directory_path() / ("gvane-startup-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        runQuietly({GVANE_CLI, "demo", file()});
    }
    ~DemoDatabase() {
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }
    std::string file() const { return (folder_ / "DEMO.STK").string(); }

private:
    std::filesystem::path folder_;
};

const DemoDatabase& demo() {
    static const DemoDatabase database;
    return database;
}

void BM_Sqlite3MemoryQuit(benchmark::State& state) {
    runEach(state, {"sqlite3", ":memory:", ".quit"});
}
BENCHMARK(BM_Sqlite3MemoryQuit)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_GvaneCliInfoDemo(benchmark::State& state) {
    runEach(state, {GVANE_CLI, "info", demo().file()});
}
BENCHMARK(BM_GvaneCliInfoDemo)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// What print pays for Qt Gui before it draws anything.
void BM_GvaneCliPrintHelp(benchmark::State& state) {
    runEach(state, {GVANE_CLI_PRINT, "--help"});
}
BENCHMARK(BM_GvaneCliPrintHelp)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

} // namespace
