#pragma once

// The odds of a data file's fixtures (FixtureOdds) in a file of their own beside it, NAME.odds:
// written after the data file by each save, so under the same writer's lock, and read after it
// by each load. The data file never needs it: a copy without it has everything but the odds.
//
// It is text, a line each: "league date home away P(home) P(draw) P(away)", ids and the packed
// date as numbers, after a first line naming the format.

#include "league/FixtureOdds.h"

#include <string>

namespace goalvane {

std::string oddsFileOf(const std::string& dataFile);

// The odds kept beside dataFile; none when there is no such file. Lines that are no odds (a
// damaged or foreign file) are passed over.
FixtureOdds readOddsFile(const std::string& dataFile);

// Replaces the file beside dataFile whole (or removes it when there are no odds); false with
// errno set when it cannot be written. A file of that name that is no odds file, or cannot be
// read, is never replaced or removed: the odds are then not written.
bool writeOddsFile(const std::string& dataFile, const FixtureOdds& odds);

} // namespace goalvane
