#include "exchange/ExchangeDataFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "league/DataOps.h"
#include "support/TempDir.h"

namespace goalvane {
namespace {

using test::TempDir;
using test::writeFile;

namespace fs = std::filesystem;

TEST(ExchangeDataFile, TheNameOnTheFirstLine) {
    TempDir dir;
    const struct {
        const char* content;
        const char* named;
    } cases[] = {
        {"FILE(CUP.STK) 19970816\r\nrest of the file\r\n", "CUP.STK"},
        {"FILE( league/cup.stk )\n", "league/cup.stk"},
        {"FILE(R\xE9sultats.STK)\r\n", "R\xC3\xA9sultats.STK"}, // cp1252 in the file
        {"FILE(open.stk\n", "open.stk"},                        // no ")": to the line's end
        {"no file named here\nFILE(second.stk)\n", ""},         // the first line only
        {"", ""},
    };
    for (const auto& c : cases) {
        writeFile(dir.file("x.lgx"), c.content);
        EXPECT_EQ(namedDataFile(dir.file("x.lgx")), c.named) << c.content;
    }
    EXPECT_EQ(namedDataFile(dir.file("missing.lgx")), "");
    EXPECT_EQ(namedDataFile(dir.path()), ""); // a directory is no exchange file
}

// The places a name is looked for, and the one that holds a data file, in folders that stand for
// the exchange file's, the current and the last data file's.
TEST(ExchangeDataFile, LooksBesideTheExchangeFileThenInTheCurrentFolderThenBesideTheLastDataFile) {
    TempDir dir;
    const std::string exchange = dir.file("exchange"), current = dir.file("current"), last = dir.file("last");
    for (const std::string& folder : {exchange, current, last, exchange + "/league", dir.file("elsewhere")})
        fs::create_directories(folder);
    DataOps empty(nullptr);
    const auto dataFile = [&empty](const std::string& path) { ASSERT_TRUE(empty.save(path, true)); };
    dataFile(exchange + "/beside.stk");
    dataFile(exchange + "/league/cup.stk");
    dataFile(current + "/here.stk");
    dataFile(current + "/beside.stk"); // beside the exchange file comes first
    dataFile(last + "/last.stk");
    dataFile(dir.file("elsewhere/far.stk"));
    dataFile(dir.file("elsewhere/FAR.STK"));
    writeFile(current + "/notes.stk", "not a data file");
    const std::string lgx = exchange + "/20241130.LGX";
    const std::string lastDataFile = last + "/soccer.stk";
    const auto in = [](const std::string& folder, const std::string& name) { return folder + "/" + name; };

    const struct {
        std::string named;
        std::vector<std::string> tried;
        std::string found;
    } cases[] = {
        // An absolute name as it is, and nowhere else.
        {dir.file("elsewhere/far.stk"), {dir.file("elsewhere/far.stk")}, dir.file("elsewhere/far.stk")},
        {dir.file("nowhere/cup.stk"), {dir.file("nowhere/cup.stk")}, ""},
        // A bare name beside the exchange file, then in the current folder, then the last folder.
        {"beside.stk", {in(exchange, "beside.stk")}, in(exchange, "beside.stk")},
        {"here.stk", {in(exchange, "here.stk"), in(current, "here.stk")}, in(current, "here.stk")},
        {"last.stk",
         {in(exchange, "last.stk"), in(current, "last.stk"), in(last, "last.stk")},
         in(last, "last.stk")},
        // A relative name goes down from each folder, "\" as "/".
        {"league/cup.stk", {in(exchange, "league/cup.stk")}, in(exchange, "league/cup.stk")},
        {"league\\cup.stk", {in(exchange, "league/cup.stk")}, in(exchange, "league/cup.stk")},
        {"./league/../beside.stk", {in(exchange, "beside.stk")}, in(exchange, "beside.stk")},
        // A climb out of the folder, or a drive, counts by the file name alone.
        {"../elsewhere/far.stk",
         {in(exchange, "far.stk"), in(current, "far.stk"), in(last, "far.stk")},
         ""},
        {"C:\\ELSEWHERE\\BESIDE.STK", {in(exchange, "BESIDE.STK")}, in(exchange, "beside.stk")},
        {"C:beside.stk", {in(exchange, "beside.stk")}, in(exchange, "beside.stk")},
        // The exact name missing, the one file of the name in another case is it; of two such,
        // neither.
        {"LAST.STK",
         {in(exchange, "LAST.STK"), in(current, "LAST.STK"), in(last, "LAST.STK")},
         in(last, "last.stk")},
        {"League/Cup.Stk", // the folder's name is taken as it is
         {in(exchange, "League/Cup.Stk"), in(current, "League/Cup.Stk"), in(last, "League/Cup.Stk")},
         ""},
        {dir.file("elsewhere/Far.stk"), {dir.file("elsewhere/Far.stk")}, ""},
        {dir.file("elsewhere/FAR.STK"), {dir.file("elsewhere/FAR.STK")}, dir.file("elsewhere/FAR.STK")},
        // Only a data file is found: a file of the name that is no data file is passed over.
        {"notes.stk",
         {in(exchange, "notes.stk"), in(current, "notes.stk"), in(last, "notes.stk")},
         ""},
        // None: every place is told, nothing is made.
        {"auto.stk",
         {in(exchange, "auto.stk"), in(current, "auto.stk"), in(last, "auto.stk")},
         ""},
        {"..", {}, ""},
        {"league/", {}, ""},
    };
    for (const auto& c : cases) {
        const DataFileSearch search = findNamedDataFile(c.named, lgx, current, lastDataFile);
        EXPECT_EQ(search.tried, c.tried) << c.named;
        EXPECT_EQ(search.found, c.found) << c.named;
    }
    EXPECT_FALSE(fs::exists(in(last, "auto.stk")));
    EXPECT_FALSE(fs::exists(in(exchange, "auto.stk")));

    // A relative exchange file and last data file are taken from the current folder, and a
    // folder met twice is looked in once.
    const DataFileSearch fromHere = findNamedDataFile("here.stk", "20241130.LGX", current, "soccer.stk");
    EXPECT_EQ(fromHere.tried, std::vector<std::string>{in(current, "here.stk")});
    EXPECT_EQ(fromHere.found, in(current, "here.stk"));
    const DataFileSearch windowsLast = findNamedDataFile("last.stk", lgx, current, last + "\\soccer.stk");
    EXPECT_EQ(windowsLast.found, in(last, "last.stk"));
}

} // namespace
} // namespace goalvane
