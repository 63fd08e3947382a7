#pragma once

#include "print/PrintJob.h"

namespace goalvane {

class Scheduler;

// The printed "Team Schedule": a page per team of the schedule (page n for team index n - 1)
// listing its home matches, then its away matches, each at the line of its week, with the week's
// date ("???" without one), followed by the round with multi-round support. The printer dialog
// proposes the selected team's page. The report draws from a copy of the schedule.
PrintReport teamSchedulePrint(const Scheduler& scheduler, int selectedTeam, bool multiRound);

} // namespace goalvane
