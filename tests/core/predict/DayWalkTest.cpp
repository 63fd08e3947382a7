/*
 * Walks a range of dates and checks which days the callback receives and what the progress display
 * is told. The walk reports to a recording progress object, so its title, scale, last position and
 * closing can be compared afterwards.
 */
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

TEST(DayWalk, OneStepADayFromStartToEndIncluded) {
    // No fixtures are added: the walk goes by the calendar, not by match days.
    test::CouponBuilder coupon;
    std::vector<PackedDate> days;
    RecordedProgress progress;
    walkDays(coupon.db, packDate(2024, 2, 27), packDate(2024, 3, 2), progress, "Calculating Graph",
             [&](PackedDate day) { days.push_back(day); });
    // The range crosses February 29 of a leap year, which must be a step of its own.
    EXPECT_EQ(days,
              (std::vector<PackedDate>{packDate(2024, 2, 27), packDate(2024, 2, 28), packDate(2024, 2, 29),
                                       packDate(2024, 3, 1), packDate(2024, 3, 2)}));
    EXPECT_EQ(progress.title, "Calculating Graph");
    EXPECT_EQ(progress.minimum, 0);
    EXPECT_EQ(progress.maximum, 5);
    // The position ends at the maximum, so the bar is full after five days.
    EXPECT_EQ(progress.last, 5);
    EXPECT_TRUE(progress.closed);

    // A start after the end, or no date at all, walks nothing (the bar still opens and closes).
    for (const auto& [start, end] :
         {std::pair{packDate(2024, 3, 2), packDate(2024, 2, 27)}, std::pair{0, 0}}) {
        // Equal dates would otherwise be a range of one day, but the pair of zeros means no date
        // and gives no step.
        RecordedProgress empty;
        days.clear();
        walkDays(coupon.db, start, end, empty, "Calculating Statistics",
                 [&](PackedDate day) { days.push_back(day); });
        EXPECT_TRUE(days.empty());
        EXPECT_EQ(empty.maximum, 0);
        EXPECT_TRUE(empty.closed);
    }
}

} // namespace
} // namespace goalvane
