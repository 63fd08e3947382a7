#pragma once

// Pools coupons on several dates of one league, for the statistics and graph tests: every coupon
// line is played by the same two teams on every date, and the match days' counts are those the
// recalculation keeps.

#include "CouponBuilder.h"

#include "base/Progress.h"
#include "league/Statistics.h"

#include <optional>
#include <set>
#include <vector>

namespace goalvane::test {

class CouponSeason : public CouponBuilder {
public:
    // Coupon size = lines.
    explicit CouponSeason(int lines) { db.setSetting16(SettingPoolsMatchCount, lines); }

    // One fixture per score (no score: not played) in list order, with CALC value calc[i] for
    // every algorithm (0 when not given); the fixtures at the positions in notPools are not pools
    // matches.
    void addCoupon(PackedDate date, const std::vector<std::optional<Played>>& scores,
                   const std::vector<std::int32_t>& calc = {}, const std::set<std::size_t>& notPools = {}) {
        while (teams_.size() < 2 * scores.size())
            teams_.push_back(addTeam(("Team " + std::to_string(teams_.size())).c_str()));
        for (std::size_t i = 0; i < scores.size(); ++i) {
            FixtureRecord f{};
            f.sequence = kSequenceLast;
            f.homeTeam = teams_[2 * i];
            f.awayTeam = teams_[2 * i + 1];
            if (scores[i]) {
                f.status = kStatusPlayed;
                f.homeGoals = scores[i]->home;
                f.awayGoals = scores[i]->away;
            }
            if (!notPools.count(i)) f.flags = FixtureOnCoupon;
            const std::int32_t value = i < calc.size() ? calc[i] : 0;
            for (std::int32_t& p : f.prediction) p = value;
            EXPECT_TRUE(db.saveFixture(date, f));
        }
    }

    // The match days' counts of pools and unplayed matches.
    void recount() {
        NoProgress quiet;
        recalculate(db, kResetWindowDate, kResetWindowDate, quiet);
    }

private:
    std::vector<std::uint32_t> teams_;
};

} // namespace goalvane::test
