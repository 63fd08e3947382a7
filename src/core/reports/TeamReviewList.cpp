/*
 * Collects one team's fixtures into two record stacks, sorted in opposite directions, and serves
 * whichever the selection asks for. build must run before the list has rows; it refills both
 * stacks and remembers the direction, which count, entry and shown then follow.
 */
#include "reports/TeamReviewList.h"

#include "league/DataOps.h"
#include "league/Orderings.h"

namespace goalvane {

namespace {

constexpr StackId kAscending = 1;
constexpr StackId kDescending = 2;

// Needs a side and a status to match: 0x0102 takes home matches of status 1, and a selection with
// neither side bit takes nothing. The range test matters because status 8 would otherwise hit the
// ReviewHome bit.
bool selected(const FixtureRecord& fixture, std::uint32_t team, std::uint16_t selection) {
    const bool plays = (fixture.homeTeam == team && (selection & ReviewHome)) ||
                       (fixture.awayTeam == team && (selection & ReviewAway));
    // A status beyond the eight (a damaged record) has no bit of its own.
    return plays && fixture.status < kStatusCount && (selection & (1u << fixture.status));
}

} // namespace

TeamReviewList::TeamReviewList() {
    ascending_ = store_.createStack(kAscending, sizeof(TeamReviewEntry));
    descending_ = store_.createStack(kDescending, sizeof(TeamReviewEntry));
}

void TeamReviewList::build(DataOps& db, std::uint32_t team, std::uint16_t selection) {
    inverted_ = (selection & ReviewInvertDateOrder) != 0;
    for (const StackId stack : {ascending_, descending_}) {
        // Deleting and creating the stack again drops the rows of the previous build. The order
        // goes with them, so it is set anew before anything is inserted.
        store_.deleteStack(stack);
        store_.createStack(stack, sizeof(TeamReviewEntry));
        store_.setOrder(stack, compareTeamReviewEntries, stack == ascending_ ? 1 : 2);
    }
    // Reading a day's fixtures selects the day.
    const PackedDate currentDay = db.currentMatchDay();
    MatchDayRecord day;
    for (std::uint32_t d = 0; db.getMatchDay(d, day); ++d) {
        const std::uint32_t fixtures = db.fixtureCount(day.date);
        for (std::uint32_t k = 0; k < fixtures; ++k) {
            TeamReviewEntry entry{};
            if (!db.getFixture(day.date, k, entry.fixture) || !selected(entry.fixture, team, selection))
                continue;
            entry.date = day.date;
            entry.index = static_cast<std::uint16_t>(k);
            store_.insert(ascending_, &entry);
            store_.insert(descending_, &entry);
        }
    }
    if (currentDay != 0) db.selectMatchDay(currentDay);
}

std::uint32_t TeamReviewList::count() {
    return store_.recordCount(shownStack());
}

bool TeamReviewList::entry(std::uint32_t row, TeamReviewEntry& out) {
    return store_.get(shownStack(), row, &out);
}

std::vector<DatedFixture> TeamReviewList::shown() {
    std::vector<DatedFixture> out;
    TeamReviewEntry e;
    // entry returns false past the last row, which ends the loop.
    for (std::uint32_t row = 0; entry(row, e); ++row) out.push_back({e.date, e.fixture});
    return out;
}

} // namespace goalvane
