#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "cli/CliRun.h"

namespace goalvane {
namespace {

using test::readFile;
using test::runCli;
using test::TempDir;

// A save onto a full file system: a small tmpfs, mounted in a mount namespace of the test's own
// (as root, or as a user namespace's root), holds the data file with no room for its new copy.
TEST(GvaneCliSaveFailure, AFullFileSystemKeepsTheOldFileAndSaysWhy) {
    TempDir dir;
    ASSERT_EQ(runCli(dir, {"demo", "demo.stk"}).exitCode, 0);
    const std::string before = readFile(dir.file("demo.stk"));
    std::filesystem::create_directory(dir.file("full"));
    const std::string script =
        "cd '" + dir.path() + "' && " +
        "mount -t tmpfs -o size=" + std::to_string((before.size() / 4096 + 2) * 4096) + " tmpfs full && " +
        "cp demo.stk full/ && { '" GVANE_CLI "' recalc full/demo.stk 2>err.txt; echo \\$? >rc.txt; } && " +
        "cp full/demo.stk after.stk && ls -A full >left.txt";
    bool ran = false;
    for (const char* unshare : {"unshare -m", "unshare -rm"})
        if (!ran) ran = std::system((std::string(unshare) + " sh -c \"" + script + "\" 2>/dev/null").c_str()) == 0;
    if (!ran) GTEST_SKIP() << "no mount namespace for a small tmpfs here";

    EXPECT_EQ(readFile(dir.file("rc.txt")), "1\n");
    EXPECT_EQ(readFile(dir.file("err.txt")),
              "gvane-cli: cannot write full/demo.stk: No space left on device; the file was left as it was\n");
    EXPECT_EQ(readFile(dir.file("after.stk")), before);
    EXPECT_EQ(readFile(dir.file("left.txt")), "demo.stk\n");
}

} // namespace
} // namespace goalvane
