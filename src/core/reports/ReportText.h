#pragma once

// Column texts shared by the plain-text reports.

#include <cstdint>
#include <string>
#include <string_view>

#include "league/Records.h"

namespace goalvane {

class DataOps;

// The text followed by spaces up to width, cut to width when longer.
std::string leftIn(std::string_view text, std::size_t width);
// Spaces first so that the text ends at width; a longer text keeps its last width characters.
std::string rightIn(std::string_view text, std::size_t width);

// The score column of the fixture texts, " %2d-%-2d " of the goals, or "   -   " while the
// fixture's status is 0.
std::string scoreText(const FixtureRecord& fixture);

// The name of a team of the current league, or "" when there is no such team.
std::string teamNameOf(DataOps& data, std::uint32_t teamId);
// The name of that team's division, or "" when the team or its division does not exist.
std::string divisionNameOf(DataOps& data, std::uint32_t teamId);

} // namespace goalvane
