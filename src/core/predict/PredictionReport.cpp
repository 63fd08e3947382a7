#include "predict/PredictionReport.h"

#include "base/NumberText.h"
#include "base/TextUtils.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "predict/PredictionState.h"
#include "store/DateClass.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace goalvane {

namespace {

std::string teamName(DataOps& db, std::uint32_t id) {
    TeamRecord team;
    return db.findTeam(id, team) ? std::string(textOf(team.name)) : std::string();
}

// Patterns must use %ld because both arguments are long. A pattern with one conversion leaves b
// unused, and text beyond 31 characters is cut.
std::string format(const char* pattern, long a, long b = 0) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, pattern, a, b);
    return buffer;
}

} // namespace

std::string predictionReport(DataOps& db, const PredictionState& state, bool unixMode, bool everyCalc) {
    const bool showCalc = everyCalc || db.hasOption(ShowPredictionValue);
    const int perm = state.currentPerm();
    const int algorithm = state.currentAlgorithm();

    const char* eol = unixMode ? "\n" : "\r\n";
    // The market's chances, in per cent, when the date has odds.
    const auto oddsOf = [&](const FixtureRecord& f) {
        return findOdds(db.odds(), db.currentLeague(), state.date(), f.homeTeam, f.awayTeam);
    };
    const bool showOdds =
        std::any_of(state.view().begin(), state.view().end(), [&](const CouponViewEntry& e) { return oddsOf(e.fixture); });

    std::string text = "Fixture List For " + DateClass::longText(state.date()) + eol + eol;
    text += "ABCDEFGH Cpn Status                   Home Team Score Away Team                ";
    text += showCalc ? "  CALC" : "   Pts";
    text += std::string(" Pred");
    if (showOdds) text += "  Odds H/D/A %";
    text += eol;

    db.pushCursors();
    for (const CouponViewEntry& e : state.view()) {
        const FixtureRecord& f = e.fixture;
        const bool played = f.status != kStatusNotPlayed;
        for (int n = 0; n < 8; ++n) text += (f.couponColumns[perm] >> n & 1) ? 'X' : '-';
        text += ' ';
        text += f.couponNumber ? format("%3ld ", f.couponNumber) : "  - ";
        text += padRight(db.statusName(f.status), 8) + ' ';
        text += padLeft(teamName(db, f.homeTeam), 25);
        text += played ? format(" %2ld-%-2ld ", f.homeGoals, f.awayGoals) : "   -   ";
        text += padRight(teamName(db, f.awayTeam), 25) + ' ';
        if (!played && !everyCalc)
            text += "     -";
        else if (showCalc)
            text += format("%5ld", f.prediction[algorithm]);
        else
            text += "  " + numberText(state.poolsPointsOf(f), 1, false);
        const int predicted = db.classifyPrediction(f.prediction[algorithm]);
        text += predicted == PredictAway ? " Away" : predicted == PredictHome ? " Home" : " DRAW";
        if (showOdds) {
            const MarketOdds* odds = oddsOf(f);
            const auto percent = [](double p) { return std::lround(100 * p); };
            char cell[40];
            if (odds)
                std::snprintf(cell, sizeof cell, "  %3ld/%3ld/%3ld", percent(odds->home), percent(odds->draw),
                              percent(odds->away));
            else
                std::snprintf(cell, sizeof cell, "  %11s", "-");
            text += cell;
        }
        text += eol;
    }
    db.popCursors();
    return text;
}

} // namespace goalvane
