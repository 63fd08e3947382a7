#include "reports/TeamReviewPrint.h"

#include "league/DataOps.h"
#include "league/StatisticCellText.h"
#include "print/PrtDlg.h"
#include "reports/ReportText.h"

namespace goalvane {
namespace {

constexpr char kTitle[] = "Team Review";
constexpr std::int32_t kFirstRow = 20;
constexpr std::int32_t kRowStep = 18;
constexpr std::int32_t kLastRowStart = 980;
// The names' room in their columns (310..610 and 690..1000), short of the rules.
constexpr std::int32_t kHomeRoom = 607 - 313;
constexpr std::int32_t kAwayRoom = 997 - 693;

// Each page opens with the reviewed team's name above the column headings.
void headings(PrtDlg& engine, const std::string& team, bool rounds) {
    engine.text(team, 500, -25, 14, TextAlign::Centre, true);
    engine.text("Fixture Date", 3, 2, 10, TextAlign::Left, true);
    if (rounds) engine.text("R", 210, 2, 10, TextAlign::Centre, true);
    engine.text("Status", 223, 2, 10, TextAlign::Left, true);
    engine.text("Home Team", 607, 2, 10, TextAlign::Right, true);
    engine.text("Score", 650, 2, 10, TextAlign::Centre, true);
    engine.text("Away Team", 693, 2, 10, TextAlign::Left, true);
    engine.line(0, 0, 1000, 0, 3);
}

// The line under the last row and the column rules from the top of the list down to it.
void closeFrame(PrtDlg& engine, bool rounds, std::int32_t bottom) {
    engine.line(0, bottom, 1000, bottom, 3);
    engine.line(0, 0, 0, bottom, 3);
    engine.line(1000, 0, 1000, bottom, 3);
    if (rounds) engine.line(200, 0, 200, bottom, 1);
    for (const std::int32_t x : {220, 310, 610, 690}) engine.line(x, 0, x, bottom, 1);
}

} // namespace

PrintReport teamReviewPrint(DataOps& data, std::uint32_t teamId, std::vector<DatedFixture> fixtures) {
    return {kTitle, 1, 999, [&data, teamId, fixtures = std::move(fixtures)](PrtDlg& engine) {
                const bool rounds = data.hasOption(MultiRound);
                const std::string team = teamNameOf(data, teamId);
                engine.beginPage(kTitle, 0);
                headings(engine, team, rounds);
                std::int32_t r = kFirstRow;
                bool firstOfPage = true;
                for (std::size_t i = 0; i < fixtures.size() && !engine.aborted(); ++i) {
                    const FixtureRecord& fixture = fixtures[i].fixture;
                    // The rule above the row, level (a rule falling by one unit across the page
                    // prints as a jagged line).
                    engine.line(0, r - 2, 1000, r - 2, firstOfPage ? 3 : 1);
                    firstOfPage = false;
                    engine.text(LongDateText(fixtures[i].date), 3, r, 10, TextAlign::Left, false);
                    if (rounds)
                        engine.text(std::to_string(fixture.round + 1), 210, r, 10, TextAlign::Centre, false);
                    engine.text(data.statusName(fixture.status), 223, r, 10, TextAlign::Left, false);
                    engine.fittedText(teamNameOf(data, fixture.homeTeam), 607, r, 10, TextAlign::Right,
                                      fixture.homeTeam == teamId, engine.pixelsAcross(kHomeRoom));
                    engine.fittedText(teamNameOf(data, fixture.awayTeam), 693, r, 10, TextAlign::Left,
                                      fixture.awayTeam == teamId, engine.pixelsAcross(kAwayRoom));
                    if (fixture.status != kStatusNotPlayed) {
                        engine.text(std::to_string(fixture.homeGoals), 640, r, 10, TextAlign::Right, false);
                        engine.text(std::to_string(fixture.awayGoals), 660, r, 10, TextAlign::Left, false);
                    }
                    engine.text("-", 650, r, 10, TextAlign::Centre, false);
                    engine.pumpMessages();
                    r += kRowStep;
                    if (r > kLastRowStart && i + 1 < fixtures.size()) {
                        closeFrame(engine, rounds, r - 2);
                        engine.endPage();
                        engine.beginPage(kTitle, 0);
                        headings(engine, team, rounds);
                        r = kFirstRow;
                        firstOfPage = true;
                    }
                }
                if (!engine.aborted()) closeFrame(engine, rounds, r - 2);
                engine.endPage();
            }};
}

} // namespace goalvane
