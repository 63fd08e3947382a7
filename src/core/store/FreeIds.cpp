#include "store/FreeIds.h"

#include <algorithm>
#include <limits>

namespace goalvane {

void FreeIds::clear() {
    runs_.clear();
    runs_.emplace(1, std::numeric_limits<StackId>::max());
}

void FreeIds::assign(std::vector<StackId> used) {
    std::sort(used.begin(), used.end());
    runs_.clear();
    StackId next = 1; // the first id not yet known to be in use
    for (const StackId id : used) {
        if (id < next) continue; // 0 and below, or a repeat
        if (id > next) runs_.emplace_hint(runs_.end(), next, id - 1);
        if (id == std::numeric_limits<StackId>::max()) return;
        next = id + 1;
    }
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
