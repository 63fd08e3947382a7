/*
 * Exercises tables of integer entries, each a key with three values, held in an order that is set
 * at creation and can be changed later. The tests fill a table through accumulate, read it back by
 * index and compare the sequence, so contents and order are checked together. The earlier tests
 * each pin down a few rules, such as ties, the ends of the value range and snapshots. The last one
 * hashes the outcome of a long seeded run of mixed operations.
 */
#include "store/LongArray.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace goalvane {
namespace {

using Entry = std::array<std::int32_t, 4>; // key, value 1, value 2, value 3

std::vector<Entry> entries(LongArray& a, StackId table) {
    std::vector<Entry> out;
    for (std::uint32_t i = 0; i < a.count(table); ++i)
        out.push_back(
            {a.keyAt(table, i), a.valueAt(table, i, 1), a.valueAt(table, i, 2), a.valueAt(table, i, 3)});
    return out;
}

TEST(LongArray, AccumulateAddsToTheEntryOfTheKey) {
    LongArray a;
    const StackId t = a.createTable(0, true);
    EXPECT_EQ(a.accumulate(t, 7, 1, 0, 0), 1);
    // Key 7 exists by now, so the values are added to it: value 1 becomes 1 + 2 = 3, which is also
    // the result, and value 2 becomes 0 + 5.
    EXPECT_EQ(a.accumulate(t, 7, 2, 5, 0), 3);
    EXPECT_EQ(entries(a, t), (std::vector<Entry>{{7, 3, 5, 0}}));
    a.accumulate(t, 2, 1, 1, 1);
    a.accumulate(t, 9, 4, 4, 4);
    EXPECT_EQ(entries(a, t), (std::vector<Entry>{{2, 1, 1, 1}, {7, 3, 5, 0}, {9, 4, 4, 4}}));
    EXPECT_EQ(a.sum(t, 1), 8);
    EXPECT_EQ(a.sum(t, 2), 10);
    EXPECT_EQ(a.sum(t, 0), 5) << "anything but 1 and 2 is value 3";
    EXPECT_EQ(a.accumulate(999, 1, 1, 1, 1), LongArray::kNone);
}

TEST(LongArray, TablesKeepTheirOrder) {
    struct Case {
        int orderType;
        bool ascending;
        std::vector<std::int32_t> keys;
    };
    // Entries (key, v1, v2, v3): (1, 5, 0, 9), (2, 7, 3, 9), (3, 5, 3, 1), (4, 0, 3, 9).
    const Case cases[] = {
        {0, true, {1, 2, 3, 4}},  {0, false, {4, 3, 2, 1}},
        {1, false, {2, 3, 1, 4}}, // the largest value 1 first; equal values by key, descending
        {1, true, {4, 1, 3, 2}},  {2, true, {1, 2, 3, 4}},
        {7, false, {4, 2, 1, 3}},
    };
    // Order type 2 sorts by value 2: key 1 has 0, while keys 2, 3 and 4 share 3 and fall back to
    // key order. Type 7 sorts by value 3, so descending puts the three entries with 9 first, as 4,
    // 2, 1, and key 3 with its 1 last.
    for (const Case& c : cases) {
        LongArray a;
        const StackId t = a.createTable(c.orderType, c.ascending);
        a.accumulate(t, 3, 5, 3, 1);
        a.accumulate(t, 1, 5, 0, 9);
        a.accumulate(t, 4, 0, 3, 9);
        a.accumulate(t, 2, 7, 3, 9);
        std::vector<std::int32_t> keys;
        for (const Entry& e : entries(a, t)) keys.push_back(e[0]);
        EXPECT_EQ(keys, c.keys) << "order type " << c.orderType
                                << (c.ascending ? " ascending" : " descending");
    }
}

TEST(LongArray, OrdersHoldAcrossTheWholeValueRange) {
    // 2147483648 does not fit in a 32-bit int, so the minimum is written as a subtraction. With
    // these values a comparison that subtracts would overflow, for example at kMax - (-1), and
    // could order the entries wrongly.
    constexpr std::int32_t kMin = -2147483647 - 1, kMax = 2147483647;
    LongArray a;
    const StackId byKey = a.createTable(0, true);
    const StackId byValue = a.createTable(1, false);
    for (std::int32_t k : {kMax, -1, kMin, 0, 1}) {
        a.accumulate(byKey, k, 0, 0, 0);
        a.accumulate(byValue, k, k, 0, 0);
    }
    std::vector<std::int32_t> ascending, descending;
    for (std::uint32_t i = 0; i < a.count(byKey); ++i) ascending.push_back(a.keyAt(byKey, i));
    for (std::uint32_t i = 0; i < a.count(byValue); ++i) descending.push_back(a.valueAt(byValue, i, 1));
    EXPECT_EQ(ascending, (std::vector<std::int32_t>{kMin, -1, 0, 1, kMax}));
    EXPECT_EQ(descending, (std::vector<std::int32_t>{kMax, 1, 0, -1, kMin}));
}

TEST(LongArray, SetOrderResortsAndSetValuesMovesTheEntry) {
    LongArray a;
    const StackId t = a.createTable(0, true);
    for (std::int32_t k = 1; k <= 4; ++k) a.accumulate(t, k, 10 * k, 0, 0);
    ASSERT_TRUE(a.setOrder(t, 1, false));
    EXPECT_EQ(a.keyAt(t, 0), 4);
    EXPECT_EQ(a.keyAt(t, 3), 1);
    // After the re-sort, index 3 holds key 1. Its new value 99 is the largest, so the entry moves
    // to index 0 and index 3 then names a different entry.
    ASSERT_TRUE(a.setValues(t, 3, 99, 1, 2));
    EXPECT_EQ(entries(a, t).front(), (Entry{1, 99, 1, 2}));
    EXPECT_FALSE(a.setValues(t, 4, 0, 0, 0));
    // The value 50 belongs between 99 and 40, which is index 1.
    a.accumulate(t, 5, 50, 0, 0);
    EXPECT_EQ(a.keyAt(t, 1), 5) << "new entries follow the new order";
    EXPECT_FALSE(a.setOrder(999, 0, true));
}

TEST(LongArray, OutOfRangeGivesTheNoneValue) {
    LongArray a;
    const StackId t = a.createTable(0, true);
    a.accumulate(t, 1, 2, 3, 4);
    // The table has one entry, so index 1 equals the count and is the first index out of range.
    EXPECT_EQ(a.keyAt(t, 1), LongArray::kNone);
    for (int which : {1, 2, 3}) EXPECT_EQ(a.valueAt(t, 1, which), LongArray::kNone);
    EXPECT_EQ(a.valueAt(t, 0, 3), 4);
    EXPECT_FALSE(a.removeAt(t, 1));
    EXPECT_TRUE(a.removeAt(t, 0));
    EXPECT_EQ(a.count(t), 0u);
}

TEST(LongArray, SnapshotAndRestore) {
    LongArray a;
    const StackId t = a.createTable(0, false);
    a.accumulate(t, 1, 1, 0, 0);
    a.accumulate(t, 2, 2, 0, 0);
    EXPECT_FALSE(a.restore(t)) << "no snapshot yet";
    ASSERT_TRUE(a.snapshot(t, false));
    a.accumulate(t, 3, 3, 0, 0);
    EXPECT_FALSE(a.snapshot(t, false)) << "one exists";
    // This raises value 1 of key 1 to 6. The restore has to undo that as well as drop key 3, so
    // the snapshot holds values and not just keys.
    a.accumulate(t, 1, 5, 0, 0);
    ASSERT_TRUE(a.restore(t));
    EXPECT_EQ(entries(a, t), (std::vector<Entry>{{2, 2, 0, 0}, {1, 1, 0, 0}}));
    ASSERT_TRUE(a.restore(t)) << "the snapshot stays";

    a.clear(t);
    EXPECT_EQ(a.count(t), 0u);
    // With true, a new snapshot replaces the one that exists. It is taken of the cleared table, so
    // the restore below goes back to no entries rather than to the two saved earlier.
    ASSERT_TRUE(a.snapshot(t, true));
    a.accumulate(t, 4, 4, 0, 0);
    ASSERT_TRUE(a.restore(t));
    EXPECT_EQ(a.count(t), 0u);
}

TEST(LongArray, DeletedTablesTakeTheirSnapshotAlong) {
    LongArray a;
    const StackId t = a.createTable(0, true);
    a.accumulate(t, 1, 1, 1, 1);
    a.snapshot(t, false);
    ASSERT_TRUE(a.deleteTable(t));
    EXPECT_FALSE(a.deleteTable(t));
    // The freed id is handed out again. A snapshot left behind under that id would be restored
    // into a table that never had one.
    const StackId again = a.createTable(0, true);
    ASSERT_EQ(again, t);
    EXPECT_FALSE(a.restore(again));
    EXPECT_TRUE(a.snapshot(again, false));
}

// A fixed run of every operation over a few tables of every order, against the results this run
// has always given (tables ids, returned values and every entry in index order).
TEST(LongArray, MixedRunGivesTheResultsItAlwaysGave) {
    LongArray a;
    // The expected hash rests on the exact sequence of draws: adding, dropping or reordering a
    // call to random changes every step after it.
    std::mt19937 random(7);
    std::vector<StackId> tables;
    std::uint64_t hash = 0xCBF29CE484222325ull;
    const auto trace = [&hash](std::int64_t v) {
        // This is FNV-1a over the eight bytes of the value, low byte first, so the order of the
        // traced values counts as well as the values.
        for (int i = 0; i < 8; ++i) hash = (hash ^ std::uint8_t(v >> (8 * i))) * 0x100000001B3ull;
    };
    const auto value = [&random] { return static_cast<std::int32_t>(random() % 41) - 20; };
    for (int step = 0; step < 30000; ++step) {
        const std::uint32_t op = random() % 100;
        if (tables.empty() || op < 2) {
            tables.push_back(a.createTable(int(random() % 5), random() % 2 == 0));
            trace(tables.back());
            continue;
        }
        const StackId t = tables[random() % tables.size()];
        // Reaches up to one past the count: with 3 entries the index is 0 to 4, so the failing
        // results for 3 and 4 are traced too.
        const std::uint32_t index = random() % (a.count(t) + 2);
        if (op < 3) {
            trace(a.deleteTable(t));
            tables.erase(std::find(tables.begin(), tables.end(), t));
        } else if (op < 70) {
            trace(a.accumulate(t, static_cast<std::int32_t>(random() % 300), value(), value(), value()));
        } else if (op < 75) {
            trace(a.setOrder(t, int(random() % 5), random() % 2 == 0));
        } else if (op < 85) {
            trace(a.setValues(t, index, value(), value(), value()));
        } else if (op < 90) {
            trace(a.removeAt(t, index));
        } else if (op < 91) {
            a.clear(t);
        } else if (op < 95) {
            trace(a.snapshot(t, random() % 2 == 0));
        } else if (op < 98) {
            trace(a.restore(t));
        } else {
            trace(a.sum(t, int(random() % 4)));
            for (const Entry& e : entries(a, t))
                for (const std::int32_t v : e) trace(v);
        }
    }
    // Entries are traced during the run only by the last branch, so this final pass catches
    // changes made since then.
    for (const StackId t : tables)
        for (const Entry& e : entries(a, t))
            for (const std::int32_t v : e) trace(v);
    EXPECT_EQ(hash, 1481454550589785776u);
}

} // namespace
} // namespace goalvane
