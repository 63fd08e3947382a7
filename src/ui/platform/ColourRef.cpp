/*
 * Converts between QColor and packed colours with red in the lowest byte, and looks colours up by
 * id.
 */
#include "ui/platform/ColourRef.h"

#include "league/DataOps.h"

namespace goalvane {

QColor colourFromRef(std::uint32_t colourRef) {
    // 0x00FF8000 gives red 0, green 128, blue 255.
    return QColor(int(colourRef & 0xFF), int((colourRef >> 8) & 0xFF), int((colourRef >> 16) & 0xFF));
}

std::uint32_t colourToRef(const QColor& colour) {
    return std::uint32_t(colour.red()) | std::uint32_t(colour.green()) << 8 |
           std::uint32_t(colour.blue()) << 16;
}

QColor colourOf(const DataOps& db, int colourId) {
    return colourFromRef(db.getColour(colourId));
}

} // namespace goalvane
