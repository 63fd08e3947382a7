/*
 * Lists a date's fixtures as fixed-width text, a main line each with optional lines beneath. Names
 * are fitted to set widths so that the optional lines stand under the team names.
 */
#include "reports/FixtureListText.h"

#include <cstdio>

#include "league/DataOps.h"
#include "league/FixedText.h"
#include "reports/ReportText.h"
#include "store/DateClass.h"

namespace goalvane {

std::string fixtureListText(DataOps& data, PackedDate date, bool divisions, bool fields) {
    std::string out = "Fixture List For " + DateClass::longText(date) + "\n\n";
    out += "Cpn Status                   Home Team Score Away Team\n";
    // The indent equals what precedes the home team: 4 characters of coupon, 8 of status and a
    // space.
    const std::string indent(13, ' ');
    FixtureRecord fixture;
    for (std::uint32_t i = 0, n = data.fixtureCount(date); i < n; ++i) {
        if (!data.getFixture(date, i, fixture)) continue;
        char coupon[16];
        std::snprintf(coupon, sizeof coupon, "%3d ", fixture.couponNumber);
        // Coupon number 0 shows as a dash, in the same four characters as a number.
        out += fixture.couponNumber ? coupon : "  - ";
        out += leftIn(data.statusName(fixture.status), 8) + ' ';
        out += rightIn(teamNameOf(data, fixture.homeTeam), 24);
        out += scoreText(fixture);
        out += leftIn(teamNameOf(data, fixture.awayTeam), 25) + '\n';
        if (divisions)
            out += indent + rightIn(divisionNameOf(data, fixture.homeTeam), 24) + std::string(7, ' ') +
                   divisionNameOf(data, fixture.awayTeam) + '\n';
        FieldRecord venue;
        // The starting time shares the venue's line, so a fixture without a venue that can be
        // found shows neither.
        if (fields && fixture.venue != 0 && data.findField(fixture.venue, &venue) >= 0)
            out += indent + rightIn(textOf(venue.name), 24) + std::string(7, ' ') +
                   data.roundStartText(fixture.round) + '\n';
        out += '\n';
    }
    return out;
}

} // namespace goalvane
