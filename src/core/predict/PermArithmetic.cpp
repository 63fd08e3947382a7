#include "predict/PermArithmetic.h"

#include "base/Factorial.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace goalvane {

double nCr(int n, int r) {
    if (n == 0 || r == 0) return 0.0;
    return factorial(n) / (factorial(r) * factorial(n - r));
}

double totalNcr(const PermRecord& perm) {
    // Zero stands for "no column multiplied in yet", which is how the first contributing column is
    // recognised.
    double product = 0.0;
    int count = 0;
    for (int n = 0; n < 8; ++n) {
        const int of = perm.of[n];
        const int best = perm.best[n];
        if (of == 0) continue;
        ++count;
        if (of < best) {
            if (product == 0.0) product = 1.0;
        } else if (best > 0) {
            product = product == 0.0 ? nCr(of, best) : product * nCr(of, best);
        }
    }
    // Two used columns, 3 from 5 and 2 from 4, with bestColumns 1 give C(2, 2) * 10 * 6 = 60. If
    // every used column has Best 0, the product stays 0.
    return nCr(count, perm.bestColumns + 1) * product;
}

std::string ncrText(double count) {
    const double whole = std::trunc(count);
    if (whole == 0 || !std::isfinite(whole)) return "-";
    // Counts outgrow every integer type (C(70, 35) is about 1.1e20), so the digits come from the double.
    char digits[400];
    // The largest double prints 309 digits, which fits the buffer.
    std::snprintf(digits, sizeof digits, "%.0f", std::fabs(whole));
    const std::string plain = digits;
    std::string text = whole < 0 ? "-" : "";
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // A comma goes in wherever a multiple of three digits remains: 1234567 becomes 1,234,567.
        if (i > 0 && (plain.size() - i) % 3 == 0) text += ',';
        text += plain[i];
    }
    return text;
}

void recountOf(PermRecord& perm, int couponSize) {
    const int lines = std::clamp(couponSize, 0, kCouponLines);
    for (int n = 0; n < 8; ++n) {
        std::uint16_t of = 0;
        for (int line = 0; line < lines; ++line) of += (perm.rows[line] >> n) & 1;
        perm.of[n] = of;
    }
}

} // namespace goalvane
