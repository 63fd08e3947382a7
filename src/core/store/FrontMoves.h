#pragma once

#include <cstddef>
#include <vector>

namespace goalvane {

// Where the items of a list end up after moves of the form "bring the item r places from the
// front to the front", without walking r places each time: each move costs O(log n).
class FrontMoves {
public:
    // Items 0 .. count-1, front first, and room for up to maxMoves moves.
    FrontMoves(std::size_t count, std::size_t maxMoves);

    // position < count.
    void moveToFront(std::size_t position);
    // The items, front first.
    std::vector<std::size_t> order() const;

private:
    static constexpr std::size_t kEmpty = static_cast<std::size_t>(-1);

    void add(std::size_t slot, int delta);
    std::size_t slotOf(std::size_t position) const; // the occupied slot of that rank

    // Slots in list order: each move puts its item into the next free slot before all others.
    std::vector<std::size_t> items_; // item in each slot, or kEmpty
    std::vector<int> tree_;          // Fenwick tree of occupied slots, 1-based
    std::size_t top_;                // the highest power of two in the tree's range
    std::size_t front_;              // the slot the next move fills, plus one
};

} // namespace goalvane
