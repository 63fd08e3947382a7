#include "predict/DayWalk.h"

#include "CouponSeason.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace goalvane {
namespace {

// Keeps what the walk showed of its progress.
struct RecordedProgress final : Progress {
    std::string title;
    // Starting at -1 shows whether the walk set a value, since 0 is a real minimum and a real
    // maximum here.
    std::int32_t minimum = -1, maximum = -1, last = -1;
    bool closed = false;
    void start(std::string_view t, std::int32_t lo, std::int32_t hi) override {
        title = t;
        minimum = lo;
        maximum = hi;
    }
    void setPosition(std::int32_t value, bool) override { last = value; }
    void setTitle(std::string_view) override {}
    void close() override { closed = true; }
};

// Match days of the league at both ends of the calendar and in a season.
class DayWalkTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::uint32_t home = coupon.addTeam("Home"), away = coupon.addTeam("Away");
        for (const PackedDate date : kMatchDays) {
            FixtureRecord f{};
            f.sequence = kSequenceLast;
            f.homeTeam = home;
            f.awayTeam = away;
            ASSERT_TRUE(coupon.db.saveFixture(date, f));
        }
    }
    static constexpr PackedDate kMatchDays[] = {packDate(1, 1, 1), packDate(2024, 2, 28), packDate(2024, 3, 2),
                                                packDate(9999, 12, 31)};
    test::CouponBuilder coupon;
};

TEST_F(DayWalkTest, VisitsTheMatchDaysFromStartToEndIncludedInOrder) {
    const struct {
        PackedDate start, end;
        std::vector<PackedDate> visited;
        std::int32_t days; // the bar's range
    } cases[] = {
        {packDate(2024, 2, 27), packDate(2024, 3, 2), {packDate(2024, 2, 28), packDate(2024, 3, 2)}, 5},
        {packDate(2024, 2, 28), packDate(2024, 2, 28), {packDate(2024, 2, 28)}, 1},
        {packDate(1, 1, 1), packDate(9999, 12, 31),
         {packDate(1, 1, 1), packDate(2024, 2, 28), packDate(2024, 3, 2), packDate(9999, 12, 31)}, 3652059},
        // A start after the end, or no date at all, walks nothing (the bar still opens and closes).
        {packDate(2024, 3, 2), packDate(2024, 2, 27), {}, 0},
        {0, 0, {}, 0},
    };
    for (const auto& c : cases) {
        std::vector<PackedDate> visited;
        RecordedProgress progress;
        walkMatchDays(coupon.db, c.start, c.end, progress, "Calculating Graph",
                      [&](PackedDate day) { visited.push_back(day); });
        EXPECT_EQ(visited, c.visited) << c.start << " to " << c.end;
        EXPECT_EQ(progress.title, "Calculating Graph");
        EXPECT_EQ(progress.minimum, 0);
        EXPECT_EQ(progress.maximum, c.days);
        EXPECT_EQ(progress.last, c.days);
        EXPECT_TRUE(progress.closed);
    }
}

} // namespace
} // namespace goalvane
