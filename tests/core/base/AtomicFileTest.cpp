#include "base/AtomicFile.h"
#include "core/base/SmallFileSizeLimit.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace goalvane {
namespace {

namespace fs = std::filesystem;

using test::writtenUnderSmallFileSizeLimit;

class AtomicFileTest : public ::testing::Test {
protected:
    // A test may have taken the folder's write permission away; the scratch folder's removal needs it.
    void TearDown() override {
        std::error_code error;
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, error);
    }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    void writeFile(const std::string& name, const std::string& bytes) const { test::writeFile(path(name), bytes); }
    std::string readFile(const std::string& name) const { return test::readFile(path(name)); }
    std::set<std::string> names() const {
        std::set<std::string> out;
        for (const auto& entry : fs::directory_iterator(dir_)) out.insert(entry.path().filename().string());
        return out;
    }

    test::TempDir temp_;
    const fs::path dir_{temp_.path()};
};

TEST_F(AtomicFileTest, TheNewContentTakesThePlaceOfTheOldOnlyOnCommit) {
    writeFile("soccer.stk", "old");
    {
        AtomicFile file;
        ASSERT_TRUE(file.open(path("soccer.stk")));
        ASSERT_TRUE(file.write("new "));
        ASSERT_GE(std::fputs("content", file.stream()), 0);
        EXPECT_EQ(readFile("soccer.stk"), "old");
        EXPECT_EQ(names(), std::set<std::string>{"soccer.stk"}) << "the new content has no name until its commit";
        // Given up without a commit.
    }
    EXPECT_EQ(readFile("soccer.stk"), "old");
    EXPECT_EQ(names(), std::set<std::string>{"soccer.stk"});

    AtomicFile file;
    ASSERT_TRUE(file.open(path("soccer.stk")));
    ASSERT_TRUE(file.write("new "));
    ASSERT_GE(std::fputs("content", file.stream()), 0);
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(readFile("soccer.stk"), "new content");
    EXPECT_EQ(names(), std::set<std::string>{"soccer.stk"});
    EXPECT_FALSE(file.commit()) << "committed once";
    EXPECT_EQ(file.stream(), nullptr);

    ASSERT_TRUE(replaceFileContent(path("fresh.prm"), std::string("a\0b", 3)));
    EXPECT_EQ(readFile("fresh.prm"), std::string("a\0b", 3));
}

TEST_F(AtomicFileTest, WritersAtTheSameTimeEachGetANewFileOfTheirOwn) {
    writeFile("gvane32.ini", "old");
    AtomicFile first, second;
    ASSERT_TRUE(first.open(path("gvane32.ini")));
    ASSERT_TRUE(second.open(path("gvane32.ini")));
    ASSERT_TRUE(first.write("first"));
    ASSERT_TRUE(second.write("second"));
    ASSERT_TRUE(second.commit());
    EXPECT_EQ(readFile("gvane32.ini"), "second");
    ASSERT_TRUE(first.commit());
    EXPECT_EQ(readFile("gvane32.ini"), "first");
    EXPECT_EQ(names(), std::set<std::string>{"gvane32.ini"});
}

TEST_F(AtomicFileTest, AFailureAtAnyStepLeavesTheOldFileWholeAndNothingBeside) {
    writeFile("soccer.stk", "old");
    fs::create_directory(path("folder"));

    // Refused at once: nothing is created.
    for (const char* name : {"missing/soccer.stk", "folder"}) {
        AtomicFile file;
        EXPECT_FALSE(file.open(path(name))) << name;
        EXPECT_FALSE(file.write("x")) << name;
        EXPECT_FALSE(file.commit()) << name;
        EXPECT_FALSE(replaceFileContent(path(name), "x")) << name;
    }
    EXPECT_TRUE(fs::is_directory(path("folder")));

    // The content does not fit: the file size limit stops the writing half way.
    EXPECT_FALSE(writtenUnderSmallFileSizeLimit(
        [&] { return replaceFileContent(path("soccer.stk"), std::string(10000, 'x')); }));

    // The name is taken by a folder between open and commit, so the rename fails.
    {
        AtomicFile file;
        ASSERT_TRUE(file.open(path("taken")));
        ASSERT_TRUE(file.write("new"));
        fs::create_directories(path("taken/inside"));
        EXPECT_FALSE(file.commit());
    }
    EXPECT_EQ(readFile("soccer.stk"), "old");
    EXPECT_EQ(names(), (std::set<std::string>{"folder", "soccer.stk", "taken"}));
}

