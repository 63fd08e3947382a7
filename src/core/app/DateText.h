#pragma once

#include <cstdint>
#include <string>

namespace goalvane {

// The long text of a packed date ((year << 16) | (month << 8) | day; 0 or -1 is today):
// short weekday name, two-digit day, short month name and four-digit year, "Sun 05 Jan 1997".
// "" for an impossible date.
std::string dateText(int32_t packedDate);

} // namespace goalvane
