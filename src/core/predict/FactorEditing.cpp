/*
 * Turns a scroll action into a signed step and limits the resulting factor value once, after the
 * addition.
 */
#include "predict/FactorEditing.h"

#include <algorithm>

namespace goalvane {

int scrolledFactor(int position, FactorScroll action) {
    int step = 0;
    switch (action) {
    case FactorScroll::LineLeft:
        step = -1;
        break;
    case FactorScroll::LineRight:
        step = 1;
        break;
    case FactorScroll::PageLeft:
        step = -kFactorPageStep;
        break;
    case FactorScroll::PageRight:
        step = kFactorPageStep;
        break;
    case FactorScroll::Other:
        // Returned before the clamp, so even a position outside the limits comes back unchanged.
        return position;
    }
    // A page right from 980 makes 1030 and comes back as 999.
    return std::clamp(position + step, kFactorMinimum, kFactorMaximum);
}

} // namespace goalvane
