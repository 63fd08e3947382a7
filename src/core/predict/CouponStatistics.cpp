#include "predict/CouponStatistics.h"

#include "base/Progress.h"
#include "league/DataOps.h"
#include "league/Statistics.h"
#include "predict/DayWalk.h"

#include <algorithm>

namespace goalvane {

namespace {

bool isPoolsMatch(const FixtureRecord& f) {
    return (f.flags & FixtureOnCoupon) != 0;
}

} // namespace

void CouponStatistics::compute(DataOps& db, PackedDate start, PackedDate end, PackedDate date,
                               const PoolsPoints& points, Progress& progress) {
    const int size = std::clamp(db.getSetting16(SettingPoolsMatchCount), 0, kCouponLines);
    lines_.assign(std::size_t(size), CouponLineCount{});
    positions_.assign(std::size_t(size), -1);
    coupons_ = 0;

    walkMatchDays(db, start, end, progress, "Calculating Statistics", [&](PackedDate day) {
        MatchDayRecord matchDay;
        if (!db.getMatchDayByDate(day, matchDay) || matchDay.poolsCount != size ||
            matchDay.unplayedCount != 0)
            return;
        ++coupons_;
        int line = 0;
        const std::uint32_t count = db.fixtureCount(day);
        for (std::uint32_t i = 0; i < count && line < size; ++i) {
            FixtureRecord f;
            if (!db.getFixture(day, i, f) || !isPoolsMatch(f)) continue;
            const int kind = resultKind(f.homeGoals, f.awayGoals, f.flags, db.options());
            const int group = resultGroupOf(kind);
            CouponLineCount& tally = lines_[std::size_t(line)];
            if (group >= 0) {
                tally.frequency[group] += 1;
                tally.points[group] += poolsPointsOf(kind, points);
            }
            if (day == date) positions_[std::size_t(line)] = int(i);
            ++line;
        }
    });
}

int CouponStatistics::positionOf(int line) const {
    return line >= 0 && line < couponSize() ? positions_[std::size_t(line)] : -1;
}

StatisticsList CouponStatistics::list(std::uint16_t options) const {
    StatisticsList list;
    // Starting from 0 keeps zero on the scale: totals from 30 to 80 give 0..80.
    list.minimum = list.maximum = 0;
    for (int i = 0; i < couponSize(); ++i) {
        StatisticsRow row{i, 0, 0};
        for (int g = 0; g < kResultGroups; ++g) {
            if (!(options & includeBit(g))) continue;
            row.frequency += lines_[std::size_t(i)].frequency[g];
            row.points += lines_[std::size_t(i)].points[g];
        }
        list.minimum = std::min(list.minimum, row.points);
        list.maximum = std::max(list.maximum, row.points);
        list.rows.push_back(row);
    }
    // As both started from 0, they are equal only when no total differs from 0; the scale then
    // still gets a width of 1.
    if (list.minimum == list.maximum) {
        list.minimum = 0;
        list.maximum = 1;
    }

    // The line bit is tested first, so it wins if several sort bits are set.
    const auto key = [options](const StatisticsRow& r) {
        if (options & SortByLine) return std::int32_t(r.line);
        if (options & SortByFrequency) return r.frequency;
        return r.points;
    };
    const bool ascending = (options & ListAscending) != 0;
    std::sort(list.rows.begin(), list.rows.end(), [&](const StatisticsRow& a, const StatisticsRow& b) {
        const auto ka = key(a), kb = key(b);
        if (ka != kb) return ascending ? ka < kb : ka > kb;
        // Lines are unique, so this settles every tie and the result does not depend on std::sort,
        // which is not stable.
        return ascending ? a.line < b.line : a.line > b.line;
    });
    return list;
}

std::vector<CouponViewEntry> couponLines(DataOps& db, PackedDate date) {
    std::vector<CouponViewEntry> lines;
    const std::uint32_t count = db.fixtureCount(date);
    for (std::uint32_t i = 0; i < count; ++i) {
        CouponViewEntry e;
        e.position = std::int32_t(i);
        if (db.getFixture(date, i, e.fixture) && isPoolsMatch(e.fixture)) lines.push_back(e);
    }
    return lines;
}

std::pair<PackedDate, PackedDate> leagueMatchDayRange(DataOps& db) {
    MatchDayRecord first, last;
    // walkDays walks nothing for 0 and 0, so compute can be given this range as it is.
    if (!db.getFirstMatchDay(first) || !db.getLastMatchDay(last)) return {0, 0};
    return {first.date, last.date};
}

} // namespace goalvane
