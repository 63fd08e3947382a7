#include "store/FrontMoves.h"

namespace goalvane {

FrontMoves::FrontMoves(std::size_t count, std::size_t maxMoves)
    : items_(maxMoves + count, kEmpty), front_(maxMoves) {
    // A power of two of slots (the ones past the last item stay empty), so that the descent in
    // slotOf needs no bounds test.
    top_ = 1;
    while (top_ < items_.size()) top_ *= 2;
    tree_.assign(top_ + 1, 0);
    for (std::size_t i = 0; i < count; ++i) {
        items_[maxMoves + i] = i;
        add(maxMoves + i, 1);
    }
}

void FrontMoves::add(std::size_t slot, int delta) {
    for (std::size_t i = slot + 1; i < tree_.size(); i += i & (~i + 1)) tree_[i] += delta;
}

std::size_t FrontMoves::slotOf(std::size_t position) const {
    // Descends to the last slot with at most `position` occupied slots before and at it.
    std::size_t at = 0;
    int remaining = static_cast<int>(position) + 1;
    for (std::size_t step = top_; step > 0; step /= 2) {
        const int below = tree_[at + step];
        const bool right = below < remaining;
        at += right ? step : 0;
        remaining -= right ? below : 0;
    }
    return at; // 0-based slot: the tree's index at + 1
}

void FrontMoves::moveToFront(std::size_t position) {
    const std::size_t from = slotOf(position);
    const std::size_t item = items_[from];
    items_[from] = kEmpty;
    add(from, -1);
    items_[--front_] = item;
    add(front_, 1);
}

std::vector<std::size_t> FrontMoves::order() const {
    std::vector<std::size_t> out;
    for (std::size_t i = front_; i < items_.size(); ++i)
        if (items_[i] != kEmpty) out.push_back(items_[i]);
    return out;
}

} // namespace goalvane
