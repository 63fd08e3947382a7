#include "reports/FixtureListPrint.h"

#include <numeric>
#include <string>

#include "history/HeadToHead.h"
#include "history/HistoryReports.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "league/StatisticCellText.h"
#include "print/PrtDlg.h"
#include "reports/ReportText.h"

namespace goalvane {
namespace {

constexpr char kTitle[] = "Fixtures";
constexpr int kCouponColumns = 8;
constexpr std::int32_t kFirstRow = 56;
constexpr std::int32_t kLastRowStart = 980;
constexpr std::int32_t kLine = 16;
// The names' room in their columns (100..390 and 450..760), short of the rules.
constexpr std::int32_t kHomeRoom = 387 - 103;
constexpr std::int32_t kAwayRoom = 757 - 453;

// Centres of the coupon columns, 20 units apart: A at 820 up to H at 960, each ten units right of
// the column's left rule.
std::int32_t columnX(int i) {
    return 820 + 20 * i;
}

// The rules down the list between top and bottom.
void columnRules(PrtDlg& engine, std::int32_t top, std::int32_t bottom) {
    engine.line(0, top, 0, bottom, 3);
    engine.line(1000, top, 1000, bottom, 3);
    for (const std::int32_t x : {30, 100, 390, 450, 760, 970}) engine.line(x, top, x, bottom, 1);
    // These are the left rules of A to H, from 810 to 950; the rule at 970 in the list above
    // closes H.
    for (int i = 0; i < kCouponColumns; ++i) engine.line(810 + 20 * i, top, 810 + 20 * i, bottom, 1);
}

// Begins the page and leaves it open; the caller has to end it before calling this again.
void pageTop(PrtDlg& engine, PackedDate date) {
    engine.beginPage(kTitle, 0);
    engine.text(LongDateText(date), 500, 0, 14, TextAlign::Centre, true);
    const auto heading = [&](const char* text, std::int32_t x, TextAlign align) {
        engine.text(text, x, 40, 8, align, true);
    };
    heading("Cpn", 15, TextAlign::Centre);
    heading("Status", 33, TextAlign::Left);
    heading("Home Team", 387, TextAlign::Right);
    heading("Score", 420, TextAlign::Centre);
    heading("Away Team", 453, TextAlign::Left);
    heading("Time", 785, TextAlign::Centre);
    for (int i = 0; i < kCouponColumns; ++i)
        engine.text(std::string(1, char('A' + i)), columnX(i), 40, 8, TextAlign::Centre, true);
    heading("Cpn", 985, TextAlign::Centre);
    engine.line(0, 38, 1000, 38, 3);
    engine.line(0, 54, 1000, 54, 3);
    engine.line(0, 54, 1000, 54, 1);
    columnRules(engine, 38, 54);
}

std::string officialName(DataOps& data, std::uint32_t id) {
    OfficialRecord official;
    // Id 0 stands for no official and a negative result for one not found; both give an empty
    // name, so the label is still printed beside a blank.
    return id != 0 && data.findOfficial(id, &official) >= 0 ? std::string(textOf(official.name))
                                                            : std::string();
}

// Draws one fixture's row from y r; returns the y of its last line. seasons: the league's
// seasons, with PrintLastMeeting.
std::int32_t drawRow(PrtDlg& engine, DataOps& data, const SeasonHistory& seasons, PackedDate date,
                     const FixtureRecord& fixture, int perm, int details, std::int32_t r) {
    const std::string coupon = fixture.couponNumber ? std::to_string(fixture.couponNumber) : "-";
    engine.text(coupon, 15, r, 8, TextAlign::Centre, false);
    engine.text(coupon, 985, r, 8, TextAlign::Centre, false);
    engine.text(data.statusName(fixture.status), 33, r, 8, TextAlign::Left, false);
    engine.fittedText(teamNameOf(data, fixture.homeTeam), 387, r - 1, 10, TextAlign::Right, true,
                      engine.pixelsAcross(kHomeRoom));
    if (fixture.status != kStatusNotPlayed) {
        engine.text(std::to_string(fixture.homeGoals), 415, r - 1, 10, TextAlign::Right, true);
        engine.text(std::to_string(fixture.awayGoals), 425, r - 1, 10, TextAlign::Left, true);
    }
    engine.fittedText(teamNameOf(data, fixture.awayTeam), 453, r - 1, 10, TextAlign::Left, true,
                      engine.pixelsAcross(kAwayRoom));
    engine.text(data.roundStartText(fixture.round), 785, r - 1, 10, TextAlign::Centre, true);
    engine.text("-", 420, r, 8, TextAlign::Centre, false);
    for (int i = 0; i < kCouponColumns; ++i)
        if (fixture.couponColumns[perm] & (1u << i))
            engine.text("X", columnX(i), r, 8, TextAlign::Centre, false);

    std::int32_t last = r;
    const auto detail = [&](const std::string& home, const std::string& away) {
        last += kLine;
        engine.fittedText(home, 387, last, 8, TextAlign::Right, false, engine.pixelsAcross(kHomeRoom));
        engine.fittedText(away, 453, last, 8, TextAlign::Left, false, engine.pixelsAcross(kAwayRoom));
    };
    if (details & PrintDivisions)
        detail(divisionNameOf(data, fixture.homeTeam), divisionNameOf(data, fixture.awayTeam));
    if (details & PrintFields) {
        FieldRecord venue;
        detail("Venue", fixture.venue != 0 && data.findField(fixture.venue, &venue) >= 0
                            ? std::string(textOf(venue.name))
                            : std::string());
    }
    if (details & PrintOfficials) {
        detail("Referee", officialName(data, fixture.referee));
        detail("Linesman #1", officialName(data, fixture.linesman1));
        detail("Linesman #2", officialName(data, fixture.linesman2));
    }
    if (details & PrintLastMeeting) {
        const HeadToHead meetings =
            headToHeadByName(seasons, teamNameOf(data, fixture.homeTeam), teamNameOf(data, fixture.awayTeam));
        if (const Meeting* last = lastMeetingBefore(meetings, date))
            detail("Last met " + isoDateText(last->date), meetingScore(*last));
        else
            detail("Last met", "never");
    }
    engine.line(0, last + 14, 1000, last + 14, 1);
    columnRules(engine, r - 2, last + 14);
    return last;
}

} // namespace

std::vector<std::uint32_t> allFixturePositions(DataOps& data, PackedDate date) {
    std::vector<std::uint32_t> positions(data.fixtureCount(date));
    std::iota(positions.begin(), positions.end(), 0u);
    return positions;
}

PrintReport fixtureListPrint(DataOps& data, PackedDate date, std::vector<std::uint32_t> positions,
                             int details) {
    return {kTitle, 1, 999, [&data, date, positions = std::move(positions), details](PrtDlg& engine) {
                const PackedDate currentDay = data.currentMatchDay();
                const int perm = std::clamp(data.getSetting16(SettingCurrentPerm), 0, 3);
                const SeasonHistory seasons = details & PrintLastMeeting ? readSeasons(data) : SeasonHistory{};
                pageTop(engine, date);
                std::int32_t r = kFirstRow;
                FixtureRecord fixture;
                for (std::size_t i = 0; i < positions.size() && !engine.aborted(); ++i) {
                    if (!data.getFixture(date, positions[i], fixture)) continue;
                    r = drawRow(engine, data, seasons, date, fixture, perm, details, r) + kLine;
                    engine.pumpMessages();
                    if (r > kLastRowStart && i + 1 < positions.size()) {
                        engine.line(0, r - 2, 1000, r - 2, 3);
                        engine.endPage();
                        pageTop(engine, date);
                        r = kFirstRow;
                    }
                }
                if (!engine.aborted()) engine.line(0, r - 2, 1000, r - 2, 3);
                engine.endPage();
                if (currentDay != 0) data.selectMatchDay(currentDay);
            }};
}

} // namespace goalvane
