#include "app/ProgramDataDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace goalvane {
namespace {

namespace fs = std::filesystem;

// MASTER.CFG or SCHEDULE.SCH beside the program (a build tree) comes first, then the installed
// share folder; with neither, the program's own folder as before.
TEST(ProgramDataDirectory, BesideTheProgramThenTheInstalledShareFolder) {
    char folder[] = "/tmp/gv_program_data_XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string prefix = folder;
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
    fs::remove_all(prefix);
}

} // namespace
} // namespace goalvane
