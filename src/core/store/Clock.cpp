#include "store/Clock.h"

#include <atomic>

namespace goalvane {

namespace {

std::atomic<const std::time_t*> fixedMoment{nullptr};

} // namespace

std::time_t wallClockNow() {
    const std::time_t* fixed = fixedMoment.load();
    return fixed ? *fixed : std::time(nullptr);
}

FixedClock::FixedClock(std::time_t moment) : previous_(fixedMoment.load()), moment_(moment) {
    fixedMoment.store(&moment_);
}

FixedClock::~FixedClock() {
    fixedMoment.store(previous_);
}

std::time_t FixedClock::localNoon(int year, int month, int day) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = 12;
    local.tm_isdst = -1;
    return std::mktime(&local);
}

} // namespace goalvane
