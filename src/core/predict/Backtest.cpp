#include "predict/Backtest.h"

#include "base/NumberText.h"
#include "base/Progress.h"
#include "league/DataOps.h"
#include "league/Statistics.h"
#include "predict/LeagueWalk.h"
#include "predict/PredictionCalculation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace goalvane {

namespace {

constexpr std::string_view kTitle = "Back-testing Predictions";

// Both bounds belong to the draw: with a window of 399..599, 398 is an away win, 399 and 599 are
// draws and 600 is a home win.
int classify(std::int32_t calc, std::int32_t low, std::int32_t high) {
    return calc < low ? PredictAway : calc > high ? PredictHome : PredictDraw;
}

// A played pools match as the algorithms saw it on its day.
struct Scored {
    int kind;
    std::array<std::int32_t, kPredictionAlgorithms> calc;
    std::optional<MarketOdds> odds;
};

int marketCall(const MarketOdds& odds) {
    return odds.home >= odds.draw && odds.home >= odds.away ? PredictHome
           : odds.draw >= odds.away                         ? PredictDraw
                                                            : PredictAway;
}

// One row's view of a coupon: the matches it calls, its call of each, and how far from a draw
// it sees each (nearest first); no distances for a row that picks no draws.
struct RowView {
    std::vector<const Scored*> matches;
    std::vector<int> calls;
    std::vector<double> distances;
};

// The picks nearest a draw: the count matches the row sees nearest one (earlier coupon lines
// first among equals); their draws and the points of the best 8.
void nearestDraws(const RowView& view, int count, const PoolsPoints& points, int& picks, int& draws,
                  std::int32_t* bestPoints) {
    std::vector<std::size_t> order(view.matches.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return view.distances[a] < view.distances[b]; });
    order.resize(std::min(order.size(), static_cast<std::size_t>(std::max(count, 0))));
    std::vector<std::int32_t> won;
    for (std::size_t k : order) {
        ++picks;
        if (isDraw(view.matches[k]->kind)) ++draws;
        won.push_back(poolsPointsOf(view.matches[k]->kind, points));
    }
    if (bestPoints) *bestPoints += sumOfBest(std::move(won), kCountedMatches);
}

BacktestTally tallyRow(const RowView& view, const PoolsPoints& points, int permLines) {
    BacktestTally t;
    std::vector<std::int32_t> drawPoints;
    for (std::size_t k = 0; k < view.matches.size(); ++k) {
        const int actual = outcomeOf(view.matches[k]->kind);
        ++t.matches;
        if (view.calls[k] == actual) ++t.right;
        if (view.calls[k] == PredictDraw) {
            ++t.drawsCalled;
            if (actual == PredictDraw) ++t.drawsRight;
            drawPoints.push_back(poolsPointsOf(view.matches[k]->kind, points));
        }
    }
    t.points = sumOfBest(std::move(drawPoints), kCountedMatches);
    if (view.distances.empty()) return t;
    nearestDraws(view, kNearDrawPicks, points, t.nearPicks, t.nearDraws, nullptr);
    if (permLines > 0) nearestDraws(view, permLines, points, t.permPicks, t.permDraws, &t.permPoints);
    return t;
}

// An algorithm with the market kind picks its draws by P(draw) on a coupon whose every match has
// odds, any other by the distance of its CALC from the middle of the draw window. The market
// itself calls the outcome it gives most, and picks by P(draw), on the matches with odds.
BacktestCoupon scoreCoupon(const std::vector<Scored>& matches, std::int32_t low, std::int32_t high,
                           const PoolsPoints& points, int permLines, const std::array<bool, kPredictionAlgorithms>& market) {
    BacktestCoupon coupon;
    const std::int32_t middle = static_cast<std::int32_t>((static_cast<std::int64_t>(low) + high) / 2);
    const bool allOdds = std::all_of(matches.begin(), matches.end(), [](const Scored& m) { return m.odds.has_value(); });
    for (int row = 0; row < kBacktestRows; ++row) {
        RowView view;
        for (const Scored& m : matches) {
            if (row == kMarket && !m.odds) continue;
            view.matches.push_back(&m);
            if (row == kMarket) {
                view.calls.push_back(marketCall(*m.odds));
                view.distances.push_back(-m.odds->draw);
            } else if (row == kAlwaysHome) {
                view.calls.push_back(PredictHome);
            } else {
                view.calls.push_back(classify(m.calc[row], low, high));
                view.distances.push_back(market[row] && allOdds ? -m.odds->draw
                                                                : std::fabs(double(m.calc[row]) - double(middle)));
            }
        }
        coupon.rows[row] = tallyRow(view, points, permLines);
    }
    return coupon;
}

} // namespace

void BacktestTally::add(const BacktestTally& o) {
    matches += o.matches;
    right += o.right;
    drawsCalled += o.drawsCalled;
    drawsRight += o.drawsRight;
    points += o.points;
    nearPicks += o.nearPicks;
    nearDraws += o.nearDraws;
    permPicks += o.permPicks;
    permDraws += o.permDraws;
    permPoints += o.permPoints;
    scored += o.scored;
    logLoss += o.logLoss;
    brier += o.brier;
}

