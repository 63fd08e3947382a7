#include "store/StackMaster32.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <utility>
#include <vector>

namespace goalvane {
namespace {

// A record of two 32-bit fields; stacks are ordered by key, tag tells equal keys apart.
struct Rec {
    std::int32_t key;
    std::int32_t tag;
    bool operator==(const Rec&) const = default;
};

// The comparator gets raw bytes, so both records are copied out before their fields are read. It
// compares with < and > because a subtraction could overflow, and it ignores the tag, so records
// with one key count as equal.
int byKey(const std::uint8_t* a, const std::uint8_t* b) {
    Rec x, y;
    std::memcpy(&x, a, sizeof x);
    std::memcpy(&y, b, sizeof y);
    return x.key < y.key ? -1 : x.key > y.key ? 1 : 0;
}

// Reads until get fails at the count. Each successful get moves the cursor, so afterwards it
// stands on the last record.
std::vector<Rec> records(StackMaster32& store, StackId id) {
    std::vector<Rec> out;
    Rec r;
    for (std::uint32_t i = 0; store.get(id, i, &r); ++i) out.push_back(r);
    return out;
}

// The cursor, read back through a relative get of 0.
Rec atCursor(StackMaster32& store, StackId id) {
    // No test stores -99, so if the get fails, the caller's comparison fails too instead of
    // matching by chance.
    Rec r{-99, -99};
    EXPECT_TRUE(store.getRelative(id, &r, 0));
    return r;
}

// The order is set before the first insert, so every record is placed by it. Mode 1 sorts
// ascending, 2 descending, and 0 keeps the order of insertion.
StackId sortedStack(StackMaster32& store, int sortMode, const std::vector<Rec>& recs) {
    const StackId id = store.createStack(0, sizeof(Rec));
    store.setOrder(id, byKey, sortMode);
    for (const Rec& r : recs) store.insert(id, &r);
    return id;
}

TEST(StackMaster32, InsertIntoEmptyOrUnsortedStackAppendsWithoutComparing) {
    StackMaster32 store;
    int calls = 0;
    auto counting = [&calls](const std::uint8_t* a, const std::uint8_t* b) {
        ++calls;
        return byKey(a, b);
    };
    const StackId sorted = store.createStack(0, sizeof(Rec));
    store.setOrder(sorted, counting, 1);
    const Rec r{5, 0};
    ASSERT_TRUE(store.insert(sorted, &r));
    EXPECT_EQ(calls, 0);

    const StackId unsorted = store.createStack(0, sizeof(Rec));
    store.setOrder(unsorted, counting, 0);
    // Inserting 3, 1, 2 would need comparisons if the mode were not 0, even though a comparator is
    // registered.
    for (std::int32_t k : {3, 1, 2}) {
        const Rec u{k, 0};
        store.insert(unsorted, &u);
    }
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(records(store, unsorted), (std::vector<Rec>{{3, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(atCursor(store, unsorted), (Rec{2, 0}));
}

TEST(StackMaster32, SortedInsertPlacesEqualRecordsBeforeExistingOnesInBothModes) {
    const std::vector<Rec> input{{2, 1}, {1, 2}, {2, 3}, {3, 4}, {2, 5}};
    struct Case {
        int sortMode;
        std::vector<Rec> expected;
        Rec lastAtCursor;
    };
    const Case cases[] = {
        {1, {{1, 2}, {2, 5}, {2, 3}, {2, 1}, {3, 4}}, {2, 5}},
        {2, {{3, 4}, {2, 5}, {2, 3}, {2, 1}, {1, 2}}, {2, 5}},
    };
    // The key 2 arrives with tags 1, 3 and 5, and each goes in front of the equal ones already
    // there, giving 5, 3, 1. Reversing the sort direction does not reverse the equal records.
    for (const Case& c : cases) {
        StackMaster32 store;
        const StackId id = sortedStack(store, c.sortMode, input);
        EXPECT_EQ(records(store, id), c.expected) << "sort mode " << c.sortMode;
        // Reading the records has moved the first stack's cursor, so a second one is built to see
        // where the last insert left it.
        const StackId again = sortedStack(store, c.sortMode, input);
        EXPECT_EQ(atCursor(store, again), c.lastAtCursor) << "cursor is the inserted index";
    }
}

// Inserts merged in at the next read give what inserting each at once gave: the same records in
// the same order and the cursor on the last one inserted, in both modes, among many equal keys,
// between reads at random moments, and over records lying out of the order set over them.
TEST(StackMaster32, InsertsMergedLaterLeaveWhatInsertingEachAtOnceLeft) {
    // The one-by-one insert: before the first record it does not stay after.
    const auto modelInsert = [](std::vector<Rec>& model, const Rec& r, int sortMode) {
        std::size_t lo = 0, hi = model.size();
        while (lo != hi) { // the binary search over the records as they lie
            const std::size_t mid = lo + (hi - lo) / 2;
            const bool after = sortMode == 1 ? model[mid].key < r.key : r.key < model[mid].key;
            if (after) lo = mid + 1; else hi = mid;
        }
        model.insert(model.begin() + std::ptrdiff_t(lo), r);
        return model[lo];
    };
    std::mt19937 random(7);
    for (const int sortMode : {1, 2}) {
        for (const bool outOfOrder : {false, true}) {
            StackMaster32 store;
            const StackId id = store.createStack(0, sizeof(Rec));
            std::vector<Rec> model;
            if (outOfOrder) { // records stored unsorted, then an order set over them
                for (std::int32_t k : {5, 1, 4, 2, 3}) {
                    const Rec r{k, -k};
                    store.insert(id, &r);
                    model.push_back(r);
                }
            }
            store.setOrder(id, byKey, sortMode);
            Rec last{};
            for (std::int32_t n = 0; n < 400; ++n) {
                const Rec r{std::int32_t(random() % 12), n};
                ASSERT_TRUE(store.insert(id, &r));
                last = modelInsert(model, r, sortMode);
                EXPECT_EQ(store.recordCount(id), model.size());
                if (random() % 10 == 0) {
                    ASSERT_EQ(atCursor(store, id), last) << "mode " << sortMode << " at " << n;
                    ASSERT_EQ(records(store, id), model) << "mode " << sortMode << " at " << n;
                }
            }
            const Rec final{6, 1000}; // after the reads, which moved the cursor
            ASSERT_TRUE(store.insert(id, &final));
            EXPECT_EQ(atCursor(store, id), modelInsert(model, final, sortMode));
            EXPECT_EQ(records(store, id), model);
        }
    }
}

TEST(StackMaster32, FindCopiesTheMatchOverTheKeyAndMovesTheCursor) {
    for (int mode : {1, 2}) {
        StackMaster32 store;
        const StackId id = sortedStack(store, mode, {{4, 40}, {1, 10}, {3, 30}, {2, 20}, {5, 50}});
        for (std::int32_t k = 1; k <= 5; ++k) {
            // The tag starts as 0 and comes back as 10 times the key, which shows that the whole
            // stored record was copied out and not just compared.
            Rec key{k, 0};
            const std::int32_t index = store.find(id, &key);
            ASSERT_GE(index, 0);
            EXPECT_EQ(key, (Rec{k, k * 10}));
            Rec at;
            store.get(id, static_cast<std::uint32_t>(index), &at);
            EXPECT_EQ(at, key);
            // Moves the cursor to the first record, so that the following find has to bring it
            // back to the match.
            store.get(id, 0, &at);
            Rec again{k, 0};
            store.find(id, &again);
            EXPECT_EQ(atCursor(store, id), key);
        }
        Rec missing{9, 7};
        EXPECT_EQ(store.find(id, &missing), -1);
        EXPECT_EQ(missing, (Rec{9, 7}));
    }
}

TEST(StackMaster32, FindWithoutAnOrderOrRecordsFailsAndLeavesTheKeyAlone) {
    StackMaster32 store;
    const Rec r{1, 1};
    const StackId modeZero = store.createStack(0, sizeof(Rec));
    store.setOrder(modeZero, byKey, 0);
    store.insert(modeZero, &r);
    const StackId noComparator = store.createStack(0, sizeof(Rec));
    store.setOrder(noComparator, {}, 1);
    store.insert(noComparator, &r);
    const StackId empty = sortedStack(store, 1, {});
    // These are four different reasons to fail: mode 0, no comparator, no records and no such
    // stack. Two of the stacks do hold a record with key 1, and its tag 1 would show in the key if
    // it were copied.
    for (StackId id : {modeZero, noComparator, empty, 999}) {
        Rec key{1, 0};
        EXPECT_EQ(store.find(id, &key), -1) << "stack " << id;
        EXPECT_EQ(key, (Rec{1, 0}));
    }
}

// No order is set, so the record at index k has key k, and a test can read the cursor position
// straight from the key. A count of 0 gives an empty stack.
StackId keysStack(StackMaster32& store, std::int32_t count) {
    const StackId id = store.createStack(0, sizeof(Rec));
    for (std::int32_t k = 0; k < count; ++k) {
        const Rec r{k, 0};
        store.insert(id, &r);
    }
    return id;
}

std::vector<std::int32_t> keys(StackMaster32& store, StackId id) {
    std::vector<std::int32_t> out;
    for (const Rec& r : records(store, id)) out.push_back(r.key);
    return out;
}

TEST(StackMaster32, RemoveMovesRecordsDownAndPlacesTheCursor) {
    struct Case {
        std::int32_t count;
        std::uint32_t index;
        std::int32_t cursorKey;
        std::vector<std::int32_t> left;
    };
    const Case cases[] = {
        {3, 2, 1, {0, 1}}, // the last index: the cursor goes to the new last record
        {3, 0, 1, {1, 2}}, // otherwise it stays on the removed index
        {3, 1, 2, {0, 2}},
    };
    for (const Case& c : cases) {
        StackMaster32 store;
        const StackId id = keysStack(store, c.count);
        ASSERT_TRUE(store.remove(id, c.index));
        // Removing index 0 of 0, 1, 2 keeps the cursor at 0, where key 1 now lies. Removing index
        // 2 leaves no record there, so the cursor steps back to key 1. This is read before the
        // keys are listed, which would move it.
        EXPECT_EQ(atCursor(store, id).key, c.cursorKey) << "removed " << c.index;
        EXPECT_EQ(keys(store, id), c.left);
        // Index 2 was valid before the removal, but now equals the count.
        EXPECT_FALSE(store.remove(id, 2)) << "index not below the count";
        EXPECT_EQ(keys(store, id), c.left);
    }
}

TEST(StackMaster32, RemovingTheOnlyRecordLeavesTheCursorAtZero) {
    StackMaster32 store;
    const StackId id = keysStack(store, 1);
    ASSERT_TRUE(store.remove(id, 0));
    Rec r;
    // With no records even an offset of 0 fails, so the cursor of an empty stack cannot be read
    // this way.
    EXPECT_FALSE(store.getRelative(id, &r, 0));
    // Save the cursor, let two appends move it, and restore it: it was 0.
    ASSERT_TRUE(store.pushCursor(id));
    const Rec a{10, 0}, b{11, 0};
    store.insert(id, &a);
    store.insert(id, &b);
    ASSERT_TRUE(store.popCursor(id));
    EXPECT_EQ(atCursor(store, id).key, 10);
}

TEST(StackMaster32, PutMovesARecordToItsSortedPlaceUnlessInPlace) {
    StackMaster32 store;
    const StackId id = sortedStack(store, 1, {{1, 0}, {2, 0}, {3, 0}, {4, 0}});
    const Rec moved{5, 1};
    // Without the in-place flag the record leaves index 0 and is inserted again by the order, so 5
    // ends up last. The cursor stays at 0, where key 2 has moved down.
    ASSERT_TRUE(store.put(id, 0, &moved, false));
    EXPECT_EQ(atCursor(store, id).key, 2) << "the cursor is the given index, not the new place";
    EXPECT_EQ(keys(store, id), (std::vector<std::int32_t>{2, 3, 4, 5}));

    const Rec kept{0, 2};
    // In place means the record is overwritten where it is, even if that breaks the sort order, as
    // 0 after 3 does here.
    ASSERT_TRUE(store.put(id, 2, &kept, true));
    EXPECT_EQ(keys(store, id), (std::vector<std::int32_t>{2, 3, 0, 5}));
    EXPECT_FALSE(store.put(id, 4, &kept, true));
    // Index 4 equals the count. A refused put must not have removed or added a record on the way,
    // hence the count check.
    EXPECT_FALSE(store.put(id, 4, &kept, false));
    EXPECT_EQ(store.recordCount(id), 4u);

    const StackId unsorted = keysStack(store, 3);
    // Without an order there is no sorted place to move to, so the record stays at the given
    // index.
    ASSERT_TRUE(store.put(unsorted, 0, &moved, false));
    EXPECT_EQ(keys(store, unsorted), (std::vector<std::int32_t>{5, 1, 2}));
}

TEST(StackMaster32, ResizeRecordsZeroFillsOrTruncatesEachRecord) {
    StackMaster32 store;
    const StackId id = store.createStack(0, 4);
    const std::uint8_t a[4] = {1, 2, 3, 4}, b[4] = {5, 6, 7, 8};
    store.insert(id, a);
    store.insert(id, b);

    // The zeros must follow each record. If they were only added after the last one, record 1
    // would read 7, 8, 0, 0, 0, 0.
    ASSERT_TRUE(store.resizeRecords(id, 6));
    EXPECT_EQ(store.recordSize(id), 6u);
    std::uint8_t wide[6];
    store.get(id, 1, wide);
    EXPECT_EQ(std::vector<std::uint8_t>(wide, wide + 6), (std::vector<std::uint8_t>{5, 6, 7, 8, 0, 0}));

    // Going from 6 to 3 bytes drops the two zeros and also the last of the original four bytes.
    ASSERT_TRUE(store.resizeRecords(id, 3));
    std::uint8_t narrow[3];
    store.get(id, 0, narrow);
    EXPECT_EQ(std::vector<std::uint8_t>(narrow, narrow + 3), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(store.recordCount(id), 2u);

    EXPECT_FALSE(store.resizeRecords(id, 0));
    EXPECT_FALSE(store.resizeRecords(id, StackMaster32::kMaxRecordSize + 1));
    EXPECT_EQ(store.recordSize(id), 3u);
}

TEST(StackMaster32, CopyStackInsertsIntoTheDestinationsOrder) {
    StackMaster32 store;
    const StackId source = keysStack(store, 0);
    for (std::int32_t k : {2, 3, 1}) {
        const Rec r{k, 0};
        store.insert(source, &r);
    }

    // Destination 0 asks for a new stack. The source has id 1, so the copy gets 2, the smallest
    // free one.
    const StackId fresh = store.copyStack(source, 0, byKey, 2);
    EXPECT_EQ(fresh, 2);
    EXPECT_EQ(keys(store, fresh), (std::vector<std::int32_t>{3, 2, 1}));

    // An existing destination loses its records; without a comparator it keeps its own order.
    const StackId ascending = sortedStack(store, 1, {{9, 0}});
    EXPECT_EQ(store.copyStack(source, ascending, {}, 0), ascending);
    EXPECT_EQ(keys(store, ascending), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(store.copyStack(fresh, ascending, byKey, 2), ascending);
    EXPECT_EQ(keys(store, ascending), (std::vector<std::int32_t>{3, 2, 1}));
    const Rec four{4, 0};
    store.insert(ascending, &four);
    EXPECT_EQ(keys(store, ascending).front(), 4) << "the new order stays registered";

    // A named destination that does not exist is made with the source's record size.
    EXPECT_EQ(store.copyStack(source, -13, {}, 0), -13);
    EXPECT_EQ(store.recordSize(-13), sizeof(Rec));
    EXPECT_EQ(keys(store, -13), (std::vector<std::int32_t>{2, 3, 1}));

    // Copying a stack onto itself with an order re-sorts it.
    EXPECT_EQ(store.copyStack(source, source, byKey, 1), source);
    EXPECT_EQ(keys(store, source), (std::vector<std::int32_t>{1, 2, 3}));

    // A result of 0 means failure, and the failed copy must not create the missing source either.
    EXPECT_EQ(store.copyStack(77, 0, {}, 0), 0) << "missing source";
    EXPECT_FALSE(store.hasStack(77));
}

TEST(StackMaster32, CopyStackRefusesADestinationOfAnotherRecordSize) {
    StackMaster32 store;
    const StackId source = keysStack(store, 2);
    const StackId narrow = store.createStack(0, 4);
    const std::uint8_t bytes[4] = {1, 2, 3, 4};
    store.insert(narrow, bytes);
    EXPECT_EQ(store.copyStack(source, narrow, {}, 0), 0);
    // The record is still there, so the sizes, 8 and 4 bytes, are compared before the destination
    // is emptied.
    EXPECT_EQ(store.recordCount(narrow), 1u);
}

TEST(StackMaster32, CreateStackAllocatesTheSmallestFreePositiveId) {
    StackMaster32 store;
    for (StackId id : {1, 2, 4, -16}) EXPECT_EQ(store.createStack(id, 8), id);
    // Ids 1, 2 and 4 are in use, so 3 is the first gap. With that filled, the next free id is 5,
    // and the deleted 1 comes back before anything larger. The negative id plays no part.
    EXPECT_EQ(store.createStack(0, 8), 3);
    EXPECT_EQ(store.createStack(0, 8), 5);
    EXPECT_TRUE(store.deleteStack(1));
    EXPECT_EQ(store.createStack(0, 8), 1);
    EXPECT_FALSE(store.deleteStack(1000));
}

TEST(StackMaster32, CreateStackRefusesWhatCouldNotBeSavedAndReadBack) {
    StackMaster32 store;
    ASSERT_EQ(store.createStack(7, 8), 7);
    const Rec r{1, 1};
    store.insert(7, &r);
    // Reading a file rejects a duplicate id, a record size of 0 and one beyond reason, so such
    // stacks are refused at creation.
    EXPECT_EQ(store.createStack(7, 8), 0) << "a second stack of one id";
    EXPECT_EQ(store.recordCount(7), 1u);
    EXPECT_EQ(store.createStack(0, 0), 0);
    EXPECT_EQ(store.createStack(8, StackMaster32::kMaxRecordSize + 1), 0);
    EXPECT_EQ(store.stackIds(), std::vector<StackId>{7});
}

TEST(StackMaster32, LookupsMoveTheStackToTheFront) {
    StackMaster32 store;
    // Each new stack goes to the front, so the list starts with the newest.
    for (StackId id : {1, 2, 3}) store.createStack(id, 8);
    EXPECT_EQ(store.stackIds(), (std::vector<StackId>{3, 2, 1}));
    store.hasStack(1);
    EXPECT_EQ(store.stackIds(), (std::vector<StackId>{1, 3, 2}));
    store.recordCount(2);
    EXPECT_EQ(store.stackIds(), (std::vector<StackId>{2, 1, 3}));
    // A lookup that finds nothing leaves the order alone.
    store.hasStack(9);
    EXPECT_EQ(store.stackIds(), (std::vector<StackId>{2, 1, 3}));
}

TEST(StackMaster32, CursorIterationNestsWithPushAndPop) {
    StackMaster32 store;
    const StackId id = keysStack(store, 3);
    std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
    Rec outer, inner;
    for (bool ok = store.getFirst(id, &outer); ok; ok = store.getRelative(id, &outer, 1)) {
        // Both loops use the one cursor of this stack. Without saving it, the inner loop would
        // leave it on the last record, the outer step would fail, and only 3 of the 9 pairs would
        // be made.
        ASSERT_TRUE(store.pushCursor(id));
        for (bool in = store.getFirst(id, &inner); in; in = store.getRelative(id, &inner, 1))
            pairs.emplace_back(outer.key, inner.key);
        ASSERT_TRUE(store.popCursor(id));
    }
    EXPECT_EQ(pairs.size(), 9u);
    EXPECT_EQ(pairs.back(), std::make_pair(2, 2));
    EXPECT_FALSE(store.popCursor(id)) << "nothing left to pop";

    ASSERT_TRUE(store.getLast(id, &outer));
    EXPECT_EQ(outer.key, 2);
    // The cursor is at 2, so +1 and -3 both leave the stack. Neither failure moves it, which is
    // why -2 then reaches index 0.
    EXPECT_FALSE(store.getRelative(id, &outer, 1));
    EXPECT_FALSE(store.getRelative(id, &outer, -3));
    EXPECT_TRUE(store.getRelative(id, &outer, -2));
    EXPECT_EQ(outer.key, 0);
    EXPECT_FALSE(store.get(id, 3, &outer));
    EXPECT_EQ(atCursor(store, id).key, 0) << "a failed get leaves the cursor";
}

TEST(StackMaster32, PushAndPopOfEveryStack) {
    StackMaster32 store;
    const StackId a = keysStack(store, 3), b = keysStack(store, 3);
    Rec r;
    store.get(a, 1, &r);
    store.get(b, 2, &r);
    // Id 0 stands for every stack here, so one call saves both cursors, 1 and 2, and one pop
    // brings both back.
    ASSERT_TRUE(store.pushCursor(0));
    store.get(a, 0, &r);
    store.get(b, 0, &r);
    ASSERT_TRUE(store.popCursor(0));
    EXPECT_EQ(atCursor(store, a).key, 1);
    EXPECT_EQ(atCursor(store, b).key, 2);
    EXPECT_FALSE(store.popCursor(0));
}

TEST(StackMaster32, EveryOperationOnAMissingStackFails) {
    StackMaster32 store;
    store.createStack(1, sizeof(Rec));
    Rec r{1, 1};
    // Stack 1 exists and 2 does not. The list at the end shows that none of these calls created
    // stack 2 as a side effect.
    const StackId none = 2;
    EXPECT_FALSE(store.hasStack(none));
    EXPECT_EQ(store.recordCount(none), 0u);
    EXPECT_EQ(store.recordSize(none), 0u);
    EXPECT_FALSE(store.insert(none, &r));
    EXPECT_FALSE(store.remove(none, 0));
    EXPECT_FALSE(store.get(none, 0, &r));
    EXPECT_FALSE(store.getFirst(none, &r));
    EXPECT_FALSE(store.getLast(none, &r));
    EXPECT_FALSE(store.getRelative(none, &r, 0));
    EXPECT_FALSE(store.put(none, 0, &r, true));
    EXPECT_EQ(store.find(none, &r), -1);
    EXPECT_FALSE(store.setOrder(none, byKey, 1));
    EXPECT_FALSE(store.resizeRecords(none, 4));
    EXPECT_FALSE(store.pushCursor(none));
    EXPECT_FALSE(store.popCursor(none));
    EXPECT_FALSE(store.getFirst(1, &r)) << "an empty stack has no first record";
    EXPECT_FALSE(store.getLast(1, &r));
    EXPECT_EQ(store.stackIds(), std::vector<StackId>{1});
}

} // namespace
} // namespace goalvane
