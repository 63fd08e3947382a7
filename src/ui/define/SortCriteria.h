#pragma once

// The team sorting criteria of a division as its dialog offers and lists them. A division keeps
// up to eight one-byte codes (DivisionRecord::criteria); the first code is the first sort key.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace goalvane {

constexpr int kMaxCriteria = 8;

// The side of the criteria on offer: Home codes 1..13, Away 33..45, Total 65..77.
enum class CriterionSide { Home = 0, Away = 1, Total = 2 };

// "Team Name" for 0, then the names of statistics 1..13 ("Team Points" .. "Goal Difference");
// "" beyond.
std::string_view criterionName(int index);

// A line of "Indexes Set": "Team Name", or the side and the name ("Total: Won").
std::string criterionLine(std::uint8_t code);

struct CriterionChoice {
    std::uint8_t code;
    std::string text;
};
// "Indexes Available" for side: "Team Name" and the side's thirteen criteria, each unless it is
// set already.
std::vector<CriterionChoice> availableCriteria(std::string_view set, CriterionSide side);

// Appends code; false (and nothing changed) when eight criteria are set already.
bool addCriterion(std::string& set, std::uint8_t code);
// Removes the criterion at position; the later ones move up. False when there is none there.
bool removeCriterion(std::string& set, int position);

// What "Return" finds: no criterion at all, only "Team Name", or a real order.
enum class CriteriaCheck { Empty, NameOnly, Ok };
CriteriaCheck checkCriteria(std::string_view set);

} // namespace goalvane
