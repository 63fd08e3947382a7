#pragma once

#include <cstdint>
#include <string_view>

namespace goalvane {

// The advance of a cp1252 text, in device pixels, in a sans-serif face with Arial's widths (as
// Liberation Sans and Helvetica have them) whose text cell (ascent and descent) is cellPixels
// high. Characters outside printable ASCII count as wide as an "M", so a text measured here is
// never narrower than it prints. The recorder measures with it when no real font is at hand.
std::int32_t sansTextWidth(std::string_view text, std::int32_t cellPixels, bool bold);

} // namespace goalvane
