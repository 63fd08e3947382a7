#include "exchange/DataFileFolders.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempDir.h"

namespace goalvane {
namespace {

using test::TempDir;
using test::writeFile;

TEST(DataFileFolders, ADataFileLiesBesideAFileWhenTheirFoldersAreOneWithLinksFollowed) {
    TempDir dir;
    namespace fs = std::filesystem;
    fs::create_directories(dir.file("results"));
    fs::create_directories(dir.file("elsewhere"));
    writeFile(dir.file("results/CUP.STK"), "data");
    writeFile(dir.file("elsewhere/OTHER.STK"), "data");
    writeFile(dir.file("results/cup.lgx"), "exchange");
    fs::create_symlink(dir.file("elsewhere/OTHER.STK"), dir.file("results/LINK.STK"));
    fs::create_directory_symlink(dir.file("results"), dir.file("shortcut"));
    const struct {
        std::string dataFile;
        std::vector<std::string> files;
        bool beside;
    } cases[] = {
        {dir.file("results/CUP.STK"), {dir.file("results/cup.lgx")}, true},
        {dir.file("results/../results/CUP.STK"), {dir.file("results/cup.lgx")}, true},
        {dir.file("shortcut/CUP.STK"), {dir.file("results/cup.lgx")}, true}, // the folder through a link
        {dir.file("results/CUP.STK"), {dir.file("shortcut/cup.lgx")}, true},
        {dir.file("elsewhere/OTHER.STK"), {dir.file("results/cup.lgx")}, false},
        {dir.file("results/LINK.STK"), {dir.file("results/cup.lgx")}, false}, // leads elsewhere
        {dir.file("results/LINK.STK"), {dir.file("results/cup.lgx"), dir.file("elsewhere/soccer.stk")}, true},
        {dir.file("results/MISSING.STK"), {dir.file("results/cup.lgx")}, false},
        {dir.file("results/CUP.STK"), {}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(liesBeside(c.dataFile, c.files), c.beside) << c.dataFile;
}

} // namespace
} // namespace goalvane
