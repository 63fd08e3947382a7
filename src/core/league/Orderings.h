#pragma once

// The orders of the database's stacks: the text keys that records are compared by and the
// comparators registered on the stacks. Every text comparison goes through lstrcmpA.

#include "league/Records.h"
#include "store/PackedDate.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace goalvane {

// Team sorting criterion codes (DivisionRecord::criteria, TeamRecord::criteria).
namespace Criterion {
constexpr std::uint8_t TeamName = 127;
constexpr std::uint8_t HomeBase = 0;   // 1..13: statistic n = code, home figures
constexpr std::uint8_t AwayBase = 32;  // 33..45: statistic n = code - 32, away figures
constexpr std::uint8_t TotalBase = 64; // 65..77: statistic n = code - 64, home plus away
constexpr int StatisticCount = 13;     // statistics 1..13 of a criterion
} // namespace Criterion

constexpr std::size_t kTeamKeyLength = 120;

// The team key: rank, then per criterion "+" and its text; cut or blank-padded to 120.
std::string teamKey(const TeamRecord& team);
// Four digits of 1000 - rank, then the name.
std::string divisionKey(const DivisionRecord& division);
// YYYYMMDD of the absolute value of the date.
std::string matchDayKey(PackedDate date);
// Round, 0xFFFF - home team's division rank, home team's name.
std::string fixtureSortKey(std::uint16_t round, std::uint16_t homeRank, std::string_view homeName);

// Comparators over raw records, as the store registers them (all ascending unless said).
int compareLeagues(const std::uint8_t* a, const std::uint8_t* b);
int compareDivisions(const std::uint8_t* a, const std::uint8_t* b);
int compareTeams(const std::uint8_t* a, const std::uint8_t* b);
int compareMatchDays(const std::uint8_t* a, const std::uint8_t* b);
int compareFixtureSequence(const std::uint8_t* a, const std::uint8_t* b);
int compareTeamIndex(const std::uint8_t* a, const std::uint8_t* b);
int compareFields(const std::uint8_t* a, const std::uint8_t* b);
int compareAliases(const std::uint8_t* a, const std::uint8_t* b);
int compareCopySettings(const std::uint8_t* a, const std::uint8_t* b);
// Team review lists: 68-byte entries (date at 0, a 16-bit index, a fixture from offset 6);
// by date, then by the fixture's sequence number. Registered ascending and descending.
int compareTeamReviewEntries(const std::uint8_t* a, const std::uint8_t* b);
// Scheduling lists: the text at offset 4.
int compareScheduleEntries(const std::uint8_t* a, const std::uint8_t* b);

// The order in which teams end up when inserted one by one, in the given order, into a stack
// sorted by compareTeams (equal keys: the later one first). Each key is built once, so a re-sort
// costs n keys instead of n log n key pairs.
std::vector<std::size_t> teamInsertionOrder(const std::vector<TeamRecord>& teams);

} // namespace goalvane
