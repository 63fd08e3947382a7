/*
 * Names the sort criteria and edits the string that holds them, one byte per criterion in order of
 * priority. A code is a side's base plus a statistic number from 1 to 13, except Team Name, which
 * belongs to no side. The functions keep no state: the caller passes the set each time, and
 * addCriterion and removeCriterion change it in place.
 */
#include "ui/define/SortCriteria.h"

#include "league/Orderings.h"

#include <array>

namespace goalvane {

namespace {

constexpr std::array<std::string_view, 1 + Criterion::StatisticCount> kNames = {
    "Team Name",   "Team Points", "Pools Points",  "Played",         "Won",
    "Drawn (all)", "Drawn (0-0)", "Drawn (1-1)",   "Drawn (X-X)",    "Lost",
    "Shoot Out",   "Goals For",   "Goals Against", "Goal Difference"};

// Indexed by CriterionSide, so the order must stay Home, Away, Total.
constexpr std::uint8_t kSideBase[] = {Criterion::HomeBase, Criterion::AwayBase, Criterion::TotalBase};

} // namespace

std::string_view criterionName(int index) {
    return index >= 0 && index < int(kNames.size()) ? kNames[std::size_t(index)] : std::string_view();
}

std::string criterionLine(std::uint8_t code) {
    if (code == Criterion::TeamName) return std::string(criterionName(0));
    // Team Name is dealt with first because it has no side; the rest are split by base. Code 67 is
    // 64 + 3, "Total: Played", and 36 is 32 + 4, "Away: Won".
    if (code > Criterion::TotalBase)
        return "Total: " + std::string(criterionName(code - Criterion::TotalBase));
    if (code <= Criterion::AwayBase) return "Home: " + std::string(criterionName(code));
    return "Away: " + std::string(criterionName(code - Criterion::AwayBase));
}

std::vector<CriterionChoice> availableCriteria(std::string_view set, CriterionSide side) {
    const auto isSet = [set](std::uint8_t code) { return set.find(char(code)) != std::string_view::npos; };
    std::vector<CriterionChoice> choices;
    if (!isSet(Criterion::TeamName)) choices.push_back({Criterion::TeamName, std::string(criterionName(0))});
    for (int i = 1; i <= Criterion::StatisticCount; ++i) {
        const auto code = static_cast<std::uint8_t>(kSideBase[int(side)] + i);
        if (!isSet(code)) choices.push_back({code, std::string(criterionName(i))});
    }
    return choices;
}

bool addCriterion(std::string& set, std::uint8_t code) {
    if (set.size() >= kMaxCriteria) return false;
    set += char(code);
    return true;
}

bool removeCriterion(std::string& set, int position) {
    if (position < 0 || position >= int(set.size())) return false;
    set.erase(std::size_t(position), 1);
    return true;
}

CriteriaCheck checkCriteria(std::string_view set) {
    if (set.empty()) return CriteriaCheck::Empty;
    // Plain char may be signed, so the byte goes back to unsigned before it is compared with a
    // code.
    if (set.size() == 1 && std::uint8_t(set[0]) == Criterion::TeamName) return CriteriaCheck::NameOnly;
    return CriteriaCheck::Ok;
}

} // namespace goalvane
