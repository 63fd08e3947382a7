#include "store/FrontMoves.h"

namespace goalvane {

FrontMoves::FrontMoves(std::size_t count, std::size_t maxMoves)
    : items_(maxMoves + count, kEmpty), tree_(maxMoves + count + 1, 0), front_(maxMoves) {
    for (std::size_t i = 0; i < count; ++i) {
        items_[maxMoves + i] = i;
        add(maxMoves + i, 1);
    }
}

void FrontMoves::add(std::size_t slot, int delta) {
    for (std::size_t i = slot + 1; i < tree_.size(); i += i & (~i + 1)) tree_[i] += delta;
}

std::size_t FrontMoves::slotOf(std::size_t position) const {
    std::size_t step = 1;
    while (step * 2 < tree_.size()) step *= 2;
    // Descends to the last slot with at most `position` occupied slots before and at it.
    std::size_t at = 0, remaining = position + 1;
    for (; step > 0; step /= 2) {
        if (at + step < tree_.size() && std::size_t(tree_[at + step]) < remaining) {
            at += step;
            remaining -= std::size_t(tree_[at]);
        }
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
