#pragma once

#include <QString>

#include <cstdint>

namespace goalvane {

class DataOps;
struct FixtureRecord;

// The pieces that several lists draw, as a screen reader hears them.

// "Castlemere United 0-2 Millbrook United" once the match has a result, "Castlemere United v
// Millbrook United" before; "???" for a team that cannot be read.
QString spokenMatch(DataOps& db, const FixtureRecord& fixture);

// The coupon columns (A to H) a line's marks tick: "marks A, C, F", or "no marks".
QString spokenMarks(std::uint16_t marks);

} // namespace goalvane
