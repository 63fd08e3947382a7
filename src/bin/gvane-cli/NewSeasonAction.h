#pragma once

#include "Arguments.h"

namespace goalvane {
class DataOps;
}

namespace goalvane::cli {

// league DATA.STK new-season NAME: a new season of the league, made current, as the program's
// "Duplicate league" makes it: the divisions and teams carried, each team's season kept as its
// last season, no fixtures.
int newSeason(DataOps& data, const Arguments& arguments, bool& changed);

} // namespace goalvane::cli
