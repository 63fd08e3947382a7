/*
 * Each table holds its entries twice: in a tree sorted by the table's order, which answers by
 * index, and in a hash map by key, which answers by key. Changes to single entries go through
 * insert() and erase() so that the two stay equal. An entry's place depends on its values, so a
 * change takes the entry out, alters a copy and puts it back. Tables and snapshots draw their ids
 * from one shared pool.
 */
#include "store/LongArray.h"

namespace goalvane {

namespace {

// Slot of the value an order type or a 'which' argument names: 1, 2, anything else 3.
int slot(int which) {
    return which == 1 ? 0 : which == 2 ? 1 : 2;
}

LongArray::Entry made(std::int32_t key, std::int32_t v1, std::int32_t v2, std::int32_t v3) {
    return {key, {v1, v2, v3}};
}

// Totals wrap around as 32-bit numbers do.
std::int32_t add(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

} // namespace

// Values compare as numbers (a 32-bit difference would overflow for values of opposite sign far
// apart); equal values go by key.
bool LongArray::Before::operator()(const Entry& a, const Entry& b) const {
    // Descending swaps the two sides whole, so entries of equal value then go by falling key as
    // well.
    const Entry& first = ascending ? a : b;
    const Entry& second = ascending ? b : a;
    if (slot >= 0 && first.values[slot] != second.values[slot]) return first.values[slot] < second.values[slot];
    return first.key < second.key;
}

LongArray::Table* LongArray::tableOf(StackId table) {
    const auto it = tables_.find(table);
    return it == tables_.end() ? nullptr : &it->second;
}

void LongArray::insert(Table& t, const Entry& e) {
    t.entries.insert(e);
    t.byKey[e.key] = e;
}

void LongArray::erase(Table& t, Entries::iterator at) {
    // The map goes first, because at->key can no longer be read once the tree has dropped the
    // entry.
    t.byKey.erase(at->key);
    t.entries.erase(at);
}

StackId LongArray::createTable(int orderType, bool ascending) {
    const StackId table = freeIds_.smallest();
    if (table == 0) return 0;
    freeIds_.take(table);
    // Order type 0 must be caught here, as slot() would take it for value 3.
    tables_.emplace(table, Table{Entries(Before{orderType == 0 ? -1 : slot(orderType), ascending}), {}});
    return table;
}

bool LongArray::deleteTable(StackId table) {
    if (tables_.erase(table) == 0) return false;
    freeIds_.release(table);
    if (snapshots_.erase(table) != 0) freeIds_.release(snapshotId(table)); // not inherited by a later table
    return true;
}

bool LongArray::setOrder(StackId table, int orderType, bool ascending) {
    Table* t = tableOf(table);
    if (!t) return false;
    // A tree cannot change its order while it holds entries, so a second one is filled and swapped
    // in together with its comparator. byKey stays as it is, since no entry changes.
    Entries sorted(Before{orderType == 0 ? -1 : slot(orderType), ascending});
    for (const Entry& e : t->entries) sorted.insert(e);
    t->entries.swap(sorted);
    return true;
}

std::int32_t LongArray::accumulate(StackId table, std::int32_t key, std::int32_t d1, std::int32_t d2,
                                   std::int32_t d3) {
    Table* t = tableOf(table);
    if (!t) return kNone;
    const auto found = t->byKey.find(key);
    if (found == t->byKey.end()) {
        insert(*t, made(key, d1, d2, d3));
        return d1;
    }
    // The tree finds an entry by its old values as well as its key, so the full entry comes from
    // the map. It is copied because erase() removes the map's own. In ascending order by value 1,
    // with key 7 at 10 and key 9 at 12, adding 5 to key 7 gives 15 and moves it from index 0 to 1.
    Entry e = found->second;
    erase(*t, t->entries.find(e));
    e.values[0] = add(e.values[0], d1);
    e.values[1] = add(e.values[1], d2);
    e.values[2] = add(e.values[2], d3);
    insert(*t, e);
    return e.values[0];
}

std::int32_t LongArray::keyAt(StackId table, std::uint32_t index) {
    Table* t = tableOf(table);
    return t && index < t->entries.size() ? t->entries.find_by_order(index)->key : kNone;
}

std::int32_t LongArray::valueAt(StackId table, std::uint32_t index, int which) {
    Table* t = tableOf(table);
    return t && index < t->entries.size() ? t->entries.find_by_order(index)->values[slot(which)] : kNone;
}

bool LongArray::setValues(StackId table, std::uint32_t index, std::int32_t v1, std::int32_t v2,
                          std::int32_t v3) {
    Table* t = tableOf(table);
    if (!t || index >= t->entries.size()) return false;
    const auto at = t->entries.find_by_order(index);
    // Read before erase() makes the iterator invalid. Afterwards the entry may stand at another
    // index.
    const std::int32_t key = at->key;
    erase(*t, at);
    insert(*t, made(key, v1, v2, v3));
    return true;
}

bool LongArray::removeAt(StackId table, std::uint32_t index) {
    Table* t = tableOf(table);
    if (!t || index >= t->entries.size()) return false;
    erase(*t, t->entries.find_by_order(index));
    return true;
}

void LongArray::clear(StackId table) {
    if (Table* t = tableOf(table)) {
        // The table keeps its id, its order and its snapshot.
        t->entries.clear();
        t->byKey.clear();
    }
}

std::uint32_t LongArray::count(StackId table) {
    Table* t = tableOf(table);
    return t ? static_cast<std::uint32_t>(t->entries.size()) : 0;
}

std::int32_t LongArray::sum(StackId table, int which) {
    Table* t = tableOf(table);
    std::int32_t total = 0;
    if (t)
        for (const Entry& e : t->entries) total = add(total, e.values[slot(which)]);
    return total;
}

bool LongArray::snapshot(StackId table, bool replace) {
    Table* t = tableOf(table);
    if (!t) return false;
    const auto [it, made] = snapshots_.try_emplace(table);
    if (!made && !replace) return false;
    it->second.assign(t->entries.begin(), t->entries.end());
    // On a replacement the id is already in use, and taking it again changes nothing.
    freeIds_.take(snapshotId(table));
    return true;
}

bool LongArray::restore(StackId table) {
    Table* t = tableOf(table);
    const auto it = snapshots_.find(table);
    if (!t || it == snapshots_.end()) return false;
    clear(table);
    // Entries are sorted by the table's present order, which setOrder() may have changed since the
    // snapshot.
    for (const Entry& e : it->second) insert(*t, e);
    return true;
}

} // namespace goalvane
