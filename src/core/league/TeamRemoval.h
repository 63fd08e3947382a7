#pragma once

// A team deleted with what belongs to it alone: its home field, and, when asked, the fixtures
// it plays in.

#include <cstdint>

namespace goalvane {

class DataOps;

// The fixtures of the current league in which team id plays, home or away.
std::uint32_t teamFixtureCount(DataOps& data, std::uint32_t id);

// Deletes those fixtures (a match day goes with its last fixture); how many went.
std::uint32_t deleteTeamFixtures(DataOps& data, std::uint32_t id);

// Deletes team id of the current league and its home field; false when there is no such team.
bool deleteTeamWithField(DataOps& data, std::uint32_t id);

} // namespace goalvane
