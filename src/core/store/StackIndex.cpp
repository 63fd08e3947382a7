#include "store/StackIndex.h"

#include <algorithm>

namespace goalvane {

std::uint32_t StackIndex::find(StackId id) const {
    if (inTable(id)) return table_[static_cast<std::size_t>(id)] - 1; // 0 - 1 is kNone
    const auto it = others_.find(id);
    return it == others_.end() ? kNone : it->second;
}

void StackIndex::set(StackId id, std::uint32_t slot) {
    if (find(id) == kNone) ++count_;
    // The table grows to take a positive id not far beyond the number of ids held, so a far-off
    // id never makes it huge; ids the larger table now covers move into it.
    if (!inTable(id) && id > 0 && static_cast<std::size_t>(id) <= 2 * count_ + 64) {
        const std::size_t size = std::max(static_cast<std::size_t>(id) + 1, 2 * table_.size());
        table_.resize(size, 0);
        for (auto it = others_.begin(); it != others_.end();) {
            if (inTable(it->first)) {
                table_[static_cast<std::size_t>(it->first)] = it->second + 1;
                it = others_.erase(it);
            } else {
                ++it;
            }
        }
    }
    if (inTable(id))
        table_[static_cast<std::size_t>(id)] = slot + 1;
    else
        others_[id] = slot;
}

void StackIndex::erase(StackId id) {
    if (inTable(id)) {
        if (table_[static_cast<std::size_t>(id)] != 0) --count_;
        table_[static_cast<std::size_t>(id)] = 0;
    } else {
        count_ -= others_.erase(id);
    }
}

} // namespace goalvane
