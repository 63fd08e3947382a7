#pragma once

#include <string>

#include "store/PackedDate.h"

namespace goalvane {

class DataOps;

// The fixture list text ("Fixture List For ...") of every fixture of date in the current league,
// "\n" line ends. divisions adds a line with the two teams' division names, fields a line with the
// venue and the round's starting time (for fixtures whose venue exists).
std::string fixtureListText(DataOps& data, PackedDate date, bool divisions, bool fields);

} // namespace goalvane
