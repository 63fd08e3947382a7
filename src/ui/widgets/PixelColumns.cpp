/*
 * Maps between x positions and columns by a linear search, where the first matching range wins.
 */
#include "ui/widgets/PixelColumns.h"

namespace goalvane {

int PixelColumns::columnAt(int x) const {
    for (int c = 0; c < count(); ++c) {
        // With ranges 0 to 40 and 40 to 90, x = 40 belongs to the second.
        if (ranges_[c].left <= x && x < ranges_[c].right) return c;
    }
    return -1;
}

QRect PixelColumns::cell(const QRect& row, int c) const {
    if (c < 0 || c >= count()) return {};
    return QRect(ranges_[c].left, row.top(), ranges_[c].right - ranges_[c].left, row.height());
}

} // namespace goalvane
