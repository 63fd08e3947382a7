#include "base/PathPieces.h"

#include <gtest/gtest.h>

namespace goalvane {
namespace {

TEST(PathPieces, SplitsWindowsAndUnixNames) {
    const struct {
        const char *path, *drive, *directory, *baseName, *extension;
    } cases[] = {
        {"C:\\DATA\\SOCCER.STK", "C:", "\\DATA\\", "SOCCER", ".STK"},
        {"c:soccer.stk", "c:", "", "soccer", ".stk"},
        {".\\soccer.$$$", "", ".\\", "soccer", ".$$$"},
        {"/home/fan/leagues/cup.lgx", "", "/home/fan/leagues/", "cup", ".lgx"},
        {"D:/mixed\\dir/f.tar.gz", "D:", "/mixed\\dir/", "f.tar", ".gz"},
        {"LEAGUE.STK", "", "", "LEAGUE", ".STK"},
        {"C:\\DATA.OLD\\NOEXT", "C:", "\\DATA.OLD\\", "NOEXT", ""},
        {"C:\\DATA\\", "C:", "\\DATA\\", "", ""},
        {"1:x", "", "", "1:x", ""},
        {"", "", "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(driveOf(c.path), c.drive) << c.path;
        EXPECT_EQ(directoryOf(c.path), c.directory) << c.path;
        EXPECT_EQ(baseNameOf(c.path), c.baseName) << c.path;
        EXPECT_EQ(extensionOf(c.path), c.extension) << c.path;
    }
}

TEST(PathPieces, ReplaceExtension) {
    EXPECT_EQ(replaceExtension("C:\\DATA\\SOCCER.STK", ".LGX"), "C:\\DATA\\SOCCER.LGX");
    EXPECT_EQ(replaceExtension("C:\\DATA.OLD\\SOCCER", "CFG"), "C:\\DATA.OLD\\SOCCER.CFG");
    EXPECT_EQ(replaceExtension("/tmp/report.txt", ""), "/tmp/report");
}

} // namespace
} // namespace goalvane
