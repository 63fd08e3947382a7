#include "store/StackSlave32.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <stdexcept>

namespace goalvane {

std::uint32_t StackSlave32::search(const std::uint8_t* record, std::int32_t* match) const {
    std::uint32_t lo = 0, hi = static_cast<std::uint32_t>(records_.size() / recordSize_); // the merged ones
    while (lo != hi) {
        const std::uint32_t mid = lo + (hi - lo) / 2;
        const std::uint8_t* atMid = records_.data() + std::size_t(mid) * recordSize_;
        const int c = sortMode_ == 1 ? cmp_(atMid, record) : cmp_(record, atMid);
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
    if (!isSorted()) return insertAt(count(), record);
    const auto* bytes = static_cast<const std::uint8_t*>(record);
    try {
        // Room for the merge now, so that merging never runs out of memory.
        const std::size_t needed = records_.size() + pending_.size() + recordSize_;
        if (records_.capacity() < needed) records_.reserve(std::max(needed, 2 * records_.capacity()));
        pending_.insert(pending_.end(), bytes, bytes + recordSize_);
    } catch (const std::exception&) { // out of memory: the stack keeps its records
        return false;
    }
    return true;
}

bool StackSlave32::staysBefore(const std::uint8_t* stored, const std::uint8_t* inserted) const {
    // As search places the inserted record: after every record it does not go before.
    return sortMode_ == 1 ? cmp_(stored, inserted) < 0 : cmp_(inserted, stored) < 0;
}

bool StackSlave32::inOrder() const {
    const std::size_t size = recordSize_;
    for (std::size_t at = size; at < records_.size(); at += size) {
        const int c = cmp_(records_.data() + at - size, records_.data() + at);
        if (sortMode_ == 1 ? c > 0 : c < 0) return false;
    }
    return true;
}

void StackSlave32::settle() const {
    if (pending_.empty()) return;
    const std::size_t size = recordSize_;
    const std::size_t waiting = pending_.size() / size;
    const auto pendingAt = [&](std::size_t i) { return pending_.data() + i * size; };
    if (!ordered_) ordered_ = inOrder();
    if (!ordered_) {
        // Records out of order (an order set over them, keys changed in place) are searched as
        // they lie, one insert at a time, as they always were.
        for (std::size_t i = 0; i < waiting; ++i) {
            cursor_ = search(pendingAt(i), nullptr);
            records_.insert(records_.begin() + std::ptrdiff_t(cursor_ * size), pendingAt(i), pendingAt(i) + size);
        }
        pending_.clear();
        return;
    }
    // The waiting records in the order their one-by-one inserts leave them: by the stack's order,
    // a later one before an earlier one it does not stay after.
    std::vector<std::uint32_t> order(waiting);
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        if (a == b) return false;
        return a < b ? staysBefore(pendingAt(a), pendingAt(b)) : !staysBefore(pendingAt(b), pendingAt(a));
    });
    // Merged from the back, in place: each record moves at most once, and only towards the end.
    std::size_t stored = records_.size() / size;
    std::size_t at = stored + waiting;
    records_.resize(at * size);
    for (std::size_t next = waiting; next > 0; --at) {
        std::uint8_t* to = records_.data() + (at - 1) * size;
        const std::uint8_t* inserted = pendingAt(order[next - 1]);
        if (stored > 0 && !staysBefore(records_.data() + (stored - 1) * size, inserted)) {
            std::memmove(to, records_.data() + (stored - 1) * size, size);
            --stored;
        } else {
            std::memcpy(to, inserted, size);
            if (order[next - 1] == waiting - 1) cursor_ = static_cast<std::uint32_t>(at - 1);
            --next;
        }
    }
    pending_.clear();
}

bool StackSlave32::remove(std::uint32_t index) {
    settle();
    const std::uint32_t n = count();
    if (index >= n) return false;
    const auto at = records_.begin() + std::size_t(index) * recordSize_;
    records_.erase(at, at + recordSize_);
    cursor_ = index;
    if (n == 1)
        cursor_ = 0;
    else if (cursor_ >= n - 1)
        cursor_ = n - 2;
    return true;
}

bool StackSlave32::get(std::uint32_t index, void* out) {
    settle();
    if (index >= count()) return false;
    std::memcpy(out, records_.data() + std::size_t(index) * recordSize_, recordSize_);
    cursor_ = index;
    return true;
}

bool StackSlave32::getRelative(void* out, std::int32_t offset) {
    settle();
    const std::int64_t index = std::int64_t(cursor_) + offset;
    if (index < 0 || index >= count()) return false;
    return get(static_cast<std::uint32_t>(index), out);
}

bool StackSlave32::put(std::uint32_t index, const void* record, bool inPlace) {
    settle();
    if (index >= count()) return false;
    if (inPlace || !isSorted()) {
        std::memcpy(records_.data() + std::size_t(index) * recordSize_, record, recordSize_);
        ordered_ = false; // its key may have changed
    } else {
        // Erasing keeps the capacity, so the insert that follows cannot run out of memory.
        const auto at = records_.begin() + std::size_t(index) * recordSize_;
        records_.erase(at, at + recordSize_);
        insertAt(search(static_cast<const std::uint8_t*>(record), nullptr), record);
    }
    cursor_ = index;
    return true;
}

std::int32_t StackSlave32::find(void* key) {
    settle();
    if (!isSorted() || count() == 0) return -1;
    std::int32_t found = -1;
    search(static_cast<const std::uint8_t*>(key), &found);
    if (found < 0) return -1;
    std::memcpy(key, records_.data() + std::size_t(found) * recordSize_, recordSize_);
    cursor_ = static_cast<std::uint32_t>(found);
    return found;
}

void StackSlave32::setOrder(Comparator cmp, int sortMode) {
    settle();
    cmp_ = std::move(cmp);
    sortMode_ = sortMode;
    ordered_ = false;
}

bool StackSlave32::resizeRecords(std::uint32_t newSize) {
    settle();
    const std::uint32_t n = count();
    std::vector<std::uint8_t> resized;
    try {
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
    ordered_ = false;
    return true;
}

void StackSlave32::clear() {
    records_.clear();
    pending_.clear();
    cursor_ = 0;
}

bool StackSlave32::popCursor() {
    settle();
    if (savedCursors_.empty()) return false;
    cursor_ = savedCursors_.back();
    savedCursors_.pop_back();
    return true;
}

void StackSlave32::adopt(std::vector<std::uint8_t> records) {
    records_ = std::move(records);
    pending_.clear();
    ordered_ = false;
    cursor_ = 0;
}

} // namespace goalvane
