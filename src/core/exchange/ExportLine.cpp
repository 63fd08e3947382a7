/*
 * Turns a stored fixture into an ExchangeLine, looking up the names behind its team, venue and
 * official ids through DataOps. The result is plain data; exportFixtures passes it to
 * formatExchangeLine for the text.
 */
#include "exchange/ExportLine.h"

#include "league/DataOps.h"
#include "league/FixedText.h"

namespace goalvane {
namespace {

// The name is passed on as textOf gives it, without the trimming that venues and officials get.
std::string teamName(DataOps& data, std::uint32_t id) {
    TeamRecord team;
    if (!data.findTeam(id, team)) return "???";
    return std::string(textOf(team.name));
}

// An id of 0 means no venue and skips the search; a negative result means that the id was not
// found. Both give an empty name.
std::string fieldName(DataOps& data, std::uint32_t id) {
    FieldRecord field;
    if (id == 0 || data.findField(id, &field) < 0) return {};
    return std::string(withoutTrailingBlanks(textOf(field.name)));
}

std::string officialName(DataOps& data, std::uint32_t id) {
    OfficialRecord official;
    if (id == 0 || data.findOfficial(id, &official) < 0) return {};
    return std::string(withoutTrailingBlanks(textOf(official.name)));
}

} // namespace

ExchangeLine exportLineOf(DataOps& data, PackedDate date, const FixtureRecord& fixture, bool withCalc) {
    const bool shootOut = data.hasOption(ShootOut);
    ExchangeLine line;
    line.date = date;
    line.round = fixture.round;
    line.homeTeam = teamName(data, fixture.homeTeam);
    line.awayTeam = teamName(data, fixture.awayTeam);
    line.homeGoals = fixture.homeGoals;
    line.awayGoals = fixture.awayGoals;
    // A fixture can still carry a shoot-out flag while the league's option is off, so the option
    // is tested along with the flag.
    line.homeShootOut = shootOut && (fixture.flags & FixtureHomeWonShootOut);
    line.awayShootOut = shootOut && (fixture.flags & FixtureAwayWonShootOut);
    line.status = fixture.status;
    line.venue = fieldName(data, fixture.venue);
    line.referee = officialName(data, fixture.referee);
    line.linesman1 = officialName(data, fixture.linesman1);
    line.linesman2 = officialName(data, fixture.linesman2);
    line.couponNumber = fixture.couponNumber;
    line.withCalc = withCalc;
    // The four values are copied whatever withCalc says; the line carries that choice separately.
    for (int i = 0; i < 4; ++i) line.calc[i] = fixture.prediction[i];
    return line;
}

} // namespace goalvane
