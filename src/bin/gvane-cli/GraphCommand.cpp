// gvane-cli graph DATA.STK FROM TO

#include "CliSupport.h"
#include "Command.h"
#include "base/NumberText.h"
#include "base/Progress.h"
#include "league/DataOps.h"
#include "league/StatisticCellText.h"
#include "predict/Backtest.h"
#include "predict/PoolsResult.h"
#include "predict/PredictionGraph.h"

#include <charconv>
#include <cstdio>
#include <string>

namespace goalvane::cli {
namespace {

constexpr Option kOptions[] = {
    kLeagueOption,
    {"--range", "R", "the CALC values shown, -R to +R (10..100000; default the database's graph range)"},
    {"--algorithm", "N", "the CALC values of algorithm N (1..4; default the database's current one)"},
};

constexpr CommandSpec kSpec{
    "graph", "DATA.STK FROM TO", "print the graph of the predictions of a date range",
    "Sorts every played pools match of the current league from FROM to TO (YYYYMMDD, both "
    "included) into 50 buckets of its CALC value between -R and +R, and prints each bucket's low "
    "edge with its pools points by result, whether the bucket lies in the draw window, and the "
    "points of the results the graph dialog includes in the graph and in the window, with the "
    "percentage, as the graph dialog's labels show them. Saves nothing.",
    kOptions};

// The order is the result group index g, shared with graphGroupBit(g) and graph.points(s, g) in
// run, and the columns of the table heading there follow it too. Moving a name means moving its
// column and its bit with it.
constexpr const char* kGroupNames[kResultGroups] = {"Home Win", "Draw 0-0", "Draw 1-1", "Draw X-X",
                                                    "Away Win"};

// The two sources are treated differently: a stored range outside the limits is clamped and used,
// while a typed one outside them is refused with an empty result, which run turns into the error
// message.
std::optional<std::int32_t> rangeOption(const Arguments& arguments, std::int32_t stored) {
    if (!arguments.has("--range")) return clampGraphRange(stored);
    const std::string text = arguments.value("--range");
    std::int32_t value = 0;
    // from_chars takes neither leading blanks nor a plus sign and reports a number too large for
    // 32 bits as an error. It stops quietly at the first character it can't use, so "500x" yields
    // 500 with end before the x, and the comparison of end with the text's end is what refuses it.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < kMinGraphRange ||
        value > kMaxGraphRange)
        return std::nullopt;
    return value;
}

int run(const Arguments& arguments) {
    const std::optional<PackedDate> from = parseDate(arguments.operand(1));
    const std::optional<PackedDate> to = parseDate(arguments.operand(2));
    if (!from || !to) return fail("FROM and TO must be dates written YYYYMMDD");
    DataOps data;
    if (!loadDataFile(data, arguments.operand(0)) || !selectLeagueOption(data, arguments)) return 1;
    const std::optional<std::int32_t> range = rangeOption(arguments, data.getSetting32(SettingGraphRange));
    if (!range) return fail("--range takes a whole number from 10 to 100000");
    const std::optional<int> algorithm = algorithmOption(arguments, data);
    if (!algorithm) return 1;

    PredictionGraph graph;
    NoProgress quiet;
    graph.compute(data, *from, *to, *algorithm, currentPoolsPoints(data), *range, quiet);
    // The window every prediction count uses: a new database's 0 and 0 are 399 and 599.
    const auto [low, high] = repairedDrawWindow(data.getSetting32(SettingDrawLower), data.getSetting32(SettingDrawUpper));
    const DrawWindow window{low, high};
    const auto groups = static_cast<std::uint16_t>(data.getSetting16(SettingGraphCurves));

    std::string out = "Algorithm " + std::to_string(*algorithm + 1) + " from " + LongDateText(*from) +
                      " to " + LongDateText(*to) + ", CALC values " + rangeText(-*range) + " to " +
                      rangeText(*range) + "\n";
    out += "Draw window " + boundText(window.low) + " to " + boundText(window.high) + "\n";
    std::string included;
    for (int g = 0; g < kResultGroups; ++g)
        if (groups & graphGroupBit(g)) included += std::string(included.empty() ? "" : ", ") + kGroupNames[g];
    out += "Included: " + (included.empty() ? std::string("none") : included) + "\n";
    if (graph.matches() == 0) {
        writeOut(out + "No played pools match has its CALC value in the range.\n", arguments);
        return 0;
    }

    out += "\nBucket       From    Home     0-0     1-1     X-X    Away  Window\n";
    for (int s = 0; s < kGraphBuckets; ++s) {
        char line[96];
        std::snprintf(line, sizeof line, "%6d %10s", s, rangeText(bucketValue(s, *range)).c_str());
        out += line;
        for (int g = 0; g < kResultGroups; ++g) {
            std::snprintf(line, sizeof line, " %7s", graphPointsText(graph.points(s, g)).c_str());
            out += line;
        }
        out += bucketInWindow(s, *range, window.low, window.high) ? "  yes\n" : "\n";
    }
    const GraphTotals totals = graph.totals(groups, window);
    out += "\nPoints in graph: " + graphPointsText(totals.inGraph) + "\n";
    out += "Points in window: " + graphPointsText(totals.inWindow) + "\n";
    out += "Percentage: " + windowPercentageText(totals) + "\n";
    writeOut(out, arguments);
    return 0;
}

} // namespace

// A const object at namespace scope is private to its source file by default; extern gives the
// command external linkage, so that other sources can refer to it.
extern const Command graphCommand{kSpec, run};

} // namespace goalvane::cli
