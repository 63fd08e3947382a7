#pragma once

// The geometry and colours of the scheduling dialog's week scale, run bars and team patterns:
// the weeks of the season as equal cells across a control.

#include <cstdint>

namespace goalvane {

// Pixels left..right (right outside) across a control.
struct PixelRange {
    int left = 0;
    int right = 0;
};

// Week index i (0 for week 1) as the i-th of `weeks` equal cells across `width` pixels.
PixelRange weekCell(int width, int weeks, int index);

// The bar of a run from week index start up to end (start plus its length).
PixelRange runBar(int width, int weeks, int start, int end);

// A run of four weeks or more is drawn red, a shorter one blue (colour references 0x00BBGGRR).
inline constexpr int kLongRun = 4;
inline constexpr std::uint32_t kLongRunColour = 0x0000FF;
inline constexpr std::uint32_t kShortRunColour = 0xFF0000;
std::uint32_t runBarColour(int length);

// The bars' and the scale's background, light grey.
inline constexpr std::uint32_t kScheduleBarBack = 0xC0C0C0;

// The label of week index i on the week scale: its week number's last digit.
inline int weekScaleLabel(int index) {
    return (index + 1) % 10;
}

} // namespace goalvane
