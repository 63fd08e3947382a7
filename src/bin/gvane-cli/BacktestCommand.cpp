// gvane-cli backtest DATA.STK FROM TO

#include "CliSupport.h"
#include "Command.h"
#include "base/NumberText.h"
#include "base/Progress.h"
#include "league/DataOps.h"
#include "predict/Backtest.h"
#include "predict/PoolsResult.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

namespace goalvane::cli {
namespace {

constexpr Option kOptions[] = {
    kLeagueOption,
    {"--algorithm", "N", "show algorithm N (1..4) and always-home only"},
    {"--perm", "N", "also score as many matches nearest a draw as perm N (1..4) marks lines"},
    {"--train", "FROM-TO", "fit the probabilities on the coupons of FROM to TO (YYYYMMDD-YYYYMMDD) rather than "
                           "on those before the range"},
    {"--csv", "", "print algorithm,matches,right,draws_called,draws_right,points,log_loss,brier rows"},
};

constexpr CommandSpec kSpec{
    "backtest", "DATA.STK FROM TO", "score every algorithm's predictions over a date range",
    "Predicts every pools coupon of the current league from FROM to TO (YYYYMMDD, both included) as "
    "it would have been on its day: the statistics and ratings are rebuilt from the fixtures dated "
    "before the coupon only (inside the statistics window), and each of the four algorithms is "
    "classified with the draw window. Prints, per algorithm and for always-home, the played pools "
    "matches, the right calls with their share and a margin of two standard errors, the draws "
    "called and how many were right, the draws among the three matches per coupon nearest a draw, "
    "the pools points of the 8 best matches called a draw on each coupon, and the log-loss and Brier "
    "score of its CALC values as home, draw and away probabilities (an ordered logit fitted on the "
    "coupons before the range, predicted the same way, or on those of --train). Saves nothing.",
    kOptions};

// Pads a cell to width on the left (numbers) or on the right (the first column).
std::string padded(const std::string& text, std::size_t width, bool left) {
    // The comparison comes first because the sizes are unsigned: a text wider than its column
    // would wrap to a huge pad length. "30" in a column of width 5 gets three spaces.
    const std::string pad(width > text.size() ? width - text.size() : 0, ' ');
    return left ? text + pad : pad + text;
}

std::string fixed4(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

int run(const Arguments& arguments) {
    const std::string& path = arguments.operand(0);
    const std::optional<PackedDate> from = parseDate(arguments.operand(1));
    const std::optional<PackedDate> to = parseDate(arguments.operand(2));
    if (!from || !to) return fail("the dates must be YYYYMMDD");
    if (*from > *to) return fail("the start date is after the end date");
    DataOps data;
    if (!loadDataFile(data, path) || !selectLeagueOption(data, arguments)) return 1;
    const std::optional<int> algorithm = algorithmOption(arguments, data);
    if (!algorithm) return 1;
    const std::optional<int> perm = permOption(arguments, data);
    if (!perm) return 1;

    std::optional<DateRange> training;
    if (arguments.has("--train")) {
        const std::string range = arguments.value("--train");
        const std::size_t dash = range.find('-');
        const std::optional<PackedDate> first = parseDate(range.substr(0, dash));
        const std::optional<PackedDate> last =
            dash == std::string::npos ? std::nullopt : parseDate(range.substr(dash + 1));
        if (!first || !last) return fail("--train must be YYYYMMDD-YYYYMMDD");
        if (*first > *last) return fail("--train starts after it ends");
        training = DateRange{*first, *last};
    }

    NoProgress progress;
    const int permLines = arguments.has("--perm") ? markedLines(data, *perm) : 0;
    const BacktestResult result =
        backtest(data, *from, *to, currentPoolsPoints(data), permLines, progress, training);

    std::vector<int> rows;
    for (int row : shownBacktestRows(result))
        if (!arguments.has("--algorithm") || row == *algorithm || row >= kAlwaysHome) rows.push_back(row);

    std::string out;
    if (arguments.has("--csv")) {
        out = "algorithm,matches,right,draws_called,draws_right,points,log_loss,brier\n";
        for (int row : rows) {
            const BacktestTally& t = result.totals[row];
            out += (row == kAlwaysHome ? std::string("home") : row == kMarket ? std::string("market") : std::to_string(row + 1)) + ',' +
                   std::to_string(t.matches) + ',' + std::to_string(t.right) + ',' + std::to_string(t.drawsCalled) +
                   ',' + std::to_string(t.drawsRight) + ',' + numberText(t.points, 1, false) + ',' +
                   (t.scored > 0 ? fixed4(meanLogLoss(t)) + ',' + fixed4(meanBrier(t)) : std::string(",")) + '\n';
        }
    } else {
        std::vector<std::vector<std::string>> table = {backtestHeadings(result)};
        for (int row : rows) table.push_back(backtestCells(result, row));
        std::vector<std::size_t> widths(table[0].size(), 0);
        for (const auto& line : table)
            for (std::size_t k = 0; k < line.size(); ++k) widths[k] = std::max(widths[k], line[k].size());
        out = backtestSummary(result) + "\n";
        for (const auto& line : table) {
            for (std::size_t k = 0; k < line.size(); ++k) out += (k ? "  " : "") + padded(line[k], widths[k], k == 0);
            out += '\n';
        }
    }
    writeOut(out, arguments);
    return 0;
}

} // namespace

// A const object is local to its source file by default; extern makes it visible to the
// declaration in CommandTable.cpp.
extern const Command backtestCommand{kSpec, run};

} // namespace goalvane::cli
