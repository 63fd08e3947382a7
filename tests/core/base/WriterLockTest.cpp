#include "base/WriterLock.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <atomic>
#include <fstream>

#include "support/TempDir.h"

namespace goalvane {
namespace {

using namespace std::chrono_literals;

using test::TempDir;

// flock treats every open of a file on its own, so two locks in one process already take turns.
TEST(WriterLock, ASecondWriterWaitsThenGivesUpAndGetsItOnceLetGo) {
    TempDir dir;
    const std::string data = dir.file("league.stk");
    WriterLock first, second;
    ASSERT_EQ(first.lock(data, 0ms), WriterLock::Result::Held);
    EXPECT_TRUE(first.held());
    EXPECT_TRUE(std::filesystem::exists(data + ".lock"));

    EXPECT_EQ(second.lock(data, 50ms), WriterLock::Result::Busy);
    EXPECT_EQ(second.error(), EWOULDBLOCK);
    EXPECT_FALSE(second.held());

    std::thread letGo([&] {
        std::this_thread::sleep_for(100ms);
        first.unlock();
    });
    // Taken when the first lets go, not at the end of the wait.
    EXPECT_EQ(second.lock(data, 10s), WriterLock::Result::Held);
    letGo.join();
    second.unlock();
    EXPECT_FALSE(std::filesystem::exists(data + ".lock"));
}

TEST(WriterLock, AHolderThatDiesFreesTheLockAtOnce) {
    TempDir dir;
    const std::string data = dir.file("league.stk");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        WriterLock lock;
        const char held = lock.lock(data, 0ms) == WriterLock::Result::Held ? 'y' : 'n';
        (void)!::write(ready[1], &held, 1);
        ::pause();
        ::_exit(0);
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');
    WriterLock next;
    EXPECT_EQ(next.lock(data, 0ms), WriterLock::Result::Busy);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_TRUE(std::filesystem::exists(data + ".lock")); // left behind, and used again
    EXPECT_EQ(next.lock(data, 0ms), WriterLock::Result::Held);
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(WriterLock, EveryNameOfOneFileSharesItsLock) {
    TempDir dir;
    std::ofstream(dir.file("league.stk")) << "data";
    std::filesystem::create_symlink("league.stk", dir.file("link.stk"));
    WriterLock first, second;
    ASSERT_EQ(first.lock(dir.file("link.stk"), 0ms), WriterLock::Result::Held);
    EXPECT_TRUE(std::filesystem::exists(dir.file("league.stk.lock")));
    EXPECT_EQ(second.lock(dir.file("league.stk"), 0ms), WriterLock::Result::Busy);
}

// A lock file removed by its holder while another writer waited on it is not a lock: the waiter
// takes the new one, so a third writer cannot hold a lock of its own beside it.
TEST(WriterLock, WritersTakeTurnsOverManyRounds) {
    TempDir dir;
    const std::string data = dir.file("league.stk");
    std::atomic<int> inside{0};
    std::atomic<bool> overlapped{false};
    std::atomic<int> rounds{0};
    const auto writer = [&] {
        for (int i = 0; i < 200; ++i) {
            WriterLock lock;
            if (lock.lock(data, 10s) != WriterLock::Result::Held) continue;
            if (++inside > 1) overlapped = true;
            ++rounds;
            std::this_thread::sleep_for(50us);
            --inside;
        }
    };
    std::thread a(writer), b(writer), c(writer);
    a.join();
    b.join();
    c.join();
    EXPECT_FALSE(overlapped);
    EXPECT_EQ(rounds, 600);
}

TEST(WriterLock, AFolderThatTakesNoFileHoldsNoLockAndStopsNothing) {
    WriterLock lock;
    EXPECT_EQ(lock.lock("/nonexistent-folder/league.stk", 0ms), WriterLock::Result::NothingToLock);
    EXPECT_FALSE(lock.held());
}

} // namespace
} // namespace goalvane
