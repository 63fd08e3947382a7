#pragma once

#include "print/PrintJob.h"

namespace goalvane {

class DataOps;

// The printed "Division Report": one page per division of the current league in stored order,
// each the division's table on the current page of the table configuration with its totals row
// and the league's start and end dates. The printer dialog opens on the current division's page.
// The report draws from data whenever it runs and changes nothing in it.
PrintReport divisionReportPrint(DataOps& data);

} // namespace goalvane
