#include "store/StackMaster32.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace goalvane {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Shifts make the result independent of the host's byte order. Each byte is widened to unsigned
// first, because a plain byte becomes an int, and shifting that by 24 could reach the sign bit.
// The caller must have four bytes from at onward.
std::uint32_t le32(const Bytes& b, std::size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}

void append32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

Bytes written(StackMaster32& store) {
    char* data = nullptr;
    std::size_t size = 0;
    std::FILE* f = open_memstream(&data, &size);
    EXPECT_TRUE(store.write(f));
    // open_memstream sets the pointer and size reliably only after a flush or close, so the copy
    // is made after this. The buffer then belongs to the caller, who frees it.
    std::fclose(f);
    Bytes out(data, data + size);
    std::free(data);
    return out;
}

bool readFrom(StackMaster32& store, const Bytes& bytes) {
    std::FILE* f = std::tmpfile();
    // An empty vector may have a null data pointer, so the write is skipped, and read gets an
    // empty file.
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    // Goes back to the start; a stream also needs repositioning between writing and reading.
    std::rewind(f);
    const bool ok = store.read(f);
    std::fclose(f);
    return ok;
}

// A small file built by hand: a stack header, a directory and blocks, as the other program writes them.
struct FileBuilder {
    Bytes bytes;
    // The header is seven 32-bit words, 28 bytes, so the directory block starts at offset 28.
    explicit FileBuilder(std::uint32_t count) {
        append32(bytes, 0x00010002);
        append32(bytes, count);
        for (int i = 0; i < 5; ++i) append32(bytes, 0x12345678); // filler
    }
    void block(StackId id, std::uint32_t size, std::uint32_t count) {
        append32(bytes, static_cast<std::uint32_t>(id));
        append32(bytes, size);
        append32(bytes, count);
        append32(bytes, 0x7ABC1234); // filler in the cursor field
    }
    // The id and the 20 bytes after it make 24, the record size given for the directory block.
    void entry(StackId id) {
        append32(bytes, static_cast<std::uint32_t>(id));
        bytes.insert(bytes.end(), 20, 0xEE); // readers ignore the rest of an entry
    }
    void records(std::initializer_list<std::uint8_t> r) { bytes.insert(bytes.end(), r); }
};

// Stacks 5 (two 3-byte records) and -16 (one 2-byte record).
Bytes twoStackFile() {
    FileBuilder f(2);
    // The directory is itself a block, with id -1 and one 24-byte record per stack. Its entries
    // end at 28 + 16 + 2 * 24 = 92, where block 5 starts. That takes 16 + 6 bytes, so block -16
    // starts at 114 and the file ends at 132.
    f.block(-1, 24, 2);
    f.entry(5);
    f.entry(-16);
    f.block(5, 3, 2);
    f.records({1, 2, 3, 4, 5, 6});
    f.block(-16, 2, 1);
    f.records({9, 8});
    return f.bytes;
}

Bytes recordBytes(StackMaster32& store, StackId id) {
    Bytes out, r(store.recordSize(id));
    for (std::uint32_t i = 0; store.get(id, i, r.data()); ++i) out.insert(out.end(), r.begin(), r.end());
    return out;
}

// A store with a stack 3 of one record, the "previous contents" that a failed read must keep.
StackMaster32 previousStore() {
    StackMaster32 store;
    store.createStack(3, 4);
    const std::uint8_t r[4] = {7, 7, 7, 7};
    store.insert(3, r);
    return store;
}

// The list must be exactly this one stack, so stacks taken from a file before the read failed
// would show up here.
void expectPrevious(StackMaster32& store) {
    EXPECT_EQ(store.stackIds(), std::vector<StackId>{3});
    EXPECT_EQ(recordBytes(store, 3), (Bytes{7, 7, 7, 7}));
}

