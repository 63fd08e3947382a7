// gvane-cli options DATA.STK [NAME VALUE]...: show or set the database's options, the coupon
// size and the result groups the statistics and the graph include.

#include <algorithm>
#include <iterator>

#include "CliSupport.h"
#include "Command.h"
#include "league/DataOps.h"
#include "league/DatabaseOptions.h"
#include "league/Statistics.h"
#include "predict/CouponStatistics.h"
#include "predict/PredictionGraph.h"

namespace goalvane::cli {
namespace {

enum class Kind { Tick, CouponSize, StatisticsInclude, GraphInclude };

struct Entry {
    std::string_view name;
    Kind kind;
    int bit = 0; // Tick: the bit of the options word, whose tick box text is the window's name
};

// The options window's ticks by their bit (its first column, then its second), then the
// coupon size and the includes.
constexpr Entry kEntries[] = {
    {"form-scores", Kind::Tick, 0},
    {"auto-scroll", Kind::Tick, 1},
    {"auto-move-cursor", Kind::Tick, 2},
    {"confirm", Kind::Tick, 3},
    {"team-removed", Kind::Tick, 4},
    {"weekly-positions", Kind::Tick, 5},
    {"show-calc", Kind::Tick, 6},
    {"shoot-out", Kind::Tick, 7},
    {"zeroes", Kind::Tick, 8},
    {"multi-round", Kind::Tick, 9},
    {"combine-rounds", Kind::Tick, 10},
    {"highlight-toggle", Kind::Tick, 11},
    {"all-matches", Kind::Tick, 12},
    {"sticky-times", Kind::Tick, 13},
    {"auto-optimise", Kind::Tick, 14},
    {"unix", Kind::Tick, 15},
    {"predictions", Kind::Tick, 16},
    {"scheduling", Kind::Tick, 17},
    {"venues-italic", Kind::Tick, 18},
    {"officials-italic", Kind::Tick, 19},
    {"coupon-size", Kind::CouponSize},
    {"stats-include", Kind::StatisticsInclude},
    {"graph-include", Kind::GraphInclude},
};

// The result groups by their names in a value, in the order of ResultGroup.
constexpr std::string_view kGroups[kResultGroups] = {"home", "0-0", "1-1", "x-x", "away"};

std::string windowName(const Entry& entry) {
    switch (entry.kind) {
    case Kind::Tick:
        return "\"" + utf8(kOptionTexts[entry.bit]) + "\"";
    case Kind::CouponSize:
        return "Application Options, Matches, \"Pools\" (" + std::to_string(kMinCouponSize) + " to " +
               std::to_string(kMaxCouponSize) + ")";
    case Kind::StatisticsInclude:
        return "Pools Coupon Statistics Dialog, \"Include\"";
    case Kind::GraphInclude:
        return "Graphical Analysis Dialog, \"Include\"";
    }
    return {};
}

std::uint16_t groupBit(Kind kind, int group) {
    return kind == Kind::StatisticsInclude ? includeBit(group) : graphGroupBit(group);
}

Setting16 groupSetting(Kind kind) {
    return kind == Kind::StatisticsInclude ? SettingCouponStatsFlags : SettingGraphCurves;
}

std::string valueText(const DataOps& data, const Entry& entry) {
    switch (entry.kind) {
    case Kind::Tick:
        return (data.options() >> entry.bit & 1u) != 0 ? "on" : "off";
    case Kind::CouponSize:
        return std::to_string(data.getSetting16(SettingPoolsMatchCount));
    case Kind::StatisticsInclude:
    case Kind::GraphInclude: {
        const auto word = static_cast<std::uint16_t>(data.getSetting16(groupSetting(entry.kind)));
        std::string text;
        for (int g = 0; g < kResultGroups; ++g)
            if (word & groupBit(entry.kind, g)) text += (text.empty() ? "" : ",") + std::string(kGroups[g]);
        return text.empty() ? "none" : text;
    }
    }
    return {};
}

// The groups of "home,x-x" or "none"; nothing for anything else.
std::optional<std::uint16_t> groupBits(Kind kind, std::string_view text) {
    std::uint16_t bits = 0;
    if (text == "none") return bits;
    for (const std::string_view name : commaSeparated(text)) {
        const auto group = std::find(std::begin(kGroups), std::end(kGroups), name);
        if (group == std::end(kGroups)) return std::nullopt;
        bits |= groupBit(kind, int(group - std::begin(kGroups)));
    }
    return bits;
}

// Sets the entry from the value typed: 0, or 1 after saying why it is wrong.
int setValue(DataOps& data, const Entry& entry, const std::string& value) {
    const std::string name(entry.name);
    switch (entry.kind) {
    case Kind::Tick: {
        if (value != "on" && value != "off") return fail(name + " takes on or off");
        const std::uint32_t bit = std::uint32_t(1) << entry.bit;
        setOptions(data, value == "on" ? data.options() | bit : data.options() & ~bit);
        return 0;
    }
    case Kind::CouponSize: {
        const std::optional<int> size = wholeNumber(value, kMinCouponSize, kMaxCouponSize);
        if (!size)
            return fail(name + " takes a whole number from " + std::to_string(kMinCouponSize) + " to " +
                        std::to_string(kMaxCouponSize));
        data.setSetting16(SettingPoolsMatchCount, *size);
        return 0;
    }
    case Kind::StatisticsInclude:
    case Kind::GraphInclude: {
        const std::optional<std::uint16_t> bits = groupBits(entry.kind, value);
        if (!bits) return fail(name + " takes none or result groups joined by commas: home,0-0,1-1,x-x,away");
        const Setting16 setting = groupSetting(entry.kind);
        std::uint16_t word = static_cast<std::uint16_t>(data.getSetting16(setting));
        for (int g = 0; g < kResultGroups; ++g) word &= static_cast<std::uint16_t>(~groupBit(entry.kind, g));
        data.setSetting16(setting, word | *bits);
        return 0;
    }
    }
    return 1;
}

const Entry* entryNamed(std::string_view name) {
    for (const Entry& entry : kEntries)
        if (entry.name == name) return &entry;
    return nullptr;
}

constexpr Option kOptions[] = {kWaitOption};

const CommandSpec& spec() {
    static const std::string description = [] {
        std::string text =
            "With no NAME VALUE pairs, lists the database's options with their values and saves nothing. "
            "Each pair sets one; then every league is recalculated and DATA.STK saved atomically, or, "
            "when a pair is wrong, nothing is changed. A tick takes on or off; coupon-size a whole "
            "number; an include none or result groups joined by commas (home,0-0,1-1,x-x,away).\n\n"
            "names (the window's name for each):";
        for (const Entry& entry : kEntries) {
            std::string left = "  " + std::string(entry.name);
            left.resize(22, ' ');
            text += "\n" + left + windowName(entry);
        }
        return text;
    }();
    static const CommandSpec spec{"options", "DATA.STK [NAME VALUE]...",
                                  "show or set the database's options, coupon size and includes", description,
                                  kOptions};
    return spec;
}

int run(const Arguments& arguments) {
    const std::vector<std::string>& words = arguments.operands();
    if (words.size() % 2 == 0) return fail("the last name \"" + words.back() + "\" needs a value");
    std::vector<std::pair<const Entry*, std::string>> changes;
    for (std::size_t i = 1; i + 1 < words.size(); i += 2) {
        const Entry* entry = entryNamed(words[i]);
        if (!entry)
            return fail("there is no option named \"" + words[i] + "\"; gvane-cli options --help lists them");
        changes.emplace_back(entry, words[i + 1]);
    }
    DataFileChange file(arguments.operand(0));
    DataOps data;
    if (const int status = file.load(data, arguments, !changes.empty())) return status;
    if (changes.empty()) {
        std::string out;
        for (const Entry& entry : kEntries) {
            std::string name(entry.name);
            name.resize(18, ' ');
            out += name + valueText(data, entry) + "\n";
        }
        writeOut(out, arguments);
        return 0;
    }
    for (const auto& [entry, value] : changes)
        if (const int status = setValue(data, *entry, value)) return status;
    // Multi-round support and combined rounds change what the tables count.
    recalculateEveryLeague(data);
    return file.save(data) ? 0 : 1;
}

} // namespace

extern const Command optionsCommand{spec(), run};

} // namespace goalvane::cli
