#include "exchange/ImportMerge.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "exchange/ExportLine.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "league/NameRules.h"
#include "league/NewRecords.h"
#include "store/DateClass.h"

namespace goalvane {
namespace {

// Gives 0 for a blank name and for one not in the map, so an unknown venue or referee leaves the
// link empty and does not reject the line.
std::uint32_t idOf(const std::unordered_map<std::string, std::uint32_t>& names, const std::string& name) {
    if (name.empty()) return 0;
    const auto found = names.find(name);
    return found == names.end() ? 0 : found->second;
}

std::uint64_t pairKey(std::uint32_t home, std::uint32_t away) { return std::uint64_t(home) << 32 | away; }

} // namespace

ImportMerge::ImportMerge(DataOps& data, PackedDate start, PackedDate end, std::uint32_t newTeamDivision, Rule rule)
    : data_(data), start_(start), end_(end), newTeamDivision_(newTeamDivision), rule_(rule) {
    FieldRecord field;
    for (std::uint32_t i = 0, n = data.fieldCount(); i < n; ++i)
        if (data.getField(i, field)) fields_.try_emplace(std::string(textOf(field.name)), +field.id);
    TeamRecord team;
    for (std::uint32_t i = 0, n = data.teamIndexCount(); i < n; ++i)
        if (data.teamByIndexPosition(i, team)) teams_.try_emplace(blankPadded(textOf(team.name)), +team.id);
    OfficialRecord official;
    for (std::uint32_t i = 0, n = data.officialCount(); i < n; ++i)
        if (data.getOfficial(i, official))
            officials_.try_emplace(std::string(textOf(official.name)), +official.id);
}

// As find team by name finds it, from the names read once: a new name costs no walk over the
// league's teams.
std::uint32_t ImportMerge::knownTeam(const std::string& name) {
    const auto found = teams_.find(blankPadded(name));
    if (found != teams_.end()) return found->second;
    TeamAliasRecord alias;
    if (data_.findAlias(name, alias) < 0) return 0;
    const auto replaced = teams_.find(blankPadded(textOf(alias.withName)));
    return replaced != teams_.end() ? replaced->second : 0;
}

std::uint32_t ImportMerge::addTeam(const std::string& name) {
    TeamRecord team = newTeamRecord(name, newTeamDivision_);
    if (!data_.saveTeam(team)) return 0;
    teams_.try_emplace(blankPadded(name), +team.id);
    return team.id;
}

std::vector<FixtureRecord>& ImportMerge::fixturesOn(PackedDate date) {
    const auto [found, added] = dates_.try_emplace(date);
    FixtureRecord stored;
    if (added)
        for (std::uint32_t i = 0, n = data_.fixtureCount(date); i < n && data_.getFixture(date, i, stored); ++i)
            found->second.push_back(stored);
    return found->second;
}

ImportMerge::ResultsPlace ImportMerge::resultsPlace(PackedDate date, std::uint32_t home, std::uint32_t away) {
    FixtureRecord match{};
    match.homeTeam = home;
    match.awayTeam = away;
    bool busy[kRoundCount] = {};
    ResultsPlace place;
    const std::vector<FixtureRecord>& day = fixturesOn(date);
    for (std::size_t i = 0; i < day.size(); ++i) {
        const FixtureRecord& stored = day[i];
        if (stored.homeTeam == 0 || stored.awayTeam == 0 || stored.round >= kRoundCount) continue;
        const bool samePair = stored.homeTeam == home && stored.awayTeam == away;
        // Save fixture would remove a fixture of the round before it that shares a team.
        if (samePair && !busy[stored.round] && !merged_.contains({date, stored.round, home, away})) {
            place.round = stored.round;
            place.stored = static_cast<int>(i);
            return place;
        }
        place.repeats = place.repeats || samePair;
        if (shareATeam(stored, match)) busy[stored.round] = true;
    }
    for (int round = 0; round < kRoundCount; ++round) {
        if (busy[round]) continue;
        place.round = round;
        return place;
    }
    return place;
}

std::vector<std::string> ImportMerge::moveUnplayed(const std::vector<Listed>& listed) {
    // The dates the file gives each pairing of teams the league knows.
    std::unordered_map<std::uint64_t, std::vector<PackedDate>> datesOf;
    PackedDate first = 0, last = 0;
    for (const Listed& match : listed) {
        const std::uint32_t home = knownTeam(match.homeTeam), away = knownTeam(match.awayTeam);
        if (home == 0 || away == 0) continue;
        datesOf[pairKey(home, away)].push_back(match.date);
        if (first == 0 || match.date < first) first = match.date;
        last = std::max(last, match.date);
    }
    struct Stale {
        PackedDate date;
        std::uint32_t index;
        FixtureRecord fixture;
    };
    std::vector<Stale> stale;
    std::set<std::pair<std::uint64_t, PackedDate>> stored; // the pairings of the dates from first to last
    MatchDayRecord day;
    FixtureRecord fixture;
    for (std::uint32_t d = 0, days = data_.matchDayCount(); d < days && data_.getMatchDay(d, day); ++d) {
        if (day.date < first || day.date > last) continue;
        for (std::uint32_t i = 0, n = data_.fixtureCount(day.date); i < n && data_.getFixture(day.date, i, fixture); ++i) {
            const std::uint64_t pair = pairKey(fixture.homeTeam, fixture.awayTeam);
            stored.emplace(pair, day.date);
            const auto dates = datesOf.find(pair);
            const bool unplayed = fixture.status == 0 && fixture.homeGoals == 0 && fixture.awayGoals == 0;
            if (unplayed && dates != datesOf.end() &&
                std::find(dates->second.begin(), dates->second.end(), day.date) == dates->second.end())
                stale.push_back({day.date, i, fixture});
        }
    }

    std::vector<std::string> told;
    // Deleted from the last index of a date back, so that the indices still to go stay right.
    for (auto it = stale.rbegin(); it != stale.rend(); ++it) {
        FixtureRecord moved = it->fixture;
        const std::uint64_t pair = pairKey(moved.homeTeam, moved.awayTeam);
        const std::string line = formatExchangeLine(exportLineOf(data_, it->date, moved, false), ':');
        if (!data_.deleteFixture(it->index, it->date)) continue;
        dates_.erase(it->date);
        const auto distance = [&](PackedDate date) { return std::abs(DateClass::daysBetween(it->date, date)); };
        PackedDate to = 0;
        for (const PackedDate date : datesOf[pair])
            if (!stored.contains({pair, date}) && (to == 0 || distance(date) < distance(to))) to = date;
        const int round = to == 0 ? -1 : resultsPlace(to, moved.homeTeam, moved.awayTeam).round;
        moved.round = static_cast<std::uint16_t>(round);
        moved.sequence = kSequenceLast;
        if (round >= 0 && data_.saveFixture(to, moved)) {
            fixturesOn(to).push_back(moved);
            stored.emplace(pair, to);
            told.push_back("This fixture, not played, is moved to " + DateClass::longText(to) +
                           ", where the file has its match:\n" + line);
        } else {
            told.push_back("This fixture, not played, is deleted: the file has its match on another date, which "
                           "holds it already:\n" + line);
        }
    }
    return told;
}

bool ImportMerge::foreseeSave(PackedDate date, const FixtureRecord& fixture, std::vector<std::string>& removed) {
    // The walk of save fixture: fixtures of the round that share a team go until the same
    // match is met.
    std::vector<FixtureRecord> going;
    bool updates = false;
    FixtureRecord stored;
    for (std::uint32_t i = 0, n = data_.fixtureCount(date); i < n && data_.getFixture(date, i, stored); ++i) {
        if (stored.round != fixture.round || stored.homeTeam == 0 || stored.awayTeam == 0) continue;
        // Fixtures met before the same match still go, later ones stay. Saving A-B over a round
        // stored as A-C, A-B, B-D lists A-C but not B-D.
        if (stored.homeTeam == fixture.homeTeam && stored.awayTeam == fixture.awayTeam) {
            updates = true;
            break;
        }
        if (shareATeam(stored, fixture)) going.push_back(stored);
    }
    for (const FixtureRecord& gone : going)
        removed.push_back(formatExchangeLine(exportLineOf(data_, date, gone, false), ':'));
    return updates;
}

bool ImportMerge::amendUpdated(PackedDate date, const FixtureRecord& fixture) {
    const bool coupon = takeCoupon_ && rule_ == Rule::Exchange && fixture.couponNumber != 0;
    const bool venue = takeCoupon_ && rule_ == Rule::Exchange && fixture.venue != 0;
    if (!coupon && !venue && !markChanged_) return true;
    FixtureRecord stored;
    for (std::uint32_t i = 0, n = data_.fixtureCount(date); i < n && data_.getFixture(date, i, stored); ++i) {
        if (stored.round != fixture.round || stored.homeTeam != fixture.homeTeam ||
            stored.awayTeam != fixture.awayTeam)
            continue;
        if (coupon) {
            stored.couponNumber = fixture.couponNumber;
            stored.flags |= FixtureOnCoupon;
        }
        if (venue) stored.venue = fixture.venue;
        if (markChanged_) stored.flags |= FixtureChangedSinceExport;
        return data_.putFixture(date, i, stored);
    }
    return false;
}

ImportMerge::Merged ImportMerge::merge(const ExchangeLine& line) {
    Merged merged;
    if (!inRange(line.date)) {
        merged.outcome = Outcome::OutsideRange;
        return merged;
    }
    // Every check comes before a new team is made, so that a rejected line leaves no trace.
    FixtureRecord fixture{};
    fixture.homeTeam = knownTeam(line.homeTeam);
    fixture.awayTeam = knownTeam(line.awayTeam);
    const std::pair<std::uint32_t, const std::string*> teams[] = {{+fixture.homeTeam, &line.homeTeam},
                                                                  {+fixture.awayTeam, &line.awayTeam}};
    for (const auto& [id, name] : teams) {
        if (id == 0 && (newTeamDivision_ == 0 || withoutTrailingBlanks(*name).empty())) {
            merged.rejection = "no team is named \"" + *name + "\"";
            return merged;
        }
        // Not quoted: the name may hold line ends and what a terminal obeys.
        if (const std::optional<std::string> fault = id == 0 ? nameFault(*name) : std::nullopt) {
            merged.rejection = "the name of a new team " + *fault;
            return merged;
        }
    }
    // Two names of one team (or one new name twice): a team never plays itself.
    if (fixture.homeTeam == fixture.awayTeam && (fixture.homeTeam != 0 || line.homeTeam == line.awayTeam)) {
        merged.rejection = "a team cannot play against itself";
        return merged;
    }
    int round = line.round;
    ResultsPlace place;
    if (rule_ == Rule::Results) {
        place = resultsPlace(line.date, fixture.homeTeam, fixture.awayTeam);
        round = place.round;
        if (round < 0) {
            merged.rejection = "a team of it plays in all eight rounds of that date already";
            return merged;
        }
    }
    // Found again when both sides name the same new team.
    const auto made = [this](const std::string& name) {
        const std::uint32_t id = knownTeam(name);
        return id != 0 ? id : addTeam(name);
    };
    if (fixture.homeTeam == 0) fixture.homeTeam = made(line.homeTeam);
    if (fixture.awayTeam == 0) fixture.awayTeam = made(line.awayTeam);
    if (fixture.homeTeam == 0 || fixture.awayTeam == 0) {
        merged.rejection = "a new team could not be stored";
        return merged;
    }
    fixture.homeGoals = static_cast<std::int16_t>(line.homeGoals);
    fixture.awayGoals = static_cast<std::int16_t>(line.awayGoals);
    if (line.homeShootOut) fixture.flags |= FixtureHomeWonShootOut;
    if (line.awayShootOut) fixture.flags |= FixtureAwayWonShootOut;
    fixture.status = static_cast<std::uint16_t>(line.status);
    fixture.venue = idOf(fields_, line.venue);
    fixture.referee = idOf(officials_, line.referee);
    fixture.linesman1 = idOf(officials_, line.linesman1);
    fixture.linesman2 = idOf(officials_, line.linesman2);
    fixture.couponNumber = static_cast<std::uint16_t>(line.couponNumber);
    if (fixture.couponNumber != 0) fixture.flags |= FixtureOnCoupon;
    if (markChanged_) fixture.flags |= FixtureChangedSinceExport;
    for (int i = 0; i < 4; ++i) fixture.prediction[i] = line.calc[i];
    fixture.sequence = kSequenceLast;
    fixture.round = static_cast<std::uint16_t>(round);

    std::vector<std::string> removed;
    bool updates = false;
    if (rule_ == Rule::Exchange) {
        updates = foreseeSave(line.date, fixture, removed);
    } else if (place.stored >= 0) {
        // The place never shares a team with another fixture of its round: nothing is removed.
        updates = true;
        // A results file's match without a result (postponed, cancelled) leaves the score of a
        // fixture that has a status alone: the save would take its 0-0 and keep the status.
        const FixtureRecord& stored = fixturesOn(line.date)[std::size_t(place.stored)];
        if (fixture.status != 1 && stored.status != 0) {
            fixture.homeGoals = stored.homeGoals;
            fixture.awayGoals = stored.awayGoals;
        }
    }
    if (!data_.saveFixture(line.date, fixture) || (updates && !amendUpdated(line.date, fixture))) {
        merged.rejection = "the fixture could not be stored";
        return merged;
    }
    if (rule_ == Rule::Results) {
        // As save fixture stored it: an update takes the score when the status is not 0, and the
        // status while the stored one is 0.
        std::vector<FixtureRecord>& day = fixturesOn(line.date);
        if (place.stored < 0) {
            day.push_back(fixture);
        } else {
            FixtureRecord& kept = day[std::size_t(place.stored)];
            if (fixture.status != 0) {
                kept.homeGoals = fixture.homeGoals;
                kept.awayGoals = fixture.awayGoals;
            }
            if (kept.status == 0) kept.status = fixture.status;
            if (markChanged_) kept.flags |= FixtureChangedSinceExport;
        }
    }
    merged.outcome = updates ? Outcome::Updated : Outcome::Added;
    if (firstDate_ == 0 || line.date < firstDate_) firstDate_ = line.date;
    if (round != line.round) ++laterRounds_;
    if (place.repeats) ++repeatedPairings_;
    if (rule_ == Rule::Results) merged_.insert({line.date, round, +fixture.homeTeam, +fixture.awayTeam});
    merged.removed = std::move(removed);
    return merged;
}

} // namespace goalvane
