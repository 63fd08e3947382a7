/*
 * Moves are played on item numbers held in blocks: a move skips whole blocks by their sizes, takes
 * the item out and puts it into the front block. blocks_ and sizes_ run in parallel, so both
 * change together.
 */
#include "store/FrontMoves.h"

#include <algorithm>

namespace goalvane {

// For 10000 items the block size doubles from 64 to 128, as 64 * 64 = 4096 is too few, giving 79
// blocks.
FrontMoves::FrontMoves(std::size_t count) {
    while (blockSize_ * blockSize_ < count) blockSize_ *= 2;
    for (std::size_t first = 0; first < count; first += blockSize_) {
        const std::size_t last = std::min(count, first + blockSize_);
        std::vector<std::uint32_t>& block = blocks_.emplace_back();
        for (std::size_t item = first; item < last; ++item) block.push_back(static_cast<std::uint32_t>(item));
        sizes_.push_back(block.size());
    }
}

void FrontMoves::moveToFront(std::size_t position) {
    std::size_t b = 0;
    while (position >= sizes_[b]) position -= sizes_[b++];
    const std::uint32_t item = blocks_[b][position];
    blocks_[b].erase(blocks_[b].begin() + static_cast<std::ptrdiff_t>(position));
    // An emptied block goes at once; if it was the only one, a new front block is made below.
    if (--sizes_[b] == 0) {
        blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(b));
        sizes_.erase(sizes_.begin() + static_cast<std::ptrdiff_t>(b));
    }
    // The front block takes the item; at twice the block size a new front block starts.
    if (blocks_.empty() || sizes_.front() >= 2 * blockSize_) {
        blocks_.emplace(blocks_.begin());
        sizes_.insert(sizes_.begin(), 0);
    }
    blocks_.front().insert(blocks_.front().begin(), item);
    ++sizes_.front();
}

std::vector<std::size_t> FrontMoves::order() const {
    std::vector<std::size_t> out;
    for (const auto& block : blocks_) out.insert(out.end(), block.begin(), block.end());
    return out;
}

} // namespace goalvane
