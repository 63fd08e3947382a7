#pragma once

namespace goalvane {

// n! as a floating value (perm counts outgrow any integer); 1 for n <= 0.
inline double factorial(int n) {
    double result = 1;
    for (int i = 2; i <= n; ++i) result *= i;
    return result;
}

} // namespace goalvane
