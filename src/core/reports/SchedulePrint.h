#pragma once

#include "print/PrintJob.h"

#include <optional>
#include <string>

namespace goalvane {

class ScheduleSession;

// What "Print" prints in the scheduling dialog's display mode: the match schedule in "Fixture
// Date" mode, the team schedule with the selected team's page proposed in "Teams" mode. Nothing
// when fewer than 4 teams take part (the caller shows message 2004).
std::optional<PrintReport> schedulePrint(const ScheduleSession& session, const std::string& divisionName,
                                         bool multiRound);

} // namespace goalvane
