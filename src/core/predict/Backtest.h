#pragma once

// The back-test: every coupon of the current league in a date range predicted as it would have
// been on its day, from the fixtures dated before it only, by each of the four algorithms with
// the draw window and the league's pools points, and scored against the results. Always-home is
// the yardstick. Each algorithm's CALC values are also turned into home, draw and away
// probabilities by an ordered logit fitted on the coupons of a training range (by default those
// before the range, predicted the same way), and scored by log-loss and Brier score. Nothing in
// the database changes.

#include "league/SettingsBlock.h"
#include "predict/OrderedLogit.h"
#include "predict/PoolsResult.h"
#include "store/PackedDate.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace goalvane {

class DataOps;
class Progress;

// The rows of a back-test: the four algorithms, then always-home, then the betting market (on
// the matches with odds only).
constexpr int kBacktestRows = 6;
constexpr int kAlwaysHome = 4;
constexpr int kMarket = 5;
// Draw picks per coupon for the near-draw figure: the matches whose CALC lies nearest the draw window.
constexpr int kNearDrawPicks = 3;

struct BacktestTally {
    int matches = 0;     // played pools matches
    int right = 0;       // right calls (Home, Draw, Away)
    int drawsCalled = 0; // matches called a draw ...
    int drawsRight = 0;  // ... and ended one
    // The pools points of the 8 best matches called a draw on each coupon (the "Wnd" figure), tenths.
    std::int32_t points = 0;
    int nearPicks = 0;   // the kNearDrawPicks matches nearest a draw on each coupon ...
    int nearDraws = 0;   // ... and how many ended one
    int permPicks = 0;   // with a perm: as many matches nearest a draw as it marks lines ...
    int permDraws = 0;   // ... how many ended one ...
    std::int32_t permPoints = 0; // ... and the pools points of the 8 best of them, tenths
    // With a fitted logit (the range's totals only): the matches given probabilities, and the
    // sums of their log-losses and Brier scores.
    int scored = 0;
    double logLoss = 0;
    double brier = 0;

    void add(const BacktestTally& other);
};

struct BacktestCoupon {
    PackedDate date = 0;
    std::array<BacktestTally, kBacktestRows> rows;
};

// A played pools match of the range: its result and each algorithm's CALC value.
struct BacktestMatch {
    int outcome; // PredictHome, PredictDraw or PredictAway
    std::array<std::int32_t, kPredictionAlgorithms> calc;
};

struct BacktestResult {
    std::vector<BacktestCoupon> coupons; // by date; only coupons with a played pools match
    std::vector<BacktestMatch> matches;  // coupon by coupon, in coupon order
    std::array<BacktestTally, kBacktestRows> totals;
    int draws = 0;          // played pools matches that ended a draw
    int permLines = 0;      // lines the perm marks (0: no perm chosen)
    std::int32_t low = 0;   // the draw window used
    std::int32_t high = 0;
    int trainingMatches = 0; // the played pools matches the logits were fitted on (0: none fitted)
    std::array<OrderedLogit, kPredictionAlgorithms> logits{};
};

struct DateRange {
    PackedDate from, to; // both included
};

// The draw window as the prediction statistics repair it: 0 and 0 become 399 and 599, a high bound
// below the low one becomes low + 1.
std::array<std::int32_t, 2> repairedDrawWindow(std::int32_t low, std::int32_t high);

// Back-tests the match days from..to (inclusive) of the current league. permLines is the number
// of lines the chosen perm marks, 0 for none. The logits are fitted on the coupons of training,
// or without it on those before from. The bar runs over the coupons.
BacktestResult backtest(DataOps& db, PackedDate from, PackedDate to, const PoolsPoints& points, int permLines,
                        Progress& progress, std::optional<DateRange> training = std::nullopt);

// The lines of the first coupon-size lines that a perm marks.
int markedLines(DataOps& db, int perm);

// Share of right calls, and two standard errors of it, both in per cent; 0 without matches.
double rightShare(const BacktestTally& tally);
double rightMargin(const BacktestTally& tally);
// The mean log-loss and Brier score; 0 without scored matches.
double meanLogLoss(const BacktestTally& tally);
double meanBrier(const BacktestTally& tally);

// The rows the window and the command line show: the algorithms and always-home, and the market
// when some match had odds.
std::vector<int> shownBacktestRows(const BacktestResult& result);
// The table of a back-test as the window and the command line show it: the headings, and the
// cells of one row ("1".."4", "Home", "Market"). The perm's three columns are there only when a
// perm was chosen.
std::vector<std::string> backtestHeadings(const BacktestResult& result);
std::vector<std::string> backtestCells(const BacktestResult& result, int row);
// "N coupons, N matches, N draws (N.N%), draw window L..H", and what the probabilities were
// fitted on.
std::string backtestSummary(const BacktestResult& result);

} // namespace goalvane
