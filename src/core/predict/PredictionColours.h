#pragma once

// The colours the coupon list, the statistics and the graph paint results and predictions in.

#include <cstdint>

namespace goalvane {

class DataOps;

// The database's colour (COLORREF, 0x00BBGGRR) of the score's kind: home goals greater = "Home
// Win" (1000), smaller = "Away Win" (1004), equal 0-0 / 1-1 / more = "Draw 0-0" / "Draw 1-1" /
// "Draw X-X" (1001..1003). Inverted, each of red, green and blue becomes 255 minus itself.
std::uint32_t resultColour(const DataOps& db, std::uint16_t homeGoals, std::uint16_t awayGoals, bool invert);

// The colour of a prediction bar: the list background (1010) when not enabled; else, as the
// draw window classifies calc, the result colour of 1-0 for Home, 0-1 for Away and of 2-2 (X-X)
// for Draw.
std::uint32_t predictionColour(const DataOps& db, std::int32_t calc, bool invert, bool enabled);

// Red, green and blue each replaced by 255 minus itself (the text on a bar or result box).
std::uint32_t invertColour(std::uint32_t colour);

} // namespace goalvane
