#include "predict/PermArithmetic.h"

#include "app/Factorial.h"

#include <algorithm>

namespace goalvane {

double nCr(int n, int r) {
    if (n == 0 || r == 0) return 0.0;
    return factorial(n) / (factorial(r) * factorial(n - r));
}

double totalNcr(const PermRecord& perm) {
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
    return nCr(count, perm.bestColumns + 1) * product;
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
