#include "base/ProgramDataDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/TempDir.h"

namespace goalvane {
namespace {

namespace fs = std::filesystem;

// MASTER.CFG or SCHEDULE.SCH beside the program (a build tree) comes first, then the installed
// share folder; with neither, the program's own folder as before.
TEST(ProgramDataDirectory, BesideTheProgramThenTheInstalledShareFolder) {
    const test::TempDir dir;
    const std::string prefix = dir.path();
    fs::create_directories(prefix + "/bin");
    fs::create_directories(prefix + "/share/goalvane");
    EXPECT_EQ(programDataDirectory(prefix + "/bin"), prefix + "/bin/");
    std::ofstream(prefix + "/share/goalvane/SCHEDULE.SCH") << "pattern";
    EXPECT_EQ(programDataDirectory(prefix + "/bin"), prefix + "/share/goalvane/");
    EXPECT_EQ(programDataDirectory(prefix + "/bin/"), prefix + "/share/goalvane/");
    // gvane-cli's print helper, in libexec/goalvane/, finds the same folder.
    fs::create_directories(prefix + "/libexec/goalvane");
    EXPECT_EQ(programDataDirectory(prefix + "/libexec/goalvane"), prefix + "/share/goalvane/");
    std::ofstream(prefix + "/bin/MASTER.CFG") << "layout";
    EXPECT_EQ(programDataDirectory(prefix + "/bin"), prefix + "/bin/");
}

} // namespace
} // namespace goalvane
