#pragma once

#include "store/StackSlave32.h"

#include <map>
#include <vector>

namespace goalvane {

// The positive stack ids not in use, kept as runs, so that the smallest of them is at hand
// without looking at every id in use.
class FreeIds {
public:
    FreeIds() { clear(); }

    // The smallest positive id not in use; 0 when every one is.
    StackId smallest() const { return runs_.empty() ? 0 : runs_.begin()->first; }
    // Ids of 0 and below are not counted.
    void take(StackId id);
    void release(StackId id);
    // Every positive id free again.
    void clear();
    // Every positive id free but those of used (any order; ids of 0 and below are not counted).
    void assign(std::vector<StackId> used);

private:
    std::map<StackId, StackId> runs_; // first id of each run of free ids -> its last id
};

} // namespace goalvane
