/*
 * Turns week indices into pixel edges by integer division, so neighbouring cells meet without
 * gaps: 100 pixels over 3 weeks split at 33 and 66.
 */
#include "schedule/ScheduleBars.h"

namespace goalvane {

PixelRange weekCell(int width, int weeks, int index) {
    return runBar(width, weeks, index, index + 1);
}

PixelRange runBar(int width, int weeks, int start, int end) {
    if (weeks <= 0) return {};
    return {width * start / weeks, width * end / weeks};
}

std::uint32_t runBarColour(int length) {
    return length >= kLongRun ? kLongRunColour : kShortRunColour;
}

} // namespace goalvane
