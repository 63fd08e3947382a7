#pragma once

#include <ctime>

namespace goalvane {

// The one wall clock of the program: "today" (a stored date of 0 or -1) and every time stamp come
// from here, so a test can fix the moment it runs at.
std::time_t wallClockNow();

// While one lives, the wall clock reads the fixed moment it was given (tests, and gvane-cli
// under SOURCE_DATE_EPOCH).
class FixedClock {
public:
    explicit FixedClock(std::time_t moment);
    // Noon of the given local day: far from either midnight in every time zone's day.
    static std::time_t localNoon(int year, int month, int day);
    ~FixedClock();
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

private:
    const std::time_t* previous_;
    std::time_t moment_;
};

} // namespace goalvane
