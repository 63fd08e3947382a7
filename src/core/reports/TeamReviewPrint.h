#pragma once

#include <cstdint>
#include <vector>

#include "print/PrintJob.h"
#include "reports/FixtureReviewText.h"

namespace goalvane {

class DataOps;

// The printed "Team Review" of a team, its name at the head of every page: its fixtures as the team review
// lists them, one row each with the date, the round (with multi-round support), the status, the teams (the
// reviewed one in bold) and the score, ruled and framed. A list longer than a page goes on over further
// pages, each with its headings.
PrintReport teamReviewPrint(DataOps& data, std::uint32_t teamId, std::vector<DatedFixture> fixtures);

} // namespace goalvane
