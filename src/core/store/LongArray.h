#pragma once

// LongArray: sorted keyed tables of three 32-bit totals per key (the predictions' tallies), not
// an array.

#include "store/FreeIds.h"
#include "store/StackSlave32.h"

#include <cstdint>
#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>
#include <unordered_map>
#include <vector>

namespace goalvane {

// Keyed tables of three 32-bit totals per key, each table entries of (key, value 1, value 2,
// value 3), always in the table's order. A table is named by an id handed out as a store hands out
// stack ids (the smallest free positive id; a snapshot holds the id table + 0x10000001).
//
// Order types: 0 by key, 1 by value 1 then key, 2 by value 2 then key, any other by value 3 then key;
// ascending or descending. Keys are unique in a table, so the order puts the entries in one
// sequence whatever the order of the changes; each table is a tree that knows the rank of every
// entry, so finding, moving and indexing an entry costs O(log n).
class LongArray {
public:
    static constexpr std::int32_t kNone = 0x7FFFFFFF; // key or value past the end of a table

    StackId createTable(int orderType, bool ascending);          // 0 on failure
    bool deleteTable(StackId table);                             // its snapshot goes with it
    bool setOrder(StackId table, int orderType, bool ascending); // and re-sorts the entries
    // Adds d1..d3 to the entry of key (made if missing), which then moves to its place; the new value 1.
    std::int32_t accumulate(StackId table, std::int32_t key, std::int32_t d1, std::int32_t d2,
                            std::int32_t d3);
    std::int32_t keyAt(StackId table, std::uint32_t index);
    std::int32_t valueAt(StackId table, std::uint32_t index, int which); // which 1, 2, anything else 3
    bool setValues(StackId table, std::uint32_t index, std::int32_t v1, std::int32_t v2, std::int32_t v3);
    bool removeAt(StackId table, std::uint32_t index);
    void clear(StackId table);
    std::uint32_t count(StackId table);
    std::int32_t sum(StackId table, int which);
    bool snapshot(StackId table, bool replace); // an existing snapshot is replaced only with replace
    bool restore(StackId table);                // the snapshot stays

    struct Entry {
        std::int32_t key;
        std::int32_t values[3];
    };

private:
    // The table's order as a strict "goes before".
    struct Before {
        int slot = -1; // -1: by key; else the value compared first
        bool ascending = true;
        bool operator()(const Entry& a, const Entry& b) const;
    };
    using Entries = __gnu_pbds::tree<Entry, __gnu_pbds::null_type, Before, __gnu_pbds::rb_tree_tag,
                                     __gnu_pbds::tree_order_statistics_node_update>;
    struct Table {
        Entries entries;
        std::unordered_map<std::int32_t, Entry> byKey; // the same entries
    };

    static StackId snapshotId(StackId table) { return table + 0x10000001; }
    Table* tableOf(StackId table);
    void insert(Table& t, const Entry& e);
    void erase(Table& t, Entries::iterator at);

    std::unordered_map<StackId, Table> tables_;
    std::unordered_map<StackId, std::vector<Entry>> snapshots_; // by table, in the table's order then
    FreeIds freeIds_;
};

} // namespace goalvane
