#include "store/LongArray.h"

#include <cstring>

namespace goalvane {

namespace {

struct Entry {
    std::int32_t key;
    std::int32_t values[3];
};
static_assert(sizeof(Entry) == 16);

Entry entryOf(const std::uint8_t* bytes) {
    Entry e;
    std::memcpy(&e, bytes, sizeof e);
    return e;
}

// The sign of a - b, taken without the subtraction: a 32-bit difference overflows for values of
// opposite sign far apart (INT32_MAX against -1) and would misorder them.
int sign(std::int32_t a, std::int32_t b) {
    return a < b ? -1 : a > b ? 1 : 0;
}

// Slot of the value an order type or a 'which' argument names: 1, 2, anything else 3.
int slot(int which) {
    return which == 1 ? 0 : which == 2 ? 1 : 2;
}

Comparator comparator(int orderType) {
    if (orderType == 0)
        return
            [](const std::uint8_t* a, const std::uint8_t* b) { return sign(entryOf(a).key, entryOf(b).key); };
    const int s = slot(orderType);
    return [s](const std::uint8_t* a, const std::uint8_t* b) {
        const Entry x = entryOf(a), y = entryOf(b);
        const int c = sign(x.values[s], y.values[s]);
        return c != 0 ? c : sign(x.key, y.key);
    };
}

// Totals wrap around as 32-bit numbers do.
std::int32_t add(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

} // namespace

StackId LongArray::createTable(int orderType, bool ascending) {
    const StackId table = store_.createStack(0, sizeof(Entry));
    if (table != 0) store_.setOrder(table, comparator(orderType), ascending ? 1 : 2);
    return table;
}

bool LongArray::deleteTable(StackId table) {
    if (!store_.deleteStack(table)) return false;
    store_.deleteStack(snapshotId(table)); // a later table of the same id must not inherit it
    return true;
}

bool LongArray::setOrder(StackId table, int orderType, bool ascending) {
    if (!store_.setOrder(table, comparator(orderType), ascending ? 1 : 2)) return false;
    const bool ok =
        store_.copyStack(table, kScratchId, {}, 0) != 0 && store_.copyStack(kScratchId, table, {}, 0) != 0;
    store_.deleteStack(kScratchId);
    return ok;
}

std::int32_t LongArray::accumulate(StackId table, std::int32_t key, std::int32_t d1, std::int32_t d2,
                                   std::int32_t d3) {
    if (!store_.hasStack(table)) return kNone;
    Entry e;
    for (std::uint32_t i = 0; store_.get(table, i, &e); ++i) {
        if (e.key != key) continue;
        e.values[0] = add(e.values[0], d1);
        e.values[1] = add(e.values[1], d2);
        e.values[2] = add(e.values[2], d3);
        store_.put(table, i, &e, false);
        return e.values[0];
    }
    e = {key, {d1, d2, d3}};
    store_.insert(table, &e);
    return d1;
}

std::int32_t LongArray::keyAt(StackId table, std::uint32_t index) {
    Entry e;
    return store_.get(table, index, &e) ? e.key : kNone;
}

std::int32_t LongArray::valueAt(StackId table, std::uint32_t index, int which) {
    Entry e;
    return store_.get(table, index, &e) ? e.values[slot(which)] : kNone;
}

bool LongArray::setValues(StackId table, std::uint32_t index, std::int32_t v1, std::int32_t v2,
                          std::int32_t v3) {
    Entry e;
    if (!store_.get(table, index, &e)) return false;
    e = {e.key, {v1, v2, v3}};
    return store_.put(table, index, &e, false);
}

bool LongArray::removeAt(StackId table, std::uint32_t index) {
    return store_.remove(table, index);
}

void LongArray::clear(StackId table) {
    for (std::uint32_t n = store_.recordCount(table); n > 0; --n) store_.remove(table, n - 1);
}

std::uint32_t LongArray::count(StackId table) {
    return store_.recordCount(table);
}

std::int32_t LongArray::sum(StackId table, int which) {
    std::int32_t total = 0;
    Entry e;
    for (std::uint32_t i = 0; store_.get(table, i, &e); ++i) total = add(total, e.values[slot(which)]);
    return total;
}

bool LongArray::snapshot(StackId table, bool replace) {
    if (!store_.hasStack(table)) return false;
    if (store_.hasStack(snapshotId(table)) && !replace) return false;
    return store_.copyStack(table, snapshotId(table), {}, 0) != 0;
}

bool LongArray::restore(StackId table) {
    if (!store_.hasStack(table) || !store_.hasStack(snapshotId(table))) return false;
    return store_.copyStack(snapshotId(table), table, {}, 0) != 0;
}

} // namespace goalvane