TEST(StoreFile, WriteLaysOutHeaderDirectoryAndBlocks) {
    StackMaster32 store;
    store.createStack(5, 3);
    store.createStack(-16, 2);
    store.createStack(7, 4);
    const std::uint8_t a[3] = {1, 2, 3}, b[3] = {4, 5, 6}, c[2] = {9, 8};
    store.insert(5, a);
    store.insert(5, b);
    store.insert(-16, c);

    const Bytes file = written(store);
    const std::vector<StackId> order = store.stackIds(); // the writer's reordered list is the file order
    // The terms are the header, the directory block and its three entries, then a 16-byte block
    // header with the records of each stack. Stack 7 is empty and adds only its header, which
    // makes 172 bytes.
    ASSERT_EQ(file.size(), 28u + 16 + 3 * 24 + (16 + 6) + (16 + 2) + 16);
    EXPECT_EQ(le32(file, 0), 0x00010002u);
    EXPECT_EQ(le32(file, 4), 3u);

    EXPECT_EQ(static_cast<StackId>(le32(file, 28)), -1);
    EXPECT_EQ(le32(file, 32), 24u);
    EXPECT_EQ(le32(file, 36), 3u);
    std::size_t at = 44;
    for (StackId id : order) {
        EXPECT_EQ(static_cast<StackId>(le32(file, at)), id);
        // Readers ignore these 20 bytes of an entry, and the writer fills them with zeros.
        EXPECT_EQ(Bytes(file.begin() + at + 4, file.begin() + at + 24), Bytes(20, 0));
        at += 24;
    }

    const std::map<StackId, Bytes> content{{5, {1, 2, 3, 4, 5, 6}}, {-16, {9, 8}}, {7, {}}};
    const std::map<StackId, std::uint32_t> sizes{{5, 3}, {-16, 2}, {7, 4}};
    for (StackId id : order) {
        EXPECT_EQ(static_cast<StackId>(le32(file, at)), id);
        EXPECT_EQ(le32(file, at + 4), sizes.at(id));
        const Bytes& records = content.at(id);
        // The count is in records, not bytes: 6 bytes of size 3 give 2, and the empty stack gives
        // 0.
        EXPECT_EQ(le32(file, at + 8), records.size() / sizes.at(id));
        at += 16;
        EXPECT_EQ(Bytes(file.begin() + at, file.begin() + at + records.size()), records);
        at += records.size();
    }
    EXPECT_EQ(at, file.size());
}

TEST(StoreFile, WriterFillerStaysBelowTheLimits) {
    StackMaster32 store;
    store.createStack(1, 4);
    const Bytes file = written(store);
    EXPECT_LT(le32(file, 8) >> 16, 0x7FFFu);
    // The filler words are tested as two 16-bit halves, and each must stay below the limit by
    // itself.
    for (std::size_t at = 12; at < 28; at += 4) {
        EXPECT_LT(le32(file, at) >> 16, 0x7FFFu);
        EXPECT_LT(le32(file, at) & 0xFFFF, 0x7FFFu);
    }
    EXPECT_LT(le32(file, 28 + 12) >> 16, 0x7FFFu);
}

