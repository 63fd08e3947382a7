#pragma once

#include "print/PrintJob.h"

#include <string>

namespace goalvane {

class Scheduler;

// The printed "Match Schedule": one page with the division's name and two cross tables of the
// teams (the stand-in of an odd division left out), one giving the week of each home match, the
// other its date ("???" for a week without one); "+++" where a team is not at home to the
// opponent. The report draws from a copy of the schedule.
PrintReport matchSchedulePrint(const Scheduler& scheduler, const std::string& divisionName);

} // namespace goalvane
