#include "exchange/ImportMerge.h"

#include "league/DataOps.h"
#include "league/FixedText.h"

namespace goalvane {
namespace {

std::uint32_t idOf(const std::unordered_map<std::string, std::uint32_t>& names, const std::string& name) {
    if (name.empty()) return 0;
    const auto found = names.find(name);
    return found == names.end() ? 0 : found->second;
}

} // namespace

ImportMerge::ImportMerge(DataOps& data, PackedDate start, PackedDate end, std::uint32_t newTeamDivision)
    : data_(data), start_(start), end_(end), newTeamDivision_(newTeamDivision) {
    FieldRecord field;
    for (std::uint32_t i = 0, n = data.fieldCount(); i < n; ++i)
        if (data.getField(i, field)) fields_.try_emplace(std::string(textOf(field.name)), +field.id);
    OfficialRecord official;
    for (std::uint32_t i = 0, n = data.officialCount(); i < n; ++i)
        if (data.getOfficial(i, official))
            officials_.try_emplace(std::string(textOf(official.name)), +official.id);
}

std::uint32_t ImportMerge::teamId(const std::string& name) {
    const auto found = teams_.find(name);
    if (found != teams_.end()) return found->second;
    std::uint32_t id = data_.findTeamByName(name);
    if (id == 0 && newTeamDivision_ != 0 && !withoutTrailingBlanks(name).empty()) id = addTeam(name);
    teams_.emplace(name, id);
    return id;
}

// A team as a new one of the division starts: no statistics, no form yet, the usual colours.
std::uint32_t ImportMerge::addTeam(const std::string& name) {
    constexpr std::uint32_t kGrey = 0x808080;
    TeamRecord team{};
    setText(team.name, name);
    team.divisionId = newTeamDivision_;
    team.colourDisable = kGrey;
    for (int k = 0; k < 10; ++k) team.current.home.form[k] = team.current.away.form[k] = kNoFormEntry;
    return data_.saveTeam(team) ? +team.id : 0;
}

bool ImportMerge::hasSameFixture(PackedDate date, int round, std::uint32_t home, std::uint32_t away) {
    // findFixtureByTeams looks in the current round: it is the line's round for the length of the
    // look-up.
    const int currentRound = data_.currentRound();
    data_.setCurrentRound(round);
    FixtureRecord fixture{};
    fixture.homeTeam = home;
    fixture.awayTeam = away;
    const bool found = data_.findFixtureByTeams(date, fixture) >= 0;
    data_.setCurrentRound(currentRound);
    return found;
}

ImportMerge::Outcome ImportMerge::merge(const ExchangeLine& line, std::string& rejection) {
    if (line.date < start_ || line.date > end_) {
        rejection = "the date is outside the range imported";
        return Outcome::Rejected;
    }
    FixtureRecord fixture{};
    fixture.homeTeam = teamId(line.homeTeam);
    if (fixture.homeTeam == 0) {
        rejection = "no team is named \"" + line.homeTeam + "\"";
        return Outcome::Rejected;
    }
    fixture.awayTeam = teamId(line.awayTeam);
    if (fixture.awayTeam == 0) {
        rejection = "no team is named \"" + line.awayTeam + "\"";
        return Outcome::Rejected;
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
    for (int i = 0; i < 4; ++i) fixture.prediction[i] = line.calc[i];
    fixture.sequence = kSequenceLast;
    fixture.round = static_cast<std::uint16_t>(line.round);

    const bool updates = hasSameFixture(line.date, line.round, fixture.homeTeam, fixture.awayTeam);
    if (!data_.saveFixture(line.date, fixture)) {
        rejection = "the fixture could not be stored";
        return Outcome::Rejected;
    }
    return updates ? Outcome::Updated : Outcome::Added;
}

} // namespace goalvane
