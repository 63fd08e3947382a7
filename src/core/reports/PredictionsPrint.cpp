#include "reports/PredictionsPrint.h"

#include <algorithm>
#include <string>

#include "base/NumberText.h"
#include "history/HeadToHead.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "league/StatisticCellText.h"
#include "league/Statistics.h"
#include "predict/PredictionState.h"
#include "print/PrtDlg.h"

namespace goalvane {
namespace {

constexpr char kTitle[] = "Predictions";
constexpr int kCouponColumns = 8;
constexpr std::int32_t kFirstRow = 56;
constexpr std::int32_t kLastRowStart = 980;
constexpr std::int32_t kLine = 16;
// The names' room in their columns (100..340 and 390..630), short of the rules.
constexpr std::int32_t kHomeRoom = 337 - 103;
constexpr std::int32_t kAwayRoom = 627 - 393;
constexpr std::int32_t kLastMeetingRoom = 45; // "10-10 H", at the end of the away team's room
// Rows start at 56, 72 and so on; the 58th starts at 968 and the next would start at 984, past
// kLastRowStart. drawPredictions breaks pages by the same constants, so the announced page count
// follows the layout.
constexpr std::int32_t kRowsPerPage = (kLastRowStart - kFirstRow) / kLine + 1; // 58
constexpr std::int32_t kLightGrey = 7;                                         // the engine's colour table

// The middle of mark column i, whose rules stand at 840 + 20 * i and 20 further right: 850 for A,
// 990 for H.
std::int32_t markX(int i) {
    return 850 + 20 * i;
}

// The rules down the list between top and bottom.
void columnRules(PrtDlg& engine, std::int32_t top, std::int32_t bottom) {
    engine.line(0, top, 0, bottom, 3);
    for (const std::int32_t x : {30, 100, 340, 390}) engine.line(x, top, x, bottom, 1);
    for (const std::int32_t x : {630, 700, 770, 840, 1000}) engine.line(x, top, x, bottom, 3);
    for (int i = 0; i < kCouponColumns; ++i) engine.line(840 + 20 * i, top, 840 + 20 * i, bottom, 1);
}

void pageTop(PrtDlg& engine, PackedDate date, bool showCalc, bool lastMeeting) {
    engine.beginPage(kTitle, 0);
    engine.text(LongDateText(date), 500, 0, 14, TextAlign::Centre, true);
    const auto heading = [&](const std::string& text, std::int32_t x, TextAlign align) {
        engine.text(text, x, 40, 8, align, true);
    };
    heading("Cpn", 27, TextAlign::Right);
    heading("Status", 33, TextAlign::Left);
    heading("Home Team", 337, TextAlign::Right);
    heading("Score", 365, TextAlign::Centre);
    heading("Away Team", 393, TextAlign::Left);
    if (lastMeeting) heading("Last", 625, TextAlign::Right);
    heading(showCalc ? "CALC" : "Points", 665, TextAlign::Centre);
    heading("Actual", 735, TextAlign::Centre);
    heading("Predict", 805, TextAlign::Centre);
    for (int i = 0; i < kCouponColumns; ++i) heading(std::string(1, char('A' + i)), markX(i), TextAlign::Centre);
    engine.line(0, 38, 1000, 38, 3);
    engine.line(0, 54, 1000, 54, 3);
    engine.line(0, 54, 1000, 54, 1);
    columnRules(engine, 38, 54);
}

// Kinds without a case of their own come out as "Away", so a new kind of draw or home win needs a
// case here.
const char* actualText(int kind) {
    switch (kind) {
    case HomeWin:
    case HomeWonShootOut:
        return "Home";
    case Draw00:
        return "0-0";
    case Draw11:
        return "1-1";
    case DrawXX:
        return "X-X";
    default:
        return "Away";
    }
}

const char* predictionText(int outcome) {
    return outcome == PredictHome ? "Home" : outcome == PredictDraw ? "Draw" : "Away";
}

// found is overwritten by each call, so it speaks only for the latest lookup.
std::string teamName(DataOps& data, std::uint32_t id, bool& found) {
    TeamRecord team;
    found = data.findTeam(id, team);
    return found ? std::string(textOf(team.name)) : std::string();
}

// seasons: the league's seasons for the last meeting, or nothing without it.
void drawRow(PrtDlg& engine, DataOps& data, const PredictionState& state, const FixtureRecord& f, std::int32_t y,
             bool showCalc, const SeasonHistory* seasons) {
    const std::int32_t calc = f.prediction[state.currentAlgorithm()];
    const int outcome = data.classifyPrediction(calc);
    const bool played = f.status != kStatusNotPlayed;
    if (outcome == PredictDraw) {
        engine.setColours(0, kLightGrey, false);
        engine.box(0, y - 1, 1000, y + 14, 0, kLightGrey);
    }
    engine.text(f.couponNumber ? std::to_string(f.couponNumber) : "-", 27, y, 8, TextAlign::Right, false);
    engine.text(data.statusName(f.status), 33, y, 8, TextAlign::Left, false);
    bool found = false;
    const std::string home = teamName(data, f.homeTeam, found);
    if (found) engine.fittedText(home, 337, y, 8, TextAlign::Right, false, engine.pixelsAcross(kHomeRoom));
    if (played) {
        engine.text(std::to_string(f.homeGoals), 360, y, 8, TextAlign::Right, false);
        engine.text(std::to_string(f.awayGoals), 370, y, 8, TextAlign::Left, false);
    }
    engine.text("-", 365, y, 8, TextAlign::Centre, false);
    const std::string away = teamName(data, f.awayTeam, found);
    // The last meeting takes the right end of the away team's room.
    engine.fittedText(away, 393, y, 8, TextAlign::Left, false,
                      engine.pixelsAcross(kAwayRoom - (seasons ? kLastMeetingRoom : 0)));
    if (seasons)
        if (const HeadToHead meetings = headToHeadByName(*seasons, home, away);
            const Meeting* last = lastMeetingBefore(meetings, state.date()))
            engine.text(meetingScore(*last), 625, y, 8, TextAlign::Right, false);
    if (showCalc) engine.text(std::to_string(calc), 665, y, 8, TextAlign::Centre, false);
    if (played) {
        if (!showCalc) engine.text(numberText(state.poolsPointsOf(f), 1, false), 665, y, 8, TextAlign::Centre, false);
        engine.text(actualText(resultKind(f.homeGoals, f.awayGoals, f.flags, data.options())), 735, y, 8,
                    TextAlign::Centre, false);
    }
    engine.text(predictionText(outcome), 805, y, 8, TextAlign::Centre, false);

    engine.line(0, y + 14, 1000, y + 14, 1);
    columnRules(engine, y - 2, y + 14);
    const int perm = std::clamp(data.getSetting16(SettingCurrentPerm), 0, kPermCount - 1);
    for (int i = 0; i < kCouponColumns; ++i)
        if (f.couponColumns[perm] & (1u << i)) engine.text("X", markX(i), y, 8, TextAlign::Centre, false);
}

void drawPredictions(PrtDlg& engine, DataOps& data, const PredictionState& state, bool lastMeeting) {
    const bool showCalc = data.hasOption(ShowPredictionValue);
    const SeasonHistory seasons = lastMeeting ? readSeasons(data) : SeasonHistory{};
    data.pushCursors();
    std::int32_t y = 0;
    for (const CouponViewEntry& entry : state.view()) {
        engine.setColours(0, 0, false);
        if (y == 0) {
            pageTop(engine, state.date(), showCalc, lastMeeting);
            y = kFirstRow;
        }
        drawRow(engine, data, state, entry.fixture, y, showCalc, lastMeeting ? &seasons : nullptr);
        engine.setColours(0, 0, false);
        engine.pumpMessages();
        y += kLine;
        if (y > kLastRowStart) {
            engine.line(0, y - 2, 1000, y - 2, 3);
            engine.endPage();
            y = 0;
        }
    }
    if (!engine.aborted() && !state.view().empty()) engine.line(0, y - 2, 1000, y - 2, 3);
    data.popCursors();
}

PrintReport report(std::function<void(PrtDlg&)> draw, std::size_t rows) {
    PrintReport out{kTitle, 1, 999, std::move(draw)};
    // Rounds up: 58 rows give 115 / 58 = 1 page, 59 rows give 116 / 58 = 2. An empty view still
    // counts as one page.
    out.pageCount = std::max<std::int32_t>(1, (std::int32_t(rows) + kRowsPerPage - 1) / kRowsPerPage);
    return out;
}

} // namespace

PrintReport predictionsPrint(DataOps& data, const PredictionState& state, bool lastMeeting) {
    return report([&data, &state, lastMeeting](PrtDlg& engine) { drawPredictions(engine, data, state, lastMeeting); },
                  state.view().size());
}

PrintReport predictionsPrint(DataOps& data, std::shared_ptr<const PredictionState> state, bool lastMeeting) {
    const std::size_t rows = state->view().size();
    return report([&data, state = std::move(state), lastMeeting](PrtDlg& engine) {
        drawPredictions(engine, data, *state, lastMeeting);
    },
                  rows);
}

} // namespace goalvane
