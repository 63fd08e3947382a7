#pragma once

// The fixtures of one team that the team review lists: chosen by the review selection bits
// (setting 3) and kept in a record store of their own, oldest first and newest first.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "league/Records.h"
#include "reports/FixtureReviewText.h"
#include "store/PackedDate.h"
#include "store/StackMaster32.h"

namespace goalvane {

class DataOps;

// The review selection bits: bit k (0..7) takes the fixtures of status k; then these three.
enum TeamReviewBit : std::uint16_t {
    ReviewHome = 1u << 8,            // the team at home
    ReviewAway = 1u << 9,            // the team away
    ReviewInvertDateOrder = 1u << 10 // oldest first
};

#pragma pack(push, 1)
struct TeamReviewEntry {
    std::int32_t date;   // PackedDate
    std::uint16_t index; // position of the fixture in its date's list
    FixtureRecord fixture;
};
#pragma pack(pop)
static_assert(sizeof(TeamReviewEntry) == 68);
static_assert(offsetof(TeamReviewEntry, index) == 4);
static_assert(offsetof(TeamReviewEntry, fixture) == 6);

class TeamReviewList {
public:
    TeamReviewList();

    // Rebuilds both orders from the fixtures of the current league in which team plays, as the
    // selection bits choose them. The user's current match day stays current.
    void build(DataOps& db, std::uint32_t team, std::uint16_t selection);

    std::uint32_t count();
    // Row of the list as shown: oldest first with ReviewInvertDateOrder, else newest first.
    bool entry(std::uint32_t row, TeamReviewEntry& out);
    // Every entry as shown, for the fixture review text.
    std::vector<DatedFixture> shown();

private:
    StackId shownStack() const { return inverted_ ? ascending_ : descending_; }

    StackMaster32 store_;
    StackId ascending_ = 0;
    StackId descending_ = 0;
    bool inverted_ = false;
};

} // namespace goalvane
