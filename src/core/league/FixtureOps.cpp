#include "league/DataOps.h"

#include "base/Collation.h"
#include "league/FixedText.h"
#include "league/Orderings.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>

namespace goalvane {

// --- Match days ------------------------------------------------------------------------------

bool DataOps::getMatchDay(std::uint32_t index, MatchDayRecord& out) {
    return getRecord(settings_.matchDaysStack, index, out);
}

bool DataOps::putMatchDay(std::uint32_t index, const MatchDayRecord& matchDay) {
    if (!putRecord(settings_.matchDaysStack, index, matchDay, true)) return false;
    markDirty();
    return true;
}

bool DataOps::getFirstMatchDay(MatchDayRecord& out) {
    return getMatchDay(0, out);
}

bool DataOps::getNextMatchDay(MatchDayRecord& out) {
    return getRelativeRecord(settings_.matchDaysStack, 1, &out, sizeof out);
}

bool DataOps::getLastMatchDay(MatchDayRecord& out) {
    const std::uint32_t n = matchDayCount();
    return n > 0 && getMatchDay(n - 1, out);
}

std::uint32_t DataOps::matchDayCount() {
    return store_.recordCount(settings_.matchDaysStack);
}

// Searches by key, which relies on the date order being registered first. A stack whose records do
// not have the present size is refused, and the date then counts as not found.
bool DataOps::getMatchDayByDate(PackedDate date, MatchDayRecord& out) {
    if (!setOrderIfSized(settings_.matchDaysStack, compareMatchDays, sizeof(MatchDayRecord))) return false;
    // Only the date is filled in for the search; after a hit the same record is handed out as the
    // match day, including its fixtures stack.
    MatchDayRecord key{};
    key.date = date;
    if (store_.find(settings_.matchDaysStack, &key) < 0) return false;
    out = key;
    return true;
}

std::vector<PackedDate> DataOps::matchDatesBetween(PackedDate start, PackedDate end) {
    std::vector<PackedDate> dates;
    MatchDayRecord day;
    for (std::uint32_t i = 0; getMatchDay(i, day); ++i)
        if (day.date >= start && day.date <= end) dates.push_back(day.date);
    std::sort(dates.begin(), dates.end());
    return dates;
}

bool DataOps::hasMatchDay(PackedDate date) {
    MatchDayRecord day;
    return getMatchDayByDate(date, day);
}

// On a miss the earlier selection stays as it was. On a hit the move is marked before the settings
// are overwritten, because the test needs the old values; the stack id is compared too, since a
// date can come back with a different stack.
bool DataOps::selectMatchDay(PackedDate date) {
    MatchDayRecord day;
    if (!getMatchDayByDate(date, day)) return false;
    if (settings_.currentMatchDay != date || settings_.fixturesStack != day.fixturesStack) markSelectionMoved();
    settings_.currentMatchDay = date;
    settings_.fixturesStack = day.fixturesStack;
    setOrderIfSized(day.fixturesStack, compareFixtureSequence, sizeof(FixtureRecord));
    return true;
}

// --- Fixtures --------------------------------------------------------------------------------

bool DataOps::getFixture(PackedDate date, std::uint32_t index, FixtureRecord& out) {
    return selectMatchDay(date) && getRecord(settings_.fixturesStack, index, out);
}

bool DataOps::getDivisionOf(const LeagueRecord& league, std::uint32_t index, DivisionRecord& out) {
    return league.divisionsStack != 0 && getRecord(league.divisionsStack, index, out);
}

bool DataOps::getMatchDayOf(const LeagueRecord& league, std::uint32_t index, MatchDayRecord& out) {
    return league.matchDaysStack != 0 && getRecord(league.matchDaysStack, index, out);
}

bool DataOps::getFixtureOf(const MatchDayRecord& day, std::uint32_t index, FixtureRecord& out) {
    return day.fixturesStack != 0 && getRecord(day.fixturesStack, index, out);
}

std::uint32_t DataOps::fixtureCount(PackedDate date) {
    MatchDayRecord day;
    return getMatchDayByDate(date, day) ? store_.recordCount(day.fixturesStack) : 0;
}

// Looks only in the current round and at the same home and away order, so A against B does not
// match B against A. On a hit, fixture is overwritten with the stored record; on a miss it is
// unchanged.
std::int32_t DataOps::findFixtureByTeams(PackedDate date, FixtureRecord& fixture) {
    MatchDayRecord day;
    if (!getMatchDayByDate(date, day)) return -1;
    FixtureRecord stored;
    for (std::uint32_t i = 0; getRecord(day.fixturesStack, i, stored); ++i) {
        if (stored.round == settings_.currentRound && stored.homeTeam == fixture.homeTeam &&
            stored.awayTeam == fixture.awayTeam) {
            fixture = stored;
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

// Either merges the fixture into a stored one with the same round and teams, or inserts it after
// removing the fixtures of that round that share a team with it. For example, with 1-2 and 3-4
// stored, saving 1-3 in the same round removes both and leaves 1-3.
bool DataOps::saveFixture(PackedDate date, const FixtureRecord& fixture) {
    markDirty();
    if (selectMatchDay(date)) {
        const StackId stack = settings_.fixturesStack;
        FixtureRecord stored;
        bool removed = false;
        // The index moves on only past a fixture that stays, since a removal brings the next one
        // to the same position.
        for (std::uint32_t i = 0; getRecord(stack, i, stored);) {
            // Fixtures of other rounds, and those with team id 0 on either side, are never merged
            // or removed here.
            if (stored.round != fixture.round || stored.homeTeam == 0 || stored.awayTeam == 0) {
                ++i;
                continue;
            }
            // The same match: the new fixture brings its result and, over a match not yet
            // played, its status; everything else stays as stored. Who won a shoot-out is part
            // of the result: a drawn score merged without it would keep a stale winner.
            if (stored.homeTeam == fixture.homeTeam && stored.awayTeam == fixture.awayTeam) {
                // An incoming fixture that has not been played carries no result, so it must not
                // overwrite stored goals.
                if (fixture.status != kStatusNotPlayed) {
                    constexpr std::uint16_t shootOut = FixtureHomeWonShootOut | FixtureAwayWonShootOut;
                    stored.homeGoals = fixture.homeGoals;
                    stored.awayGoals = fixture.awayGoals;
                    // Clears both shoot-out bits and takes them from the new fixture; the other
                    // stored flags are kept.
                    stored.flags = std::uint16_t((stored.flags & ~shootOut) | (fixture.flags & shootOut));
                }
                if (stored.status == kStatusNotPlayed) stored.status = fixture.status;
                if (!putRecord(stack, i, stored, true)) return false;
                // The date's sequence numbers close up behind a removed fixture, as they do
                // after delete fixture.
                if (removed) renumberFixtures();
                return true;
            }
            // A team plays once per round and day: its other fixture goes.
            if (shareATeam(stored, fixture))
                removed = store_.remove(stack, i) || removed;
            else
                ++i;
        }
    } else {
        MatchDayRecord day{};
        day.date = date;
        // The stack comes first because the day's record must carry its id. It is deleted again if
        // the day cannot be inserted or selected.
        day.fixturesStack = store_.createStack(0, sizeof(FixtureRecord));
        if (day.fixturesStack == 0) return false;
        if (!insertRecord(settings_.matchDaysStack, day) || !selectMatchDay(date)) {
            store_.deleteStack(day.fixturesStack);
            return false;
        }
    }
    if (!insertRecord(settings_.fixturesStack, fixture)) return false;
    renumberFixtures();
    return true;
}

bool DataOps::putFixture(PackedDate date, std::uint32_t index, const FixtureRecord& fixture) {
    if (!selectMatchDay(date) || !putRecord(settings_.fixturesStack, index, fixture, false)) return false;
    markDirty();
    return true;
}

bool DataOps::deleteFixture(std::uint32_t index, PackedDate date) {
    if (!selectMatchDay(date)) return false;
    // The id is kept in a local because settings_.fixturesStack is cleared below while the id is
    // still needed to find the match day.
    const StackId stack = settings_.fixturesStack;
    if (!store_.remove(stack, index)) return false;
    markDirty();
    if (store_.recordCount(stack) == 0) {
        // A match day lives only as long as it has fixtures.
        store_.deleteStack(stack);
        settings_.fixturesStack = 0;
        MatchDayRecord day;
        for (std::uint32_t i = 0; getMatchDay(i, day); ++i) {
            // Both date and stack must match, so that only the day that owned the deleted stack is
            // removed.
            if (day.date == date && day.fixturesStack == stack) {
                store_.remove(settings_.matchDaysStack, i);
                break;
            }
        }
    }
    renumberFixtures();
    return true;
}

// Works on the current fixtures stack, so the match day must be selected before the call.
void DataOps::renumberFixtures() {
    const StackId stack = settings_.fixturesStack;
    if (store_.recordCount(stack) > 0) markDirty();
    FixtureRecord fixture;
    for (std::uint32_t i = 0; getRecord(stack, i, fixture); ++i) {
        // Positions 0, 1 and 2 get 2, 4 and 6, which leaves an odd number free between neighbours.
        // The 16-bit field holds these numbers for up to 32767 fixtures.
        fixture.sequence = static_cast<std::uint16_t>(2 * (i + 1));
        putRecord(stack, i, fixture, true);
    }
}

// Sorted through the scratch stack by round, then the home team's division rank (higher
// first), then the home team's name. Fixtures whose home teams are not both known compare equal.
void DataOps::sortFixtures(PackedDate date) {
    if (!selectMatchDay(date)) return;
    const StackId stack = settings_.fixturesStack;
    struct Home {
        std::uint16_t rank;
        std::string name;
    };
    // Filled before the copy is sorted, so that the comparison needs only this map and the two
    // records and does no team lookups of its own.
    std::unordered_map<std::uint32_t, Home> homes; // the home teams found, by id
    FixtureRecord fixture;
    TeamRecord team;
    for (std::uint32_t i = 0; getRecord(stack, i, fixture); ++i) {
        const std::uint32_t home = fixture.homeTeam; // a copy: map keys bind by reference
        if (!homes.count(home) && findTeam(home, team))
            homes.emplace(home, Home{team.rank, std::string(textOf(team.name))});
    }

    const auto compare = [&homes](const std::uint8_t* a, const std::uint8_t* b) {
        // The records arrive as raw bytes and are copied out, which avoids relying on their
        // alignment.
        FixtureRecord x, y;
        std::memcpy(&x, a, sizeof x);
        std::memcpy(&y, b, sizeof y);
        const auto hx = homes.find(std::uint32_t{x.homeTeam}), hy = homes.find(std::uint32_t{y.homeTeam});
        if (hx == homes.end() || hy == homes.end()) return 0;
        return lstrcmpA(fixtureSortKey(x.round, hx->second.rank, hx->second.name).c_str(),
                        fixtureSortKey(y.round, hy->second.rank, hy->second.name).c_str());
    };
    // A leftover scratch stack is removed before its id is used as the target of the copy.
    store_.deleteStack(FixedStack::Scratch);
    if (store_.copyStack(stack, FixedStack::Scratch, compare, 1) != FixedStack::Scratch) {
        store_.deleteStack(FixedStack::Scratch);
        // The day's own stack has not been written yet, so a failed copy leaves its order
        // unchanged.
        return;
    }
    for (std::uint32_t i = 0; getRecord(FixedStack::Scratch, i, fixture); ++i) {
        // Each record gets the number of its new position before it is written back, so the
        // sequence order registered for the stack agrees with the sorted order.
        fixture.sequence = static_cast<std::uint16_t>(2 * (i + 1));
        putRecord(stack, i, fixture, true);
    }
    renumberFixtures();
    store_.deleteStack(FixedStack::Scratch);
    markDirty();
}

} // namespace goalvane
