#pragma once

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
class StackSlave32 {
public:
    StackSlave32(StackId id, std::uint32_t recordSize) : id_(id), recordSize_(recordSize) {}

    StackId id() const { return id_; }
    std::uint32_t recordSize() const { return recordSize_; }
    std::uint32_t count() const { return static_cast<std::uint32_t>(records_.size() / recordSize_); }
    std::uint32_t cursor() const { return cursor_; }
    const std::uint8_t* records() const { return records_.data(); }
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
    void pushCursor() { savedCursors_.push_back(cursor_); }
    bool popCursor();
    // Takes over count whole records read from a file; the cursor becomes 0.
    void adopt(std::vector<std::uint8_t> records);

private:
    // Index where a record goes (before all records comparing equal); sets *match on an equal one.
    std::uint32_t search(const std::uint8_t* record, std::int32_t* match) const;
    bool insertAt(std::uint32_t index, const void* record);

    StackId id_;
    std::uint32_t recordSize_;
    std::vector<std::uint8_t> records_;
    std::uint32_t cursor_ = 0;
    Comparator cmp_;
    int sortMode_ = 0;
    std::vector<std::uint32_t> savedCursors_;
};

} // namespace goalvane
