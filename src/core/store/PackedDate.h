#pragma once

#include <cstdint>

namespace goalvane {

// A calendar date as the data file holds it: (year << 16) | (month << 8) | day.
// Packed dates order like their YYYYMMDD texts. 0 or -1 passed to DateClass means today.
using PackedDate = std::int32_t;

constexpr PackedDate packDate(int year, int month, int day) {
    return static_cast<PackedDate>((year << 16) | (month << 8) | day);
}

// The last date a fixture may have: exchange files, tables and reports write four-digit years.
constexpr PackedDate kLastFixtureDate = packDate(9999, 12, 31);

} // namespace goalvane
