#pragma once

#include "store/StackMaster32.h"

#include <cstdint>

namespace goalvane {

// Keyed tables of three 32-bit totals per key, each table one stack of 16-byte entries
// (key, value 1, value 2, value 3) in a private store. A table is named by its stack id.
//
// Order types: 0 by key, 1 by value 1 then key, 2 by value 2 then key, any other by value 3 then key;
// ascending or descending.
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

private:
    static constexpr StackId kScratchId = 0x10000000;
    static StackId snapshotId(StackId table) { return table + 0x10000001; }

    StackMaster32 store_;
};

} // namespace goalvane
