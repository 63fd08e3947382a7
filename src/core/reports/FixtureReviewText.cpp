/*
 * Formats a ready list of dated fixtures as fixed-width text, using the database only to turn
 * status and team numbers into names. The caller decides which fixtures appear; an empty list
 * gives just the headings.
 */
#include "reports/FixtureReviewText.h"

#include "league/DataOps.h"
#include "reports/ReportText.h"
#include "store/DateClass.h"

namespace goalvane {

std::string fixtureReviewText(DataOps& data, std::string_view teamName,
                              std::span<const DatedFixture> fixtures) {
    std::string out = "Fixture Review For " + std::string(teamName) + "\n\n";
    out += "Fixture Date     Status                   Home Team Score Away Team\n";
    for (const DatedFixture& entry : fixtures) {
        const FixtureRecord& fixture = entry.fixture;
        out += leftIn(DateClass::longText(entry.date), 17);
        out += leftIn(data.statusName(fixture.status), 8) + ' ';
        // Date, status and home team take 17 + 9 + 25 = 51 characters before the score.
        out += rightIn(teamNameOf(data, fixture.homeTeam), 25);
        out += scoreText(fixture);
        out += leftIn(teamNameOf(data, fixture.awayTeam), 25) + '\n';
    }
    return out;
}

} // namespace goalvane
