#pragma once

#include "print/PrintJob.h"

#include <optional>
#include <string>
#include <vector>

namespace goalvane {

class ScheduleSession;
class Scheduler;

// The teams a printed schedule shows, by index in the schedule: all but the stand-in that makes
// an odd division even (its matches are byes).
std::vector<int> printedTeams(const Scheduler& scheduler);
bool isStandIn(const Scheduler& scheduler, int team);

// What "Print" prints in the scheduling dialog's display mode: the match schedule in "Fixture
// Date" mode, the team schedule with the selected team's page proposed in "Teams" mode. Nothing
// when fewer than 4 teams take part (the caller shows message 2004).
std::optional<PrintReport> schedulePrint(const ScheduleSession& session, const std::string& divisionName,
                                         bool multiRound);

} // namespace goalvane
