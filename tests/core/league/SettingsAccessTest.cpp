#include "league/DataOps.h"

#include "core/league/DataFileImage.h"
#include "league/FixedText.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>

namespace goalvane {
namespace {

using namespace test;

// Copies a T out of the settings block at a byte offset; memcpy allows offsets that are not
// aligned for T. The offset is not checked, so offset + sizeof(T) must stay within the block.
template <class T> T at(const DataOps& db, std::size_t offset) {
    T value;
    std::memcpy(&value, reinterpret_cast<const std::uint8_t*>(&db.settings()) + offset, sizeof value);
    return value;
}

// Each round has two bytes from offset 68, the hour in the low byte and the minute in the high
// one: 9:05 in round 2 is 0x0509 at offset 72. A missing minute counts as 0, and leading blanks
// and trailing text such as pm are ignored. Round 7 is accepted, while round 8 stores nothing that
// can be read back.
TEST(RoundStart, StoresHourAndMinuteWithinRange) {
    DataOps db;
    db.setRoundStart(1, 25, 70);
    EXPECT_EQ(db.roundStartText(1), "00:00");
    db.parseRoundStart(2, "9:5");
    EXPECT_EQ(db.roundStartText(2), "09:05");
    EXPECT_EQ(at<std::uint16_t>(db, 68 + 2 * 2), 5 << 8 | 9);
    db.parseRoundStart(3, "18");
    EXPECT_EQ(db.roundStartText(3), "18:00");
    db.parseRoundStart(4, " 7:45 pm");
    EXPECT_EQ(db.roundStartText(4), "07:45");
    db.setRoundStart(8, 10, 10);
    EXPECT_EQ(db.roundStartText(8), "00:00");
    db.setRoundStart(7, 23, 59);
    EXPECT_EQ(db.roundStartText(7), "23:59");
    EXPECT_FALSE(db.isDirty()); // the caller marks it
}

TEST(Settings, SelectorsNameTheirFields) {
    struct Case16 {
        int selector;
        std::size_t offset;
    } cases16[] = {{0, 56}, {1, 62}, {2, 64}, {3, 60}, {4, 58}, {5, 66}, {6, 1336}};
    DataOps db;
    for (const Case16& c : cases16) {
        // Each selector gets its own value, so two selectors sharing a field or swapped would show
        // up.
        db.setSetting16(c.selector, 100 + c.selector);
        EXPECT_EQ(at<std::int16_t>(db, c.offset), 100 + c.selector) << c.selector;
        EXPECT_EQ(db.getSetting16(c.selector), 100 + c.selector);
    }
    struct Case32 {
        int selector;
        std::size_t offset;
    } cases32[] = {{0, 48}, {1, 52}, {2, 108}, {3, 100}};
    for (const Case32& c : cases32) {
        // The value does not fit in 16 bits, so a field stored too narrow would fail here.
        db.setSetting32(c.selector, -70000 - c.selector);
        EXPECT_EQ(at<std::int32_t>(db, c.offset), -70000 - c.selector) << c.selector;
        EXPECT_EQ(db.getSetting32(c.selector), -70000 - c.selector);
    }
    EXPECT_TRUE(db.isDirty());
    // These named getters read the same fields as 16-bit selector 6 and 32-bit selector 3, which
    // still hold 100 + 6 and -70000 - 3 from the loops.
    EXPECT_EQ(db.poolsMatchCount(), 106);
    EXPECT_EQ(db.options(), static_cast<std::uint32_t>(-70003));

    // Unknown selectors read as 0 and write nothing; the copy lets the final memcmp prove that no
    // byte of the block changed.
    const SettingsBlock before = db.settings();
    for (int selector : {-1, 7, 100}) {
        db.setSetting16(selector, 1);
        EXPECT_EQ(db.getSetting16(selector), 0);
    }
    for (int selector : {-1, 4}) {
        db.setSetting32(selector, 1);
        EXPECT_EQ(db.getSetting32(selector), 0);
    }
    EXPECT_EQ(std::memcmp(&before, &db.settings(), sizeof before), 0);
}

TEST(Settings, ColoursStatusNamesAndRounds) {
    DataOps db;
    db.setColour(ColourDemote, 0x010203);
    EXPECT_EQ(db.getColour(ColourDemote), 0x010203u);
    EXPECT_EQ(value(db.colours().slots[14]), 0x010203u);
    // These ids lie outside the settable colours. Slot 15, right after the one used by
    // ColourDemote, must stay 0.
    for (int id : {999, 1015, 1019}) {
        db.setColour(id, 1);
        EXPECT_EQ(db.getColour(id), 0u);
    }
    EXPECT_EQ(value(db.colours().slots[15]), 0u);

    MainTableConfig config;
    // The configuration is read first because putTableConfig writes the whole structure back;
    // config is uninitialised until then.
    db.getTableConfig(config);
    setText(config.statusNames[7], "Abandoned");
    db.putTableConfig(config);
    EXPECT_EQ(db.statusName(7), "Abandoned");
    EXPECT_EQ(db.statusName(8), "");
    EXPECT_EQ(db.statusName(-1), "");

    db.setCurrentRound(5);
    EXPECT_EQ(db.currentRound(), 5);
    EXPECT_EQ(db.settings().currentRound, 5);
    // Round 8 is refused and the earlier round 5 is kept, not reset to 0.
    db.setCurrentRound(8);
    EXPECT_EQ(db.currentRound(), 5);
}

TEST(Settings, TableConfigurationIsTheBlockFrom124To1355) {
    DataOps db;
    MainTableConfig config;
    // Filling every byte shows both edges of the copy: 124 and 1355 change, while their neighbours
    // 123 and 1356 stay 0. That makes 1355 - 124 + 1 = 1232 bytes.
    std::memset(&config, 0x41, sizeof config);
    db.putTableConfig(config);
    EXPECT_TRUE(db.isDirty());
    EXPECT_EQ(at<std::uint8_t>(db, 123), 0);
    EXPECT_EQ(at<std::uint8_t>(db, 124), 0x41);
    EXPECT_EQ(at<std::uint8_t>(db, 1355), 0x41);
    EXPECT_EQ(at<std::uint8_t>(db, 1356), 0);
    EXPECT_EQ(db.resultIndicator(4), 'A'); // 0x41 as well, read from 1352
    EXPECT_EQ(db.resultIndicator(5), '\0');
}

TEST(Settings, PredictionFactorsAndTheDrawWindow) {
    DataOps db;
    PredictionFactor factor{};
    factor.kind = 5;
    factor.mul = -12;
    ASSERT_TRUE(db.putPredictionFactor(3, 7, factor));
    // Factors take 14 bytes, eight to a group of 112, and kind sits at byte 8 of a factor: 1356 +
    // 336 + 98 + 8 = 1798. Groups run from 0 to 3 and factors from 0 to 7, so (4, 0) and (0, 8)
    // are refused.
    EXPECT_EQ(at<std::uint16_t>(db, 1356 + 112 * 3 + 14 * 7 + 8), 5);
    PredictionFactor out;
    ASSERT_TRUE(db.getPredictionFactor(3, 7, out));
    EXPECT_EQ(value(out.mul), -12);
    EXPECT_FALSE(db.getPredictionFactor(4, 0, out));
    EXPECT_FALSE(db.putPredictionFactor(0, 8, factor));

    // Both limits belong to the draw window: -10 to 10 gives 1, anything below gives 2 and
    // anything above gives 0.
    db.setSetting32(SettingDrawLower, -10);
    db.setSetting32(SettingDrawUpper, 10);
    EXPECT_EQ(db.classifyPrediction(-11), 2);
    EXPECT_EQ(db.classifyPrediction(-10), 1);
    EXPECT_EQ(db.classifyPrediction(10), 1);
    EXPECT_EQ(db.classifyPrediction(11), 0);
}

TEST(Perms, AreFourRecordsMadeOnFirstUse) {
    TempDir dir;
    DataOps db;
    PermRecord perm;
    // The filler shows that getPerm overwrites the whole record with zeroes and does not merely
    // return true.
    std::memset(&perm, 0xAB, sizeof perm);
    ASSERT_TRUE(db.getPerm(2, perm));
    const PermRecord zero{};
    EXPECT_EQ(std::memcmp(&perm, &zero, sizeof perm), 0);
    perm.rows[69] = 0x81;
    ASSERT_TRUE(db.putPerm(3, perm));
    PermRecord back;
    ASSERT_TRUE(db.getPerm(3, back));
    EXPECT_EQ(value(back.rows[69]), 0x81);
    EXPECT_FALSE(db.getPerm(4, back));
    EXPECT_FALSE(db.putPerm(-1, back));

    ASSERT_TRUE(db.save(dir.file("perms.stk")));
    const StackImage perms = parseDataFile(readBytes(dir.file("perms.stk"))).at(FixedStack::Perms);
    EXPECT_EQ(perms.recordSize, 174u);
    // All four records are in the file although only record 3 was put.
    ASSERT_EQ(recordCount(perms), 4u);
    EXPECT_EQ(recordAt<PermRecord>(perms, 3).rows[69], 0x81);
}

TEST(CopySettings, OneRecordPerReport) {
    DataOps db;
    CopySettingsRecord record;
    // A miss returns false but still prepares the record with the requested id and no flags, and
    // it creates the stack. The puts below rely on that id.
    EXPECT_FALSE(db.getCopySettings(6, record));
    EXPECT_EQ(value(record.reportId), 6);
    EXPECT_EQ(value(record.flags), 0);
    EXPECT_NE(db.settings().copySettingsStack, 0);

    record.flags = CopyToFile;
    setText(record.fileName, "fixtures.txt");
    ASSERT_TRUE(db.putCopySettings(record));
    record.flags = CopyToClipboard;
    ASSERT_TRUE(db.putCopySettings(record)); // overwrites
    // The report id is the key: a put with the same id replaces the record, and a new id adds one
    // without touching report 6.
    record.reportId = 1;
    ASSERT_TRUE(db.putCopySettings(record));

    CopySettingsRecord out;
    ASSERT_TRUE(db.getCopySettings(6, out));
    EXPECT_EQ(value(out.flags), CopyToClipboard);
    EXPECT_EQ(textOf(out.fileName), "fixtures.txt");
    EXPECT_TRUE(db.getCopySettings(1, out));
    EXPECT_FALSE(db.getCopySettings(11, out));
}

} // namespace
} // namespace goalvane
