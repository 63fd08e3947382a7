#pragma once

#include "exchange/ExchangeLine.h"
#include "league/Records.h"

namespace goalvane {

class DataOps;

// The exchange line of a fixture of the current league on date: teams by name ("???" for a team
// that no longer exists), venue and officials by name without trailing blanks ("" when none),
// the shoot-out "+" only with "Shoot-Out Competition?" on, the CALC values when withCalc.
ExchangeLine exportLineOf(DataOps& data, PackedDate date, const FixtureRecord& fixture, bool withCalc);

} // namespace goalvane
