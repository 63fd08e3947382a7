#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace goalvane {

// Where the items of a list end up after moves of the form "bring the item r places from the
// front to the front", without walking r places each time: the list is kept in blocks of about
// the square root of its length, so a move counts blocks and shifts items within two blocks.
class FrontMoves {
public:
    // Items 0 .. count-1, front first.
    explicit FrontMoves(std::size_t count);

    // position < count.
    void moveToFront(std::size_t position);
    // The items, front first.
    std::vector<std::size_t> order() const;

private:
    std::size_t blockSize_ = 64; // a power of two whose square is at least the count
    std::vector<std::vector<std::uint32_t>> blocks_;
    std::vector<std::size_t> sizes_; // of each block, read on every move
};

} // namespace goalvane
