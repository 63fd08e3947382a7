#pragma once

// Which coupon lines tend to produce which results: over a range of dates, every complete pools
// coupon of the current league (as many pools matches as the coupon has lines, all played) adds
// each line's result to that line's frequency and pools points, by result group.

#include "league/Records.h"
#include "predict/PoolsResult.h"
#include "predict/PredictionState.h"
#include "predict/ResultGroups.h"
#include "store/PackedDate.h"

#include <array>
#include <cstdint>
#include <vector>

namespace goalvane {

class DataOps;
class Progress;

// The statistics options word of the settings (SettingCouponStatsFlags).
enum StatisticsOption : std::uint16_t {
    IncludeHomeWins = 1u << 0,
    IncludeAwayWins = 1u << 1,
    IncludeDraws00 = 1u << 2,
    IncludeDraws11 = 1u << 3,
    IncludeDrawsXX = 1u << 4,
    ListAscending = 1u << 5, // clear: descending
    SortByLine = 1u << 6,
    SortByFrequency = 1u << 7,
    SortByPoints = 1u << 8, // also the order when neither of the two above is set
};
inline constexpr std::uint16_t kSortBits = SortByLine | SortByFrequency | SortByPoints;

// The option bit that includes a result group.
constexpr std::uint16_t includeBit(int group) {
    constexpr std::uint16_t bits[kResultGroups] = {IncludeHomeWins, IncludeDraws00, IncludeDraws11,
                                                   IncludeDrawsXX, IncludeAwayWins};
    return group >= 0 && group < kResultGroups ? bits[group] : 0;
}

// One coupon line's results over the counted coupons: how often each group came up and the pools
// points (tenths) it earned.
struct CouponLineCount {
    std::array<std::int32_t, kResultGroups> frequency{};
    std::array<std::int32_t, kResultGroups> points{};
};

// A line as listed: its index (0 = coupon line 1) and the figures of the included groups.
struct StatisticsRow {
    int line = 0;
    std::int32_t frequency = 0;
    std::int32_t points = 0;
};

// The listed lines in their order, with the smallest and largest points total as the bar graph's
// scale (0 and 1 when they are equal).
struct StatisticsList {
    std::vector<StatisticsRow> rows;
    std::int32_t minimum = 0;
    std::int32_t maximum = 1;
};

class CouponStatistics {
public:
    // Counts the complete coupons from start to end inclusive, one progress step a day ("Calculating
    // Statistics"). On date, when it is counted, each line also learns the list position of its
    // pools match. The current match day is kept.
    void compute(DataOps& db, PackedDate start, PackedDate end, PackedDate date, const PoolsPoints& points,
                 Progress& progress);

    int couponSize() const { return int(lines_.size()); }
    int couponsCounted() const { return coupons_; }
    const CouponLineCount& line(int i) const { return lines_.at(std::size_t(i)); }
    // The position in the date's fixtures of line's pools match; -1 unless the date was counted.
    int positionOf(int line) const;

    // The lines with the figures of the groups options includes, ordered as options says: by line,
    // by frequency or by points, ascending or descending, equal figures by line in the same
    // direction.
    StatisticsList list(std::uint16_t options) const;

private:
    std::vector<CouponLineCount> lines_;
    std::vector<int> positions_;
    int coupons_ = 0;
};

// The pools matches of date in list order, each with its position in the date's fixtures: line k
// of the date's coupon is entry k.
std::vector<CouponViewEntry> couponLines(DataOps& db, PackedDate date);

// The date range the statistics open with: the current league's first and last match day (0 and
// 0 when it has none).
std::pair<PackedDate, PackedDate> leagueMatchDayRange(DataOps& db);

} // namespace goalvane
