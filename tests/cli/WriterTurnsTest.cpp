#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "base/WriterLock.h"
#include "cli/CliRun.h"
#include "support/TempDir.h"
#include "support/TestLeague.h"

namespace goalvane {
namespace {

using namespace std::chrono_literals;
using test::CliRun;
using test::finishCli;
using test::readFile;
using test::runCli;
using test::startCli;
using test::TempDir;
using test::writeFile;

constexpr int kClubs = 20; // a season of 380 matches, as in the top leagues
constexpr int kSeasonMatches = kClubs * (kClubs - 1);

// An openfootball season of year: a double round robin (the circle method), one round a day
// from January on, so that two years hold no fixture in common.
std::string seasonJson(int year) {
    std::string json = "{\"matches\": [";
    const char* separator = "";
    for (int round = 0; round < 2 * (kClubs - 1); ++round)
        for (int i = 0; i < kClubs / 2; ++i) {
            // Club 20 stays fixed while the other 19 move round the circle. In round 0 the pairs
            // are 1-20, 2-19, 3-18 and so on to 10-11, so each club plays once. Adding kClubs - 1
            // before subtracting i keeps the remainder from going negative.
            const int r = round % (kClubs - 1);
            int home = (r + i) % (kClubs - 1) + 1;
            int away = i == 0 ? kClubs : (r + kClubs - 1 - i) % (kClubs - 1) + 1;
            // The second 19 rounds repeat the pairs with the home side changed, so each ordered
            // pair occurs once in a season.
            if (round >= kClubs - 1) std::swap(home, away);
            char line[200];
            // Months are filled only to day 28, which exists in all of them: round 27 is January
            // 28, round 28 is February 1, and the last, round 37, is February 10. The scores
            // follow from the club numbers, so each run makes the same file.
            std::snprintf(line, sizeof line,
                          "%s{\"date\": \"%d-%02d-%02d\", \"team1\": \"Club %d\", \"team2\": \"Club %d\", "
                          "\"score\": {\"ft\": [%d, %d]}}",
                          separator, year, 1 + round / 28, 1 + round % 28, home, away,
                          home % 3, away % 2);
            json += line;
            separator = ",";
        }
    return json + "]}";
}

class GvaneCliWriters : public ::testing::Test {
protected:
    void SetUp() override {
        writeFile(dir.file("2001.json"), seasonJson(2001));
        writeFile(dir.file("2002.json"), seasonJson(2002));
    }
    void newDatabase() {
        test::TestLeague league;
        ASSERT_TRUE(league.data.save(dir.file("SOCCER.STK"), true));
    }
    // Returns while the import is still running, so that two can overlap; the caller must hand the
    // result to finishCli.
    test::CliChild startImport(const std::string& season, std::vector<std::string> more = {}) {
        std::vector<std::string> args{"import", "SOCCER.STK", season + ".json", "--division", "South"};
        args.insert(args.end(), more.begin(), more.end());
        return startCli(dir, args, season);
    }
    // "Fixtures: N" of the league.
    std::string fixtures() {
        const std::string info = runCli(dir, {"info", "SOCCER.STK"}).out;
        const std::size_t at = info.find("Fixtures: ");
        // An output without the line gives an empty string, which fails the comparison in the
        // caller.
        return at == std::string::npos ? std::string() : info.substr(at, info.find('\n', at) - at);
    }

