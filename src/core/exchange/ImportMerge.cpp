#include "exchange/ImportMerge.h"

#include "exchange/ExportLine.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "league/NewRecords.h"

namespace goalvane {
namespace {

std::uint32_t idOf(const std::unordered_map<std::string, std::uint32_t>& names, const std::string& name) {
    if (name.empty()) return 0;
    const auto found = names.find(name);
    return found == names.end() ? 0 : found->second;
}

} // namespace

ImportMerge::ImportMerge(DataOps& data, PackedDate start, PackedDate end, std::uint32_t newTeamDivision, Rule rule)
    : data_(data), start_(start), end_(end), newTeamDivision_(newTeamDivision), rule_(rule) {
    FieldRecord field;
    for (std::uint32_t i = 0, n = data.fieldCount(); i < n; ++i)
        if (data.getField(i, field)) fields_.try_emplace(std::string(textOf(field.name)), +field.id);
    OfficialRecord official;
    for (std::uint32_t i = 0, n = data.officialCount(); i < n; ++i)
        if (data.getOfficial(i, official))
            officials_.try_emplace(std::string(textOf(official.name)), +official.id);
}

std::uint32_t ImportMerge::knownTeam(const std::string& name) {
    const auto found = teams_.find(name);
    if (found != teams_.end()) return found->second;
    const std::uint32_t id = data_.findTeamByName(name);
    teams_.emplace(name, id);
    return id;
}

std::uint32_t ImportMerge::addTeam(const std::string& name) {
    TeamRecord team = newTeamRecord(name, newTeamDivision_);
    if (!data_.saveTeam(team)) return 0;
    teams_.insert_or_assign(name, +team.id);
    return team.id;
}

int ImportMerge::resultsRound(PackedDate date, std::uint32_t home, std::uint32_t away) {
    FixtureRecord match{};
    match.homeTeam = home;
    match.awayTeam = away;
    bool busy[kRoundCount] = {};
    FixtureRecord stored;
    for (std::uint32_t i = 0, n = data_.fixtureCount(date); i < n && data_.getFixture(date, i, stored); ++i) {
        if (stored.homeTeam == 0 || stored.awayTeam == 0 || stored.round >= kRoundCount) continue;
        if (stored.homeTeam == home && stored.awayTeam == away) return stored.round;
        if (shareATeam(stored, match)) busy[stored.round] = true;
    }
    for (int round = 0; round < kRoundCount; ++round)
        if (!busy[round]) return round;
    return -1;
}

bool ImportMerge::foreseeSave(PackedDate date, const FixtureRecord& fixture, std::vector<std::string>& removed) {
    // The walk of save fixture: fixtures of the round that share a team go until the same
    // match is met.
    std::vector<FixtureRecord> going;
    bool updates = false;
    FixtureRecord stored;
    for (std::uint32_t i = 0, n = data_.fixtureCount(date); i < n && data_.getFixture(date, i, stored); ++i) {
        if (stored.round != fixture.round || stored.homeTeam == 0 || stored.awayTeam == 0) continue;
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
    if (line.date < start_ || line.date > end_) {
        merged.rejection = "the date is outside the range imported";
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
    }
    int round = line.round;
    if (rule_ == Rule::Results) {
        round = resultsRound(line.date, fixture.homeTeam, fixture.awayTeam);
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
    const bool updates = foreseeSave(line.date, fixture, removed);
    if (!data_.saveFixture(line.date, fixture) || (updates && !amendUpdated(line.date, fixture))) {
        merged.rejection = "the fixture could not be stored";
        return merged;
    }
    merged.outcome = updates ? Outcome::Updated : Outcome::Added;
    if (firstDate_ == 0 || line.date < firstDate_) firstDate_ = line.date;
    if (round != line.round) ++laterRounds_;
    merged.removed = std::move(removed);
    return merged;
}

} // namespace goalvane
