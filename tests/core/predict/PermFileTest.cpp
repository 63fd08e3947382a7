#include "predict/PermFile.h"

#include "league/DataOps.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace goalvane {
namespace {

namespace fs = std::filesystem;

using test::readBytes;
using test::writeBytes;

class PermFileTest : public testing::Test {
protected:
    std::string path(const char* name) const { return (dir_ / name).string(); }

    test::TempDir temp_;
    const fs::path dir_{temp_.path()};
};

// Perm k (0..3) at offset 174 k: every field distinct, masks beyond any coupon size included.
PermSet samplePerms() {
    PermSet perms{};
    for (int k = 0; k < kPermCount; ++k) {
        perms[k].bestColumns = static_cast<std::uint16_t>(k);
        for (int line = 0; line < kCouponLines; ++line)
            perms[k].rows[line] = static_cast<std::uint16_t>((line * 7 + k) & 0xFF);
        for (int n = 0; n < 8; ++n) {
            perms[k].best[n] = static_cast<std::uint16_t>(n + k);
            perms[k].of[n] = static_cast<std::uint16_t>(10 * k + n);
        }
    }
    return perms;
}

TEST_F(PermFileTest, WritesTheFourRecordsAndReadsThemBack) {
    const PermSet perms = samplePerms();
    ASSERT_TRUE(writePermFile(path("MASTER.PRM"), perms));

    const std::vector<std::uint8_t> bytes = readBytes(path("MASTER.PRM"));
    // A record is 1 best-columns field, 70 row masks, 8 Best and 8 Of values: 87 values of 16
    // bits, or 174 bytes, and 4 * 174 = 696.
    ASSERT_EQ(696u, bytes.size());
    // Perm 3 (index 2): best columns at 348, line 70's mask at 348 + 140, Of of column H at 348 + 172.
    EXPECT_EQ(2, bytes[348] | bytes[349] << 8);
    // 69 * 7 + 2 = 485, which the mask cuts to 229. The bytes are joined low byte first, the order
    // the file must keep.
    EXPECT_EQ((69 * 7 + 2) & 0xFF, bytes[348 + 140] | bytes[348 + 141] << 8);
    EXPECT_EQ(27, bytes[348 + 172] | bytes[348 + 173] << 8);

    const std::optional<PermSet> back = readPermFile(path("MASTER.PRM"));
    ASSERT_TRUE(back);
    EXPECT_EQ(0, std::memcmp(perms.data(), back->data(), kPermFileSize));
    EXPECT_EQ(1u, std::distance(fs::directory_iterator(dir_), fs::directory_iterator{}))
        << "no temporary left";
}

TEST_F(PermFileTest, ReadingRefusesMissingAndShortFiles) {
    EXPECT_FALSE(readPermFile(path("none.PRM")));
    // A single byte less than the four records need is enough for a refusal.
    writeBytes(path("short.PRM"), std::vector<std::uint8_t>(695, 1));
    EXPECT_FALSE(readPermFile(path("short.PRM")));
    writeBytes(path("empty.PRM"), {});
    EXPECT_FALSE(readPermFile(path("empty.PRM")));
    EXPECT_FALSE(readPermFile(dir_.string())) << "a folder";
}

TEST_F(PermFileTest, ReadingTakesTheFirst696BytesOfALongerFile) {
    std::vector<std::uint8_t> bytes(700, 0);
    bytes[0] = 5;
    bytes[696] = 9;
    writeBytes(path("long.PRM"), bytes);
    const std::optional<PermSet> perms = readPermFile(path("long.PRM"));
    ASSERT_TRUE(perms);
    EXPECT_EQ(5, (*perms)[0].bestColumns);
}

TEST_F(PermFileTest, AFailedWriteLeavesTheOldFile) {
    const std::vector<std::uint8_t> old(696, 0x11);
    writeBytes(path("MASTER.PRM"), old);
    EXPECT_FALSE(writePermFile((dir_ / "missing" / "MASTER.PRM").string(), samplePerms()));
    fs::create_directory(dir_ / "taken.PRM");
    EXPECT_FALSE(writePermFile(path("taken.PRM"), samplePerms())) << "a folder in the way";
    EXPECT_EQ(old, readBytes(path("MASTER.PRM")));
    // MASTER.PRM and the folder taken.PRM are the two entries; a third would be a leftover of a
    // failed write.
    EXPECT_EQ(2u, std::distance(fs::directory_iterator(dir_), fs::directory_iterator{}));
}

TEST_F(PermFileTest, DatabasePermsGoThroughTheFileByteForByte) {
    DataOps db;
    const PermSet perms = samplePerms();
    for (int k = 0; k < kPermCount; ++k) db.putPerm(k, perms[k]);
    ASSERT_TRUE(savePermFile(db, path("MASTER.PRM")));

    // Loading into a second database proves that the records come from the file.
    DataOps other;
    ASSERT_TRUE(loadPermFile(other, path("MASTER.PRM")));
    for (int k = 0; k < kPermCount; ++k) {
        PermRecord perm;
        ASSERT_TRUE(other.getPerm(k, perm));
        EXPECT_EQ(0, std::memcmp(&perms[k], &perm, sizeof perm)) << "perm " << k + 1;
    }
}

TEST_F(PermFileTest, ARefusedFileLeavesTheDatabasePerms) {
    DataOps db;
    const PermSet perms = samplePerms();
    for (int k = 0; k < kPermCount; ++k) db.putPerm(k, perms[k]);
    // 600 bytes hold three whole records (522 bytes) and part of the fourth. A loader that stored
    // each record as it read it would have overwritten perms 1 to 3 before noticing the end.
    writeBytes(path("short.PRM"), std::vector<std::uint8_t>(600, 0xEE));

    EXPECT_FALSE(loadPermFile(db, path("short.PRM")));
    EXPECT_FALSE(loadPermFile(db, path("none.PRM")));
    for (int k = 0; k < kPermCount; ++k) {
        PermRecord perm;
        ASSERT_TRUE(db.getPerm(k, perm));
        EXPECT_EQ(0, std::memcmp(&perms[k], &perm, sizeof perm)) << "perm " << k + 1;
    }
}

} // namespace
} // namespace goalvane
