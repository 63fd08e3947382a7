// gvane-cli stats DATA.STK FROM TO

#include "AsOfOption.h"
#include "CliSupport.h"
#include "Command.h"
#include "base/NumberText.h"
#include "base/Progress.h"
#include "league/DataOps.h"
#include "league/StatisticCellText.h"
#include "predict/CouponStatistics.h"
#include "predict/PoolsResult.h"

#include <cstdio>
#include <string>

namespace goalvane::cli {
namespace {

constexpr Option kOptions[] = {
    kLeagueOption,
    {"--algorithm", "N", "show the predictions of algorithm N (1..4; default the database's current one)"},
    {"--perm", "N", "show the columns of perm N (1..4; default the database's current one)"},
    {"--date", "YYYYMMDD", "the coupon whose columns and predictions are shown (default TO)"},
    kAsOfOption,
};

constexpr CommandSpec kSpec{
    "stats", "DATA.STK FROM TO", "print the pools coupon statistics of a date range",
    "Counts every complete pools coupon of the current league from FROM to TO (YYYYMMDD, both "
    "included): a date whose pools matches are as many as the coupon has lines and all played. "
    "For each coupon line it prints how often each result came up on that line and the pools "
    "points it earned, then the frequency and points of the results the statistics dialog "
    "includes, in the dialog's order, with the columns of the perm and the prediction of the "
    "algorithm for that line of the coupon on --date. With --as-of the range ends the day before that "
    "date. Saves nothing.",
    kOptions};

// The names are used by result group number, so their order must match the groups in the frequency
// and points arrays.
constexpr const char* kGroupNames[kResultGroups] = {"Home", "0-0", "1-1", "X-X", "Away"};

std::string dashed(std::int32_t value, int decimals) {
    return numberOrDash(value, decimals, false);
}

// The format must hold exactly two %s and nothing else to fill in; it serves the heading, the rows
// and the foot, which keeps their columns the same width.
void appendf(std::string& out, const char* format, const std::string& a, const std::string& b) {
    char line[64];
    std::snprintf(line, sizeof line, format, a.c_str(), b.c_str());
    out += line;
}

int run(const Arguments& arguments) {
    const std::optional<PackedDate> from = parseDate(arguments.operand(1));
    std::optional<PackedDate> to = parseDate(arguments.operand(2));
    if (!from || !to) return fail("FROM and TO must be dates written YYYYMMDD");
    std::optional<PackedDate> windowEnd = asOfWindowEnd(arguments);
    if (!windowEnd) return 1;
    // --as-of counts the coupons played before it: the range ends the day before.
    if (arguments.has(kAsOfOption.name) && *windowEnd < *to) to = windowEnd;
    // The default is taken after TO may have been shortened, so without --date the coupon shown is
    // the one on the last day of the range.
    std::optional<PackedDate> date = to;
    if (arguments.has("--date")) date = parseDate(arguments.value("--date"));
    if (!date) return fail("--date must be a date written YYYYMMDD");
    DataOps data;
    if (!loadDataFile(data, arguments.operand(0)) || !selectLeagueOption(data, arguments)) return 1;
    // The algorithm and the perm can default to what the database holds, so they can be worked out
    // only after loading. Both count from 0 here and have 1 added where they are printed.
    const std::optional<int> algorithm = algorithmOption(arguments, data);
    if (!algorithm) return 1;
    const std::optional<int> perm = permOption(arguments, data);
    if (!perm) return 1;

    CouponStatistics statistics;
    NoProgress quiet;
    statistics.compute(data, *from, *to, *date, currentPoolsPoints(data), quiet);
    const std::string range = LongDateText(*from) + " to " + LongDateText(*to);
    std::string out;
    // A range without a complete coupon is a valid answer, not an error: it is printed in place of
    // the table and the exit code is 0.
    if (statistics.couponsCounted() == 0) {
        out = "No complete coupon of " + std::to_string(statistics.couponSize()) + " pools matches from " +
              range + ".\n";
        writeOut(out, arguments);
        return 0;
    }
    out = "Complete coupons of " + std::to_string(statistics.couponSize()) + " pools matches from " + range +
          ": " + std::to_string(statistics.couponsCounted()) + "\n";

    // The flags saved for the statistics dialog decide which groups are included and how the rows
    // are sorted, and the same value goes to statistics.list below, so the text above the table
    // agrees with its rows.
    const auto options = static_cast<std::uint16_t>(data.getSetting16(SettingCouponStatsFlags));
    std::string included;
    for (int g = 0; g < kResultGroups; ++g)
        if (options & includeBit(g)) included += std::string(included.empty() ? "" : ", ") + kGroupNames[g];
    // Line order wins if both sort flags are set, and points is what remains when neither is.
    const char* order = options & SortByLine        ? "coupon line"
                        : options & SortByFrequency ? "frequency"
                                                    : "points";
    out += "Included: " + (included.empty() ? std::string("none") : included) + "; by " + order +
           (options & ListAscending ? ", ascending" : ", descending") + "\n";
    out += "Algorithm " + std::to_string(*algorithm + 1) + ", perm " + std::to_string(*perm + 1) +
           ", coupon of " + LongDateText(*date) + "\n\n";

    out += "  Cp  Freq  Points";
    for (const char* name : kGroupNames) appendf(out, "  %4s %6s", name, "Pts");
    out += "  Columns   Pred\n";

    // These are the lines of the single coupon on --date, apart from the counts over the range.
    // There may be fewer of them than there are rows.
    const std::vector<CouponViewEntry> coupon = couponLines(data, *date);
    CouponLineCount total;
    std::int32_t totalFrequency = 0, totalPoints = 0;
    for (const StatisticsRow& row : statistics.list(options).rows) {
        // The row carries the sums of the included groups, while this record has the counts of
        // every group for the same line. Rows may be sorted, so the record is found by row.line
        // and not by the row's place in the list.
        const CouponLineCount& line = statistics.line(row.line);
        char head[32];
        std::snprintf(head, sizeof head, "%4d %5s %7s", row.line + 1, dashed(row.frequency, 0).c_str(),
                      dashed(row.points, 1).c_str());
        out += head;
        for (int g = 0; g < kResultGroups; ++g) {
            appendf(out, "  %4s %6s", dashed(line.frequency[g], 0), dashed(line.points[g], 1));
            // The totals are added up from the rows as they are printed, so the foot matches what
            // stands above it.
            total.frequency[g] += line.frequency[g];
            total.points[g] += line.points[g];
        }
        totalFrequency += row.frequency;
        totalPoints += row.points;
        std::string columns(8, '.');
        std::string prediction;
        // A row past the end of that coupon keeps its eight dots and gets no prediction.
        if (std::size_t(row.line) < coupon.size()) {
            const FixtureRecord& f = coupon[std::size_t(row.line)].fixture;
            // Each bit stands for one column, the lowest for A. The shift binds tighter than the
            // &, so bit j is tested: a value of 5 has bits 0 and 2 set and prints as A.C.....
            for (int j = 0; j < 8; ++j)
                if (f.couponColumns[*perm] >> j & 1) columns[std::size_t(j)] = char('A' + j);
            static const char* const outcomes[] = {"Home", "Draw", "Away"};
            // The class is used directly as an index, so classifyPrediction must give 0 for a home
            // win, 1 for a draw and 2 for an away win.
            prediction = outcomes[data.classifyPrediction(f.prediction[*algorithm])];
        }
        out += "  " + columns + (prediction.empty() ? "" : "  " + prediction) + "\n";
    }
    char foot[32];
    // The widths are those of the row heads, 18 characters with the spaces, so the group totals
    // line up under their columns.
    std::snprintf(foot, sizeof foot, "%4s %5s %7s", "All", dashed(totalFrequency, 0).c_str(),
                  dashed(totalPoints, 1).c_str());
    out += foot;
    for (int g = 0; g < kResultGroups; ++g)
        appendf(out, "  %4s %6s", dashed(total.frequency[g], 0), dashed(total.points[g], 1));
    out += "\n";
    writeOut(out, arguments);
    return 0;
}

} // namespace

extern const Command statsCommand{kSpec, run};

} // namespace goalvane::cli