std::array<std::int32_t, 2> repairedDrawWindow(std::int32_t low, std::int32_t high) {
    // Tested first, because 0 and 0 would otherwise pass as a window one value wide. Other equal
    // bounds are kept.
    if (low == 0 && high == 0) {
        low = 399;
        high = 599;
    }
    // 500 and 400 become 500 and 501. At the largest 32-bit value low + 1 would overflow, so high
    // is set equal to low there.
    if (high < low) high = low == std::numeric_limits<std::int32_t>::max() ? low : low + 1;
    return {low, high};
}

int markedLines(DataOps& db, int perm) {
    PermRecord record{};
    if (!db.getPerm(perm, record)) return 0;
    // The clamp matters for a negative setting, which would put the end of the counted range
    // before its start.
    const int lines = std::clamp(db.poolsMatchCount(), 0, kCouponLines);
    return static_cast<int>(std::count_if(record.rows, record.rows + lines, [](std::uint16_t r) { return r != 0; }));
}

namespace {

bool hasCoupon(const LeagueHistory::Day& day) {
    return std::any_of(day.fixtures.begin(), day.fixtures.end(),
                       [](const FixtureRecord& f) { return (f.flags & FixtureOnCoupon) != 0; });
}

bool within(PackedDate date, const DateRange& range) {
    return date >= range.from && date <= range.to;
}

void addScores(BacktestTally& t, const OutcomeProbabilities& p, int kind) {
    ++t.scored;
    t.logLoss += logLoss(p, outcomeOf(kind));
    t.brier += brierScore(p, outcomeOf(kind));
}

// Each algorithm's logit fitted on the training matches, and the range's matches scored with it;
// the market's own probabilities scored where there are odds.
void scoreProbabilities(BacktestResult& result, const std::vector<Scored>& training,
                        const std::vector<Scored>& inRange) {
    for (const Scored& m : inRange)
        if (m.odds) addScores(result.totals[kMarket], {m.odds->home, m.odds->draw, m.odds->away}, m.kind);
    result.trainingMatches = static_cast<int>(training.size());
    if (training.empty()) return;
    const std::int32_t middle = static_cast<std::int32_t>((static_cast<std::int64_t>(result.low) + result.high) / 2);
    std::vector<CalledMatch> called(training.size());
    for (int a = 0; a < kPredictionAlgorithms; ++a) {
        for (std::size_t k = 0; k < training.size(); ++k) called[k] = {training[k].calc[a], outcomeOf(training[k].kind)};
        result.logits[a] = fitOrderedLogit(called, middle);
        for (const Scored& m : inRange) addScores(result.totals[a], result.logits[a].probabilities(m.calc[a]), m.kind);
    }
}

} // namespace

BacktestResult backtest(DataOps& db, PackedDate from, PackedDate to, const PoolsPoints& points, int permLines,
                        Progress& progress, std::optional<DateRange> training) {
    BacktestResult result;
    result.permLines = permLines;
    const auto [low, high] =
        repairedDrawWindow(db.getSetting32(SettingDrawLower), db.getSetting32(SettingDrawUpper));
    result.low = low;
    result.high = high;
    const auto& factors = db.settings().factors;
    std::array<bool, kPredictionAlgorithms> market{};
    for (int a = 0; a < kPredictionAlgorithms; ++a) market[a] = usesMarket(factors[a]);
    const DateRange range{from, to};
    const DateRange fitted = training ? *training : DateRange{0, from - 1};

    const LeagueHistory history = readLeagueHistory(db);
    std::vector<const LeagueHistory::Day*> coupons;
    for (const LeagueHistory::Day& day : history.days)
        if (hasCoupon(day) && (within(day.date, range) || within(day.date, fitted)))
            coupons.push_back(&day);

    progress.start(kTitle, 0, static_cast<std::int32_t>(coupons.size()));
    LeagueWalk walk(history);
    std::vector<Scored> matches, trainingMatches, rangeMatches;
    for (std::size_t c = 0; c < coupons.size(); ++c) {
        const LeagueHistory::Day& day = *coupons[c];
        walk.advanceTo(day.date);
        matches.clear();
        for (const FixtureRecord& f : day.fixtures) {
            if (!(f.flags & FixtureOnCoupon) || f.status == kStatusNotPlayed) continue;
            const TeamRecord* home = walk.team(f.homeTeam);
            const TeamRecord* away = walk.team(f.awayTeam);
            if (!home || !away) continue; // nothing to predict from
            Scored& m = matches.emplace_back();
            m.kind = resultKind(f.homeGoals, f.awayGoals, f.flags, history.options);
            MatchInputs inputs;
            inputs.ratingDifference = walk.ratings().difference(f.homeTeam, f.awayTeam);
            if (const MarketOdds* odds = findOdds(db.odds(), history.league.id, day.date, f.homeTeam, f.awayTeam)) {
                m.odds = *odds;
                inputs.marketDifference = marketDifference(*odds);
            }
            for (int a = 0; a < kPredictionAlgorithms; ++a) m.calc[a] = predictionValue(factors[a], *home, *away, inputs);
        }
        if (within(day.date, fitted)) trainingMatches.insert(trainingMatches.end(), matches.begin(), matches.end());
        if (within(day.date, range) && !matches.empty()) {
            BacktestCoupon& coupon = result.coupons.emplace_back(scoreCoupon(matches, low, high, points, permLines, market));
            coupon.date = day.date;
            for (int a = 0; a < kBacktestRows; ++a) result.totals[a].add(coupon.rows[a]);
            for (const Scored& m : matches) result.draws += isDraw(m.kind) ? 1 : 0;
            rangeMatches.insert(rangeMatches.end(), matches.begin(), matches.end());
            for (const Scored& m : matches) result.matches.push_back({outcomeOf(m.kind), m.calc});
        }
        progress.setPosition(static_cast<std::int32_t>(c + 1), true);
        progress.pumpMessages();
    }
    scoreProbabilities(result, trainingMatches, rangeMatches);
    progress.close();
    return result;
}

