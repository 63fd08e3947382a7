#pragma once

// Databases of the shape users keep: leagues of two divisions (20 and 24 teams), each a full
// double round robin of one season (2018-19) on real-looking dates - weekend rounds spread from
// Friday to Monday, midweek rounds, holiday fixtures and a few postponed matches - so that each
// league holds 932 played fixtures on about 163 match days. The same input always gives the same
// database.

#include "league/DataOps.h"

#include <string>

namespace goalvane::bench {

// Adds `leagues` such leagues, each recalculated; the first one is current afterwards.
void addRealLeagues(DataOps& db, int leagues);

// An exchange file of `lines` lines for the first league's teams: the season's fixtures again and
// again, each pass in the next round (kick-off slot) and moved on by a week's match days, so that
// every line lands on one of the season's dates.
std::string realExchangeText(int lines);

// The season's match days of one league.
int realMatchDayCount();

} // namespace goalvane::bench
