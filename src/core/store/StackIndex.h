#pragma once

#include "store/StackSlave32.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace goalvane {

// Where each stack of a store sits among its slots, by stack id. The ids a store hands out run
// from 1 up with few gaps, so those are looked up in a table indexed by id; any other id (the
// fixed negative ones, far-off ids from a file) in a hash map.
class StackIndex {
public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    std::uint32_t find(StackId id) const; // the slot, or kNone
    void set(StackId id, std::uint32_t slot); // adds the id or gives it another slot
    void erase(StackId id);

private:
    bool inTable(StackId id) const { return id > 0 && static_cast<std::size_t>(id) < table_.size(); }

    std::vector<std::uint32_t> table_; // slot + 1 per id below its size; 0 = no such stack
    std::unordered_map<StackId, std::uint32_t> others_;
    std::size_t count_ = 0; // ids held
};

} // namespace goalvane