double rightShare(const BacktestTally& tally) {
    return tally.matches > 0 ? 100.0 * tally.right / tally.matches : 0.0;
}

double meanLogLoss(const BacktestTally& tally) {
    return tally.scored > 0 ? tally.logLoss / tally.scored : 0.0;
}

double meanBrier(const BacktestTally& tally) {
    return tally.scored > 0 ? tally.brier / tally.scored : 0.0;
}

double rightMargin(const BacktestTally& tally) {
    if (tally.matches <= 0) return 0.0;
    const double p = static_cast<double>(tally.right) / tally.matches;
    // Two standard errors of a proportion, times 100 for per cent. 50 right of 100 gives p = 0.5,
    // a root of 0.05 and a margin of 10.0; none right or all right gives 0.
    return 200.0 * std::sqrt(p * (1 - p) / tally.matches);
}

namespace {

std::string format(const char* pattern, double value) {
    char text[32];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

std::string points(std::int32_t tenths) {
    return numberText(tenths, 1, false);
}

} // namespace

std::vector<int> shownBacktestRows(const BacktestResult& result) {
    std::vector<int> rows;
    for (int row = 0; row < kBacktestRows; ++row)
        if (row != kMarket || result.totals[kMarket].matches > 0) rows.push_back(row);
    return rows;
}

std::vector<std::string> backtestHeadings(const BacktestResult& result) {
    std::vector<std::string> headings = {"Algorithm",   "Matches",     "Right",  "Share",
                                         "+/- 2 SE",    "Draws called", "Draws right",
                                         "Draws in 3 nearest", "Points", "Log-loss", "Brier"};
    if (result.permLines > 0) headings.insert(headings.end(), {"Perm picks", "Perm draws", "Perm points"});
    return headings;
}

std::vector<std::string> backtestCells(const BacktestResult& result, int row) {
    const BacktestTally& t = result.totals[row];
    const bool home = row == kAlwaysHome;
    std::vector<std::string> cells = {home ? std::string("Home") : row == kMarket ? std::string("Market") : std::to_string(row + 1),
                                      std::to_string(t.matches),
                                      std::to_string(t.right),
                                      format("%.1f%%", rightShare(t)),
                                      format("%.1f", rightMargin(t)),
                                      std::to_string(t.drawsCalled),
                                      std::to_string(t.drawsRight),
                                      home ? std::string("-") : std::to_string(t.nearDraws) + " of " + std::to_string(t.nearPicks),
                                      points(t.points),
                                      t.scored > 0 ? format("%.3f", meanLogLoss(t)) : std::string("-"),
                                      t.scored > 0 ? format("%.3f", meanBrier(t)) : std::string("-")};
    if (result.permLines > 0) {
        if (home)
            cells.insert(cells.end(), {"-", "-", "-"});
        else
            cells.insert(cells.end(), {std::to_string(t.permPicks), std::to_string(t.permDraws), points(t.permPoints)});
    }
    return cells;
}

std::string backtestSummary(const BacktestResult& result) {
    const int matches = result.totals[kAlwaysHome].matches;
    char text[160];
    std::snprintf(text, sizeof text, "%zu coupons, %d matches, %d draws (%.1f%%), draw window %d..%d",
                  result.coupons.size(), matches, result.draws, matches > 0 ? 100.0 * result.draws / matches : 0.0,
                  result.low, result.high);
    std::string summary = text;
    if (result.trainingMatches > 0)
        summary += ", probabilities fitted on " + std::to_string(result.trainingMatches) + " matches";
    else
        summary += ", no played coupon to fit probabilities on";
    return summary;
}

} // namespace goalvane
