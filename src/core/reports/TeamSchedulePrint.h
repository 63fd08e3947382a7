#pragma once

#include "print/PrintJob.h"

namespace goalvane {

class Scheduler;

// The printed "Team Schedule": a page per team of the schedule in its order (the stand-in of an
// odd division has none), listing its home matches, then its away matches, each at the line of
// its week, with the week's date ("???" without one), followed by the round with multi-round
// support; a week against the stand-in is a "bye". A season too long for the page at the usual
// line step gets a smaller step and font. The printer dialog proposes the selected team's page.
// The report draws from a copy of the schedule.
PrintReport teamSchedulePrint(const Scheduler& scheduler, int selectedTeam, bool multiRound);

} // namespace goalvane
