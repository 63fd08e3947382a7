#include "league/TableConfigFile.h"

#include "base/StringTable.h"
#include "core/league/DataFileImage.h"
#include "league/FixedText.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace goalvane {
namespace {

using test::readBytes;
using test::TempDir;
using test::writeBytes;

// The MASTER.CFG that ships beside the program.
std::string shippedMasterConfig() {
    return (std::filesystem::path(GOALVANE_SOURCE_DIR) / "resources/MASTER.CFG").string();
}

// The cast wraps at 256, and since 7 is odd the values repeat only after 256 bytes. Data shifted
// by a few bytes therefore no longer matches.
std::vector<std::uint8_t> patternBytes(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return bytes;
}

TEST(TableConfigFile, TakesTheFirst1232BytesOfAFileThatHoldsThem) {
    const TempDir dir;
    const struct {
        std::size_t size;
        bool loads;
    } cases[] = {{0, false}, {1, false}, {1231, false}, {1232, true}, {1300, true}};
    // The sizes sit on both sides of the limit: 1231 bytes is one short and gives no
    // configuration, while at 1300 the 68 extra bytes are ignored.
    for (const auto& c : cases) {
        const std::string path = dir.file("MASTER.CFG");
        const std::vector<std::uint8_t> bytes = patternBytes(c.size);
        writeBytes(path, bytes);
        const std::optional<MainTableConfig> config = readTableConfigFile(path);
        ASSERT_EQ(config.has_value(), c.loads) << c.size;
        if (config) {
            EXPECT_EQ(std::memcmp(&*config, bytes.data(), sizeof(MainTableConfig)), 0) << c.size;
        }
    }
    EXPECT_FALSE(readTableConfigFile(dir.file("missing.cfg")));
    std::filesystem::create_directory(dir.file("folder.cfg"));
    EXPECT_FALSE(readTableConfigFile(dir.file("folder.cfg")));
}

TEST(TableConfigFile, IsWrittenAsTheConfigurationsBytesAlone) {
    const TempDir dir;
    const std::vector<std::uint8_t> bytes = patternBytes(sizeof(MainTableConfig));
    MainTableConfig config;
    std::memcpy(&config, bytes.data(), sizeof config);
    // The accented letter checks that a name outside ASCII reaches the file system intact on both
    // writing and reading.
    const std::string path = dir.file("Résultats.CFG");
    writeBytes(path, patternBytes(2000)); // a longer file is replaced, not overwritten in part
    ASSERT_TRUE(writeTableConfigFile(path, config));
    EXPECT_EQ(readBytes(path), bytes);
    const std::optional<MainTableConfig> read = readTableConfigFile(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(std::memcmp(&*read, &config, sizeof config), 0);
    // A missing folder is not created; the write reports failure.
    EXPECT_FALSE(writeTableConfigFile(dir.file("missing/MASTER.CFG"), config));
}

// The layout every new database starts with: eight pages of sensible columns.
TEST(MasterConfig, TheShippedFileHoldsEightUsefulPages) {
    ASSERT_EQ(readBytes(shippedMasterConfig()).size(), sizeof(MainTableConfig));
    const std::optional<MainTableConfig> read = readTableConfigFile(shippedMasterConfig());
    ASSERT_TRUE(read);
    const MainTableConfig& config = *read;
    EXPECT_EQ(config.currentPage, 0);
    std::set<int> statistics;
    std::set<int> pageSides;
    for (int p = 0; p < 8; ++p) {
        EXPECT_FALSE(textOf(config.legend1[p]).empty()) << p;
        int sides = 0;
        for (int c = 0; c < 12; ++c) {
            const int s = config.statistics[p][c];
            // Stops the test on a bad number, because s goes on to select a string: 1 to 43 leads
            // to strings 102 to 144.
            ASSERT_GE(s, 1) << p << "/" << c;
            ASSERT_LE(s, 43) << p << "/" << c;
            statistics.insert(s);
            EXPECT_GE(config.sides[p][c], 1) << p << "/" << c;
            EXPECT_LE(config.sides[p][c], 3) << p << "/" << c;
            // Collects the page's sides as bits: a page with sides 1 and 2 gives 2 | 4 = 6. A
            // value of exactly 1 << 1 later means that all twelve columns show side 1.
            sides |= 1 << config.sides[p][c];
            // The title is the statistic's short title, or "H"/"A" and it for one side of a
            // page that shows both.
            std::string shortTitle(stringText(101 + s).substr(0, 3));
            while (!shortTitle.empty() && shortTitle.back() == ' ') shortTitle.pop_back();
            const std::string title(textOf(config.titles[p][c]));
            EXPECT_TRUE(title == shortTitle || title == "H" + shortTitle || title == "A" + shortTitle)
                << p << "/" << c << ": " << title;
        }
        pageSides.insert(sides);
    }
    for (int wanted : {1, 2, 3, 5, 11, 12, 13, 14, 24, 34}) EXPECT_TRUE(statistics.count(wanted)) << wanted;
    EXPECT_TRUE(pageSides.count(1 << 1)) << "a page of home figures";
    EXPECT_TRUE(pageSides.count(1 << 2)) << "a page of away figures";
    std::set<std::string> statusNames;
    for (const auto& name : config.statusNames) statusNames.insert(std::string(textOf(name)));
    // A set drops duplicates, so a size of 8 proves that the status names differ from one another.
    EXPECT_EQ(statusNames.size(), 8u);
    EXPECT_EQ(std::string(textOf(config.statusNames[0])), "Not Played");
    EXPECT_EQ(std::string(textOf(config.statusNames[1])), "Played");
    EXPECT_FALSE(statusNames.count(""));
    EXPECT_EQ(config.couponSize, kDefaultPoolsMatchCount);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(config.resultIndicators[k][0], kDefaultResultIndicators[k]);
}

} // namespace
} // namespace goalvane