TEST(StoreFile, ReadTakesAHandBuiltFileAndIgnoresFiller) {
    StackMaster32 store = previousStore();
    ASSERT_TRUE(readFrom(store, twoStackFile()));
    const std::vector<StackId> ids = store.stackIds();
    // Compared as sets, so the test does not depend on the order of the stacks after a read.
    EXPECT_EQ(std::set<StackId>(ids.begin(), ids.end()), (std::set<StackId>{5, -16}));
    EXPECT_EQ(store.recordSize(5), 3u);
    EXPECT_EQ(recordBytes(store, 5), (Bytes{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(recordBytes(store, -16), (Bytes{9, 8}));
    EXPECT_FALSE(store.hasStack(3));
}

TEST(StoreFile, EveryTruncationFailsAndKeepsThePreviousContents) {
    const Bytes file = twoStackFile();
    // The cuts run from an empty file to one byte short. At 114 the file ends cleanly between two
    // blocks, and only the directory tells that a stack is missing.
    for (std::size_t cut = 0; cut < file.size(); ++cut) {
        StackMaster32 store = previousStore();
        EXPECT_FALSE(readFrom(store, Bytes(file.begin(), file.begin() + cut))) << "cut at " << cut;
        expectPrevious(store);
    }
}

TEST(StoreFile, DamagedFilesFailAndKeepThePreviousContents) {
    struct Patch {
        // A patch overwrites four bytes, low byte first. In block 5 the record size is at 96 and
        // the record count at 100.
        std::size_t offset;
        std::uint32_t value;
    };
    struct Case {
        const char* what;
        std::vector<Patch> patches;
    };
    // Offsets into twoStackFile(): header 0, directory block 28, entries 44 and 68, blocks 92 and 114.
    const Case cases[] = {
        {"header count disagrees with the directory", {{4, 3}}},
        {"directory id is not -1", {{28, 4}}},
        {"directory record size is not 24", {{32, 20}}},
        {"directory count disagrees with the header", {{36, 1}}},
        {"stack id 0", {{44, 0}, {92, 0}}},
        {"duplicate stack id", {{68, 5}, {114, 5}}},
        {"block id differs from its entry", {{92, 6}}},
        {"record size 0", {{96, 0}}},
        {"absurd record size", {{96, 0x7FFFFFFF}, {100, 0}}},
        {"count beyond the file", {{100, 3}}},
        {"count times size wraps in 32 bits", {{100, 0x55555556}}},
        {"giant count", {{100, 0xFFFFFFFF}}},
        {"giant stack count", {{4, 0xFFFFFFFF}, {36, 0xFFFFFFFF}}},
    };
    // Where two fields must agree, both are patched, so that only the rule under test can fail:
    // stack id 0 goes into the entry and its block alike. In the wrapping case 0x55555556 * 3 is
    // 0x100000002, which in 32 bits would be 2 and seem to fit the file.
    for (const Case& c : cases) {
        Bytes file = twoStackFile();
        for (const Patch& p : c.patches)
            for (int i = 0; i < 4; ++i) file[p.offset + i] = static_cast<std::uint8_t>(p.value >> (8 * i));
        StackMaster32 store = previousStore();
        EXPECT_FALSE(readFrom(store, file)) << c.what;
        expectPrevious(store);
    }
}

class StoreFiles : public ::testing::Test {
protected:
    std::string path(const char* name) const { return dir_.file(name); }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(dir_.path())) out.push_back(e.path().filename());
        return out;
    }

    test::TempDir dir_;
};

TEST_F(StoreFiles, SaveAndLoadRoundTripEveryStack) {
    StackMaster32 store;
    const std::vector<std::pair<StackId, std::uint32_t>> stacks{
        {-16, 2025}, {-11, 466}, {1, 62}, {2, 1}, {9, 16}};
    std::uint8_t seed = 1;
    for (auto [id, size] : stacks) {
        store.createStack(id, size);
        Bytes r(size);
        // The count depends on the id, from 1 record for stack -16 to 26 for stack 9. The seed
        // runs on through all of them, so the contents vary between records and stacks.
        for (int n = 0; n < id + 17; ++n) {
            for (auto& b : r) b = seed = static_cast<std::uint8_t>(seed * 37 + 11);
            store.insert(id, r.data());
        }
        store.setOrder(
            id, [](const std::uint8_t* a, const std::uint8_t* b) { return *a - *b; }, 1);
        // Moves the cursor off 0 wherever a fourth record exists. Together with the order set
        // above, this gives the loaded stacks something to differ in: they start at cursor 0 and
        // unsorted.
        store.get(id, 3, r.data());
    }
    StackMaster32 copy = store;
    ASSERT_TRUE(store.save(path("soccer.stk")));
    EXPECT_EQ(names(), std::vector<std::string>{"soccer.stk"}) << "no temporary file left behind";

    StackMaster32 loaded;
    ASSERT_TRUE(loaded.load(path("soccer.stk")));
    const std::vector<StackId> ids = loaded.stackIds();
    EXPECT_EQ(ids.size(), stacks.size());
    for (auto [id, size] : stacks) {
        ASSERT_TRUE(loaded.hasStack(id));
        EXPECT_EQ(loaded.recordSize(id), size);
        EXPECT_EQ(loaded.recordCount(id), copy.recordCount(id));
        Bytes first(size), key(size);
        // This has to come before the get of index 0, which would put the cursor there and hide a
        // wrong start.
        ASSERT_TRUE(loaded.getRelative(id, first.data(), 0)) << "cursor 0";
        loaded.get(id, 0, key.data());
        EXPECT_EQ(first, key);
        EXPECT_EQ(loaded.find(id, key.data()), -1) << "loaded stacks are unsorted";
        EXPECT_EQ(recordBytes(loaded, id), recordBytes(copy, id));
    }
}

TEST_F(StoreFiles, SaveReplacesTheOldFile) {
    StackMaster32 store = previousStore();
    ASSERT_TRUE(store.save(path("soccer.stk")));
    // The second save holds a different stack, so a mix of old and new contents would show in the
    // loaded ids.
    store.deleteStack(3);
    store.createStack(4, 8);
    ASSERT_TRUE(store.save(path("soccer.stk")));
    StackMaster32 loaded;
    ASSERT_TRUE(loaded.load(path("soccer.stk")));
    EXPECT_EQ(loaded.stackIds(), std::vector<StackId>{4});
}

TEST_F(StoreFiles, FailedSaveLeavesTheTargetAndNoTemporaryFile) {
    std::filesystem::create_directory(path("taken"));
    StackMaster32 store = previousStore();
    EXPECT_FALSE(store.save(path("taken"))) << "a directory cannot be replaced by the file";
    EXPECT_TRUE(std::filesystem::is_directory(path("taken")));
    // A temporary file left in the directory would appear as a second name.
    EXPECT_EQ(names(), std::vector<std::string>{"taken"});
    EXPECT_FALSE(store.save(path("missing/soccer.stk")));
}

TEST_F(StoreFiles, FailedLoadsKeepThePreviousContents) {
    StackMaster32 other;
    other.createStack(1, 8);
    ASSERT_TRUE(other.save(path("good.stk")));
    const Bytes good = test::readBytes(path("good.stk"));
    test::writeBytes(path("short.stk"), Bytes(good.begin(), good.end() - 1));

    for (const char* name : {"missing.stk", "short.stk"}) {
        StackMaster32 store = previousStore();
        EXPECT_FALSE(store.load(path(name))) << name;
        expectPrevious(store);
    }
}

} // namespace
} // namespace goalvane
