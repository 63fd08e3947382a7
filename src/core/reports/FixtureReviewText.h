#pragma once

#include <span>
#include <string>
#include <string_view>

#include "league/Records.h"
#include "store/PackedDate.h"

namespace goalvane {

class DataOps;

struct DatedFixture {
    PackedDate date = 0;
    FixtureRecord fixture{};
};

// The fixture review text ("Fixture Review For ...") of a team: one line per fixture of the list,
// in the order given, "\n" line ends.
std::string fixtureReviewText(DataOps& data, std::string_view teamName,
                              std::span<const DatedFixture> fixtures);

} // namespace goalvane
