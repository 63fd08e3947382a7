#pragma once

#include <cstdint>
#include <vector>

#include "print/PrintJob.h"
#include "store/PackedDate.h"

namespace goalvane {

class DataOps;

// The detail lines under each fixture, as the fixtures dialog's boxes set them.
enum FixturePrintDetail : int { PrintDivisions = 1 << 0, PrintFields = 1 << 1, PrintOfficials = 1 << 2 };
// Not a box of the fixtures dialog: the two teams' last meeting in every season of the league
// kept in the file.
constexpr int PrintLastMeeting = 1 << 3;

// The printed fixture list "Fixtures" of date: the fixtures at the given positions of the
// date's list, in that order, with their coupon marks in the current perm's columns A to H and
// the detail lines chosen; a new page (with its own heading) whenever the next row would start
// below the bottom of the page. The report draws from data whenever it runs and leaves the
// current match day as it was.
PrintReport fixtureListPrint(DataOps& data, PackedDate date, std::vector<std::uint32_t> positions,
                             int details);

// Every position of date's list, for a list of all its fixtures.
std::vector<std::uint32_t> allFixturePositions(DataOps& data, PackedDate date);

} // namespace goalvane
