#pragma once

// Text widths for the recorder of the print tests, which has no real font at hand.

#include <cstdint>
#include <string_view>

namespace goalvane::test {

// The advance of a cp1252 text, in device pixels, in a sans-serif face with Arial's widths (as
// Liberation Sans and Helvetica have them) whose text cell (ascent and descent) is cellPixels
// high. Characters outside printable ASCII count as wide as an "M", so a text measured here is
// never narrower than it prints.
inline std::int32_t sansTextWidth(std::string_view text, std::int32_t cellPixels, bool bold) {
    // Advances of the characters 32..126 in thousandths of the em, regular and bold.
    static constexpr std::int16_t kRegular[95] = {
        278,  278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278, // space .. /
        556,  556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, // 0 .. ?
        1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778, // @ .. O
        667,  778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556, // P .. _
        333,  556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556, // ` .. o
        556,  556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};     // p .. ~
    static constexpr std::int16_t kBold[95] = {
        278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278, // space .. /
        556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611, // 0 .. ?
        975, 722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833, 722, 778, // @ .. O
        667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 333, 278, 333, 584, 556, // P .. _
        333, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889, 611, 611, // ` .. o
        611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584};     // p .. ~
    constexpr std::int32_t kWide = 833;                                                 // "M"
    // Arial's text cell (ascent 905 and descent 212) in thousandths of the em.
    constexpr std::int32_t kCell = 1117;

    const std::int16_t* widths = bold ? kBold : kRegular;
    std::int64_t total = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        total += byte >= 32 && byte <= 126 ? widths[byte - 32] : kWide;
    }
    return static_cast<std::int32_t>((total * cellPixels + kCell - 1) / kCell);
}

} // namespace goalvane::test
