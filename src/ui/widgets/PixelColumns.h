#pragma once

#include <QRect>

#include <vector>

namespace goalvane {

// The horizontal pixel ranges of the columns of an owner-drawn list, [left, right) in viewport
// coordinates. Rows are painted and clicks are placed with the same ranges.
class PixelColumns {
public:
    void add(int left, int right) { ranges_.push_back({left, right}); }
    void clear() { ranges_.clear(); }
    int count() const { return int(ranges_.size()); }

    // The column whose range holds x, or -1.
    int columnAt(int x) const;
    // Column c's part of a row rectangle.
    QRect cell(const QRect& row, int c) const;

private:
    struct Range {
        int left, right;
    };
    std::vector<Range> ranges_;
};

} // namespace goalvane