TEST_F(AtomicFileTest, ReplacesAsWritingInPlaceWould) {
    // A link stays a link; the file it names gets the content.
    writeFile("target.sch", "old");
    fs::create_symlink(path("target.sch"), path("link.sch"));
    ASSERT_TRUE(replaceFileContent(path("link.sch"), "new"));
    EXPECT_TRUE(fs::is_symlink(path("link.sch")));
    EXPECT_EQ(readFile("target.sch"), "new");

    // The permissions of the old file are kept.
    writeFile("gvane32.ini", "old");
    fs::permissions(path("gvane32.ini"),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(replaceFileContent(path("gvane32.ini"), "new"));
    EXPECT_EQ(fs::status(path("gvane32.ini")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // A file that may not be written is not replaced.
    writeFile("locked.prm", "old");
    if (::geteuid() != 0) {
        fs::permissions(path("locked.prm"), fs::perms::owner_read);
        EXPECT_FALSE(replaceFileContent(path("locked.prm"), "new"));
        EXPECT_EQ(readFile("locked.prm"), "old");
    }
    EXPECT_EQ(names(), (std::set<std::string>{"gvane32.ini", "link.sch", "locked.prm", "target.sch"}));

    // A device is written directly, and its failure is reported.
    EXPECT_TRUE(replaceFileContent("/dev/null", "new"));
    if (fs::exists("/dev/full")) {
        EXPECT_FALSE(replaceFileContent("/dev/full", "new"));
    }
}

TEST_F(AtomicFileTest, TheNextReplacementRemovesWhatAKilledOneLeftBeside) {
    writeFile("w.STK", "old");
    for (const char* name : {"w.STK.tmp1", "w.STK.tmp123456", "w.STK.tmp1234567", "w.STK.tmpx", "other.STK.tmp12"})
        writeFile(name, "left");
    ASSERT_TRUE(replaceFileContent(path("w.STK"), "new"));
    EXPECT_EQ(readFile("w.STK"), "new");
    // Only the names this program gives its own files beside w.STK go.
    EXPECT_EQ(names(), (std::set<std::string>{"other.STK.tmp12", "w.STK", "w.STK.tmp1234567", "w.STK.tmpx"}));
}

// A child replaces the file over and over and is killed at a moment that moves through the
// length of one replacement; the file is always the old or the new content whole.
TEST_F(AtomicFileTest, AKilledReplacementLeavesTheFileWholeAndNothingBesideIt) {
    const std::size_t size = 4u << 20;
    const std::string first(size, 'a'), second(size, 'b');
    writeFile("w.STK", first);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(replaceFileContent(path("w.STK"), second));
    const auto once = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);

    constexpr int kTrials = 40;
    int leftBeside = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) replaceFileContent(path("w.STK"), i % 2 ? first : second);
        }
        ::usleep(static_cast<useconds_t>(once.count() * (trial + 1) * 3 / kTrials));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const std::string content = readFile("w.STK");
        ASSERT_TRUE(content == first || content == second) << "trial " << trial << ": " << content.size() << " bytes";
        if (names().size() != 1) ++leftBeside;
    }
    // A kill between naming the new file and its rename (a few microseconds, longer on a loaded
    // machine) may leave it; the next replacement removes it. A file named before its content is
    // written would be left by most kills.
    EXPECT_LE(leftBeside, kTrials / 4);
    ASSERT_TRUE(replaceFileContent(path("w.STK"), "new"));
    EXPECT_EQ(names(), std::set<std::string>{"w.STK"});
}

TEST_F(AtomicFileTest, AFailureTellsTheSystemsReason) {
    writeFile("soccer.stk", "old");
    AtomicFile missing;
    EXPECT_FALSE(missing.open(path("missing/soccer.stk")));
    EXPECT_EQ(missing.error(), ENOENT);
    EXPECT_EQ(systemReason(ENOENT), "No such file or directory");

    if (std::filesystem::exists("/dev/full")) {
        errno = 0;
        EXPECT_FALSE(replaceFileContent("/dev/full", "new"));
        EXPECT_EQ(errno, ENOSPC);
    }
    // The file size limit stops the writing half way.
    AtomicFile file;
    EXPECT_FALSE(writtenUnderSmallFileSizeLimit([&] {
        return file.open(path("soccer.stk")) && file.write(std::string(10000, 'x')) && file.commit();
    }));
    EXPECT_EQ(file.error(), EFBIG);
    EXPECT_EQ(readFile("soccer.stk"), "old");
}

} // namespace
} // namespace goalvane
