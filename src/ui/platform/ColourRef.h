#pragma once

#include <QColor>

#include <cstdint>

namespace goalvane {

class DataOps;

// Colours as the database stores them: 0x00BBGGRR.
QColor colourFromRef(std::uint32_t colourRef);
std::uint32_t colourToRef(const QColor& colour);

// The colour of a colour id (1000..1014) of db's colour table; an unknown id is black.
QColor colourOf(const DataOps& db, int colourId);

} // namespace goalvane
