#pragma once

#include <cstdint>

#include "print/PrintDevice.h"

namespace goalvane {

// The printable part of a page and the report grid on it: reports place everything in units
// 0..1000 across and down the area (values outside it are allowed, the page header sits above
// it). The area leaves a twentieth of the width on either side, an eighth of the height above and
// a twentieth below. All arithmetic is 32-bit integer, truncating toward zero, in this order.
struct PrintArea {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    static constexpr PrintArea of(const DeviceMetrics& metrics) {
        return {metrics.width / 20, metrics.height / 8, (metrics.width / 20) * 19,
                (metrics.height / 20) * 19};
    }
    constexpr std::int32_t deviceX(std::int32_t x) const { return x * (right - left) / 1000 + left; }
    constexpr std::int32_t deviceY(std::int32_t y) const { return y * (bottom - top) / 1000 + top; }
};

} // namespace goalvane
