#pragma once

// What the scheduler reads from the database and writes into it.

#include "schedule/Scheduler.h"

#include <vector>

namespace goalvane {

class DataOps;
class Prompter;

// The teams of the database's current division, in their stored order.
std::vector<ScheduleEntrant> divisionEntrants(DataOps& db);

// Commits the schedule as fixtures: for every match of a week that has a date, every fixture of
// that date in the week's round that either team plays in is deleted (results included), and
// unless one side is the dummy a new fixture is saved, at the home team's home field. Statistics
// are not touched. False when a fixture could not be deleted or saved.
bool commitSchedule(DataOps& db, const Scheduler& scheduler);

// The played results that committing the schedule would delete: how many, and their dates in
// order.
struct ReplacedResults {
    int count = 0;
    std::vector<PackedDate> dates;
};
ReplacedResults resultsReplacedByCommit(DataOps& db, const Scheduler& scheduler);

// The commit as offered when the scheduler closes or changes division: only after a week date was
// set (the flag is cleared once answered), and only when message 1015 is answered Yes; when the
// commit would delete played results, message 1031 asks instead, naming how many and their dates,
// with No as the default. True when
// the schedule was committed. With cancelled, the question offers Cancel besides, which sets it and
// leaves everything as it was.
bool offerScheduleCommit(DataOps& db, Scheduler& scheduler, Prompter& prompter, bool* cancelled = nullptr);

} // namespace goalvane