    TempDir dir;
};

TEST_F(GvaneCliWriters, TwoImportsAtOnceKeepBothOrSayWhichGaveUp) {
    const std::string busy = "SOCCER.STK is being changed by another program";
    // How the two processes overlap differs from run to run, so the race is repeated, each time on
    // a new database.
    for (int round = 0; round < 20; ++round) {
        newDatabase();
        const test::CliChild first = startImport("2001");
        const test::CliChild second = startImport("2002");
        const CliRun a = finishCli(first);
        const CliRun b = finishCli(second);
        ASSERT_TRUE(a.exitCode == 0 || a.exitCode == 75) << a.err;
        ASSERT_TRUE(b.exitCode == 0 || b.exitCode == 75) << b.err;
        for (const CliRun* run : {&a, &b}) {
            if (run->exitCode == 75) {
                EXPECT_NE(run->err.find(busy), std::string::npos) << run->err;
            }
        }
        // Two successes must give 760 fixtures, one 380, none 0. If both had read the old file and
        // the later save had overwritten the earlier, both would report success with only 380.
        const int imported = (a.exitCode == 0) + (b.exitCode == 0);
        ASSERT_EQ(fixtures(), "Fixtures: " + std::to_string(imported * kSeasonMatches)) << "round " << round;
    }
    std::error_code error;
    EXPECT_FALSE(std::filesystem::exists(dir.file("SOCCER.STK.lock"), error));
}

TEST_F(GvaneCliWriters, AWriterGivesUpWhenTheOtherKeepsTheFileAndTakesItWhenLetGo) {
    newDatabase();
    const std::string before = readFile(dir.file("SOCCER.STK"));
    WriterLock other;
    ASSERT_EQ(other.lock(dir.file("SOCCER.STK"), 0ms), WriterLock::Result::Held);

    const CliRun refused = runCli(dir, {"import", "SOCCER.STK", "2001.json", "--division", "South", "--wait", "0"});
    EXPECT_EQ(refused.exitCode, 75);
    EXPECT_EQ(refused.err, "gvane-cli: SOCCER.STK is being changed by another program (it holds " +
                               WriterLock::lockFileOf(dir.file("SOCCER.STK")) +
                               "); it was left as it is. Try again later, or wait longer with --wait SECONDS\n");
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(readFile(dir.file("SOCCER.STK")), before);
    // Every command that saves takes its turn, and a read needs none.
    for (std::vector<std::string> args : std::initializer_list<std::vector<std::string>>{
             {"recalc", "SOCCER.STK"},
             {"new", "SOCCER.STK"},
             {"predict", "SOCCER.STK", "20010101", "--calculate"},
             {"export", "SOCCER.STK", "out.lgx", "--from", "20010101", "--to", "20011231", "--changed"}}) {
        args.insert(args.end(), {"--wait", "0"});
        EXPECT_EQ(runCli(dir, args).exitCode, 75) << args[0];
    }
    EXPECT_EQ(runCli(dir, {"info", "SOCCER.STK"}).exitCode, 0);
    for (const auto& [wait, message] : {std::pair{"soon", "--wait takes a whole number of seconds"},
                                        std::pair{"9999999", "--wait takes at most 999999 seconds"}}) {
        const CliRun run = runCli(dir, {"recalc", "SOCCER.STK", "--wait", wait});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, "gvane-cli: " + std::string(message) + "\n");
    }

    const test::CliChild waiting = startImport("2001", {"--wait", "30"});
    std::this_thread::sleep_for(200ms);
    other.unlock();
    const CliRun taken = finishCli(waiting);
    EXPECT_EQ(taken.exitCode, 0) << taken.err;
    EXPECT_EQ(fixtures(), "Fixtures: " + std::to_string(kSeasonMatches));
}

TEST_F(GvaneCliWriters, AWriterKilledWhileItHoldsTheFileLetsTheNextGoOnAtOnce) {
    newDatabase();
    const std::string before = readFile(dir.file("SOCCER.STK"));
    const test::CliChild killed = startImport("2001");
    const std::string lockFile = WriterLock::lockFileOf(dir.file("SOCCER.STK"));
    // An import that ends before its lock is seen is let go (and the test skipped), not waited for.
    const auto giveUp = std::chrono::steady_clock::now() + 10s;
    while (!std::filesystem::exists(lockFile) && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(100us);
    ::kill(killed.pid, SIGKILL);
    const CliRun gone = finishCli(killed);
    if (gone.exitCode != -1) GTEST_SKIP() << "the import ended before it could be killed";
    // Killed before its save was in place or after it, while it still held the lock: the old
    // file or the whole new one, never a torn one.
    const bool saved = readFile(dir.file("SOCCER.STK")) != before;
    if (saved) {
        EXPECT_EQ(fixtures(), "Fixtures: " + std::to_string(kSeasonMatches));
    }

    const CliRun next = runCli(dir, {"import", "SOCCER.STK", "2002.json", "--division", "South", "--wait", "0"});
    EXPECT_EQ(next.exitCode, 0) << next.err;
    EXPECT_EQ(fixtures(), "Fixtures: " + std::to_string((saved ? 2 : 1) * kSeasonMatches));
}

} // namespace
} // namespace goalvane
