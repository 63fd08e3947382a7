#include "store/FreeIds.h"

#include <algorithm>
#include <limits>

namespace goalvane {

void FreeIds::clear() {
    runs_.clear();
    runs_.emplace(1, std::numeric_limits<StackId>::max());
}

void FreeIds::assign(std::vector<StackId> used) {
    // Ids handed out by a store lie close together from 1 up: those up to the number of ids are
    // marked in a table, only the few beyond it are sorted.
    std::vector<bool> low(used.size() + 2, false);
    std::vector<StackId> high;
    for (const StackId id : used) {
        if (id <= 0) continue;
        if (std::size_t(id) < low.size())
            low[std::size_t(id)] = true;
        else
            high.push_back(id);
    }
    std::sort(high.begin(), high.end());
    runs_.clear();
    StackId next = 1; // the first id not yet known to be in use
    const auto takeNext = [&](StackId id) {
        if (id < next) return true; // a repeat
        if (id > next) runs_.emplace_hint(runs_.end(), next, id - 1);
        if (id == std::numeric_limits<StackId>::max()) return false;
        next = id + 1;
        return true;
    };
    for (std::size_t id = 1; id < low.size(); ++id)
        if (low[id]) takeNext(static_cast<StackId>(id));
    for (const StackId id : high)
        if (!takeNext(id)) return;
    runs_.emplace_hint(runs_.end(), next, std::numeric_limits<StackId>::max());
}

void FreeIds::take(StackId id) {
    if (id <= 0) return;
    auto run = runs_.upper_bound(id);
    if (run == runs_.begin()) return;
    --run;
    const StackId first = run->first, last = run->second;
    if (last < id) return; // already in use
    runs_.erase(run);
    if (first < id) runs_.emplace(first, id - 1);
    if (id < last) runs_.emplace(id + 1, last);
}

void FreeIds::release(StackId id) {
    if (id <= 0) return;
    StackId first = id, last = id;
    auto next = runs_.upper_bound(id);
    if (next != runs_.begin()) {
        auto previous = std::prev(next);
        if (previous->second >= id) return; // already free
        if (previous->second == id - 1) {
            first = previous->first;
            runs_.erase(previous);
        }
    }
    if (next != runs_.end() && next->first == id + 1) {
        last = next->second;
        runs_.erase(next);
    }
    runs_.emplace(first, last);
}

} // namespace goalvane
