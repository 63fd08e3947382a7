#pragma once

// StackSlave32: one stack of the record store, its fixed-size records in one buffer, kept in order.

#include <cstdint>
#include <functional>
#include <vector>

namespace goalvane {

using StackId = std::int32_t;
// Compares two records: negative, zero or positive.
using Comparator = std::function<int(const std::uint8_t* a, const std::uint8_t* b)>;

// One stack of the record store: fixed-size records in one contiguous buffer, in index order,
// with an optional order (comparator and sort mode: 0 unsorted, 1 ascending, other descending),
// a cursor on the record last touched and a LIFO of saved cursors.
//
// A record inserted into a sorted stack goes before the records that compare equal to it. Such
// inserts wait in a list of their own and are merged in, all at once, by the next use of the
// stack other than an insert: adding n records one by one costs n log n, not n squared. The
// result, the cursor included, is that of inserting them one at a time.
class StackSlave32 {
public:
    StackSlave32(StackId id, std::uint32_t recordSize) : id_(id), recordSize_(recordSize) {}

    StackId id() const { return id_; }
    std::uint32_t recordSize() const { return recordSize_; }
    std::uint32_t count() const {
        return static_cast<std::uint32_t>((records_.size() + pending_.size()) / recordSize_);
    }
    std::uint32_t cursor() const {
        settle();
        return cursor_;
    }
    const std::uint8_t* records() const {
        settle();
        return records_.data();
    }
    bool isSorted() const { return cmp_ && sortMode_ != 0; }

    bool insert(const void* record);
    bool remove(std::uint32_t index);
    bool get(std::uint32_t index, void* out);
    bool getRelative(void* out, std::int32_t offset);
    bool put(std::uint32_t index, const void* record, bool inPlace);
    std::int32_t find(void* key);
    void setOrder(Comparator cmp, int sortMode);
    bool resizeRecords(std::uint32_t newSize);
    void clear();
    void pushCursor() {
        settle();
        savedCursors_.push_back(cursor_);
    }
    bool popCursor();
    // Takes over count whole records read from a file; the cursor becomes 0.
    void adopt(std::vector<std::uint8_t> records);

private:
    // Index where a record goes (before all records comparing equal); sets *match on an equal one.
    std::uint32_t search(const std::uint8_t* record, std::int32_t* match) const;
    bool insertAt(std::uint32_t index, const void* record);
    // Whether a record already in the stack stays before one inserted after it.
    bool staysBefore(const std::uint8_t* stored, const std::uint8_t* inserted) const;
    // Whether the merged records lie in the stack's order.
    bool inOrder() const;
    // Merges the waiting inserts in.
    void settle() const;

    StackId id_;
    std::uint32_t recordSize_;
    // Mutable: merging the waiting inserts in changes no record, order or count that callers see.
    mutable std::vector<std::uint8_t> records_;
    mutable std::vector<std::uint8_t> pending_; // inserted into the sorted stack, not merged in yet
    mutable std::uint32_t cursor_ = 0;
    // The merged records are known to lie in the stack's order (merging keeps them so); not known
    // after an order is set, a record is written in place or records are taken over.
    mutable bool ordered_ = false;
    Comparator cmp_;
    int sortMode_ = 0;
    std::vector<std::uint32_t> savedCursors_;
};

} // namespace goalvane
