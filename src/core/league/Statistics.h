#pragma once

// The recalculation of team statistics, positions and match-day counts. Statistics are derived
// data: every team of the current league starts from its offsets, every played fixture inside
// the league's statistics window is added in date order, and the teams of every division are
// re-sorted and their positions recorded after each week (or once at the end).

#include <cstdint>

#include "league/Records.h"
#include "league/StatisticIds.h"
#include "store/PackedDate.h"

namespace goalvane {

class DataOps;
class Progress;

// Arguments of setStatisticsWindow and recalculate for each end of the window.
constexpr PackedDate kKeepWindowDate = -1; // leave it as it is
constexpr PackedDate kResetWindowDate = 0; // the first (last) match day of the league

// Sets the current league's statistics window and saves the league.
void setStatisticsWindow(DataOps& db, PackedDate start, PackedDate end);

// Sets the window, then recomputes every team of the current league and the counts of its match
// days, reporting through progress. A stored recalculation weekday outside Monday..Sunday
// (a damaged file) is taken as Monday.
void recalculate(DataOps& db, PackedDate start, PackedDate end, Progress& progress);

// The main window's Recalculate for every league, quietly: both window ends reset, or the end at
// windowEnd. The current league stays current.
void recalculateEveryLeague(DataOps& db, PackedDate windowEnd = kResetWindowDate);

// Date of the current league's first / last match day; 0 when it has none.
PackedDate firstMatchDay(DataOps& db);
PackedDate lastMatchDay(DataOps& db);
// The current league's statistics window; 0 without a current league.
PackedDate windowStart(DataOps& db);
PackedDate windowEnd(DataOps& db);

// The pieces of the recalculation that a walk of its own (the back-test) repeats in memory.
// Every team starts from its offsets, with no form and no positions.
void startFromOffsets(TeamRecord& team);
// The round whose fixtures count: the current one, or kAllRounds under "Combine Rounds".
constexpr int kAllRounds = -1;
int statisticsRound(const DataOps& db);
// A fixture counts when it is played (status 1), between two teams and of the round counted.
bool countsInStatistics(const FixtureRecord& f, int round);
// Adds a counted fixture to the home (atHome) or away half of one of its teams' current statistics.
void addPlayedFixture(TeamRecord& team, bool atHome, const FixtureRecord& f, const LeagueRecord& league,
                      std::uint32_t options);

// How a fixture with that score and those flags (FixtureFlag) ended under the options word:
// with "Shoot-Out Competition?" every draw is decided by the home team's shoot-out flag.
ResultKind resultKind(int homeGoals, int awayGoals, std::uint16_t flags, std::uint32_t options);

} // namespace goalvane
