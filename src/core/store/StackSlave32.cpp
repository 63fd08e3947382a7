/*
 * Keeps a stack's records in one byte buffer, where record i starts at i * recordSize_, and leaves
 * the cursor on the record an operation touched. Sorted insertion, sorted replacement and lookup
 * share one binary search, which works only while the records already stand in the order given by
 * the comparator and sort mode. Setting an order, adopting records or writing in place sorts
 * nothing, so that order is up to the caller.
 */
#include "store/StackSlave32.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace goalvane {

std::uint32_t StackSlave32::search(const std::uint8_t* record, std::int32_t* match) const {
    std::uint32_t lo = 0, hi = count();
    while (lo != hi) {
        const std::uint32_t mid = lo + (hi - lo) / 2;
        const std::uint8_t* atMid = records_.data() + std::size_t(mid) * recordSize_;
        // Swapping the arguments reverses the order, so in both modes a negative c means the
        // middle record belongs before the given one and the search goes right.
        const int c = sortMode_ == 1 ? cmp_(atMid, record) : cmp_(record, atMid);
        // Without match, an equal record moves hi down and the search ends at the first equal one:
        // 5 into 3 5 5 8, ascending, gives 1. With match, it stops at the first equal record it
        // meets, here index 2.
        if (c == 0 && match) {
            *match = static_cast<std::int32_t>(mid);
            return mid;
        }
        if (c < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

bool StackSlave32::insertAt(std::uint32_t index, const void* record) {
    const auto* bytes = static_cast<const std::uint8_t*>(record);
    try {
        records_.insert(records_.begin() + std::size_t(index) * recordSize_, bytes, bytes + recordSize_);
    } catch (const std::exception&) { // out of memory: the stack keeps its records
        return false;
    }
    cursor_ = index;
    return true;
}

bool StackSlave32::insert(const void* record) {
    const std::uint32_t index =
        isSorted() && count() > 0 ? search(static_cast<const std::uint8_t*>(record), nullptr) : count();
    return insertAt(index, record);
}

bool StackSlave32::remove(std::uint32_t index) {
    const std::uint32_t n = count();
    if (index >= n) return false;
    const auto at = records_.begin() + std::size_t(index) * recordSize_;
    records_.erase(at, at + recordSize_);
    cursor_ = index;
    // The cursor now stands on the record that followed, or on the new last one if the tail went:
    // removing index 2 of 3 leaves it at 1.
    if (n == 1)
        cursor_ = 0;
    else if (cursor_ >= n - 1)
        cursor_ = n - 2;
    return true;
}

bool StackSlave32::get(std::uint32_t index, void* out) {
    if (index >= count()) return false;
    std::memcpy(out, records_.data() + std::size_t(index) * recordSize_, recordSize_);
    cursor_ = index;
    return true;
}

bool StackSlave32::getRelative(void* out, std::int32_t offset) {
    // Widened to 64 bits, so that cursor 0 with offset -1 gives -1 and is refused instead of
    // wrapping to a huge index.
    const std::int64_t index = std::int64_t(cursor_) + offset;
    if (index < 0 || index >= count()) return false;
    return get(static_cast<std::uint32_t>(index), out);
}

bool StackSlave32::put(std::uint32_t index, const void* record, bool inPlace) {
    if (index >= count()) return false;
    if (inPlace || !isSorted()) {
        std::memcpy(records_.data() + std::size_t(index) * recordSize_, record, recordSize_);
    } else {
        // Erasing keeps the capacity, so the insert that follows cannot run out of memory.
        const auto at = records_.begin() + std::size_t(index) * recordSize_;
        records_.erase(at, at + recordSize_);
        insert(record);
    }
    cursor_ = index;
    return true;
}

std::int32_t StackSlave32::find(void* key) {
    if (!isSorted() || count() == 0) return -1;
    std::int32_t found = -1;
    search(static_cast<const std::uint8_t*>(key), &found);
    if (found < 0) return -1;
    std::memcpy(key, records_.data() + std::size_t(found) * recordSize_, recordSize_);
    cursor_ = static_cast<std::uint32_t>(found);
    return found;
}

void StackSlave32::setOrder(Comparator cmp, int sortMode) {
    cmp_ = std::move(cmp);
    sortMode_ = sortMode;
}

bool StackSlave32::resizeRecords(std::uint32_t newSize) {
    const std::uint32_t n = count();
    std::vector<std::uint8_t> resized;
    try {
        // Built aside and zero-filled: a failed allocation leaves the stack as it was, and records
        // growing from 8 to 12 bytes end in 4 zeros.
        resized.assign(std::size_t(n) * newSize, 0);
    } catch (const std::exception&) { // out of memory
        return false;
    }
    const std::uint32_t keep = std::min(recordSize_, newSize);
    for (std::uint32_t i = 0; i < n; ++i)
        std::memcpy(resized.data() + std::size_t(i) * newSize, records_.data() + std::size_t(i) * recordSize_,
                    keep);
    records_ = std::move(resized);
    recordSize_ = newSize;
    return true;
}

void StackSlave32::clear() {
    records_.clear();
    cursor_ = 0;
}

bool StackSlave32::popCursor() {
    if (savedCursors_.empty()) return false;
    cursor_ = savedCursors_.back();
    savedCursors_.pop_back();
    return true;
}

void StackSlave32::adopt(std::vector<std::uint8_t> records) {
    records_ = std::move(records);
    cursor_ = 0;
}

} // namespace goalvane
