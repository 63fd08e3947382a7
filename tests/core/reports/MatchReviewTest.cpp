/*
 * Checks the small rules behind the match review: its caption, the stepping between its pages and
 * the repair of stored page numbers. The functions work on plain records, so no league is set up.
 */
#include <gtest/gtest.h>

#include "reports/MatchReview.h"

namespace goalvane {
namespace {

TEST(MatchReview, CaptionSaysWhetherTheFixtureIsOnTheCoupon) {
    // A coupon number of 0 gives the plain caption whatever the flag says; the flag decides only
    // when there is a number.
    const struct {
        std::uint16_t couponNumber, flags;
        const char* caption;
    } cases[] = {
        {0, 0, "Match Review Dialog"},
        {0, FixtureOnCoupon, "Match Review Dialog"},
        {12, FixtureOnCoupon, "Coupon Number = 12"},
        {12, 0, "Not On Coupon"},
    };
    for (const auto& c : cases) {
        FixtureRecord fixture{};
        fixture.couponNumber = c.couponNumber;
        fixture.flags = c.flags;
        EXPECT_EQ(matchReviewCaption(fixture), c.caption) << c.couponNumber << '/' << c.flags;
    }
}

TEST(MatchReview, PagesStepAroundTheEightPages) {
    // Pages run from 0 to 7. Anything above 7 goes to 0 when stepping up and to 7 when stepping
    // down, so 9 does not become 8.
    const struct {
        int page;
        bool up;
        int next;
    } cases[] = {
        {0, true, 1},  {6, true, 7},  {7, true, 0},  {9, true, 0},    {1, false, 0},
        {0, false, 7}, {8, false, 7}, {9, false, 7}, {255, false, 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stepReviewPage(c.page, c.up), c.next) << c.page << (c.up ? " up" : " down");
}

TEST(MatchReview, APageBeyondSevenSettlesBothOnTheCurrentPage) {
    MainTableConfig config{};
    config.currentPage = 4;
    setReviewPages(config, 3, 5);
    EXPECT_FALSE(settleReviewPages(config));
    EXPECT_EQ(homeReviewPage(config), 3);
    EXPECT_EQ(awayReviewPage(config), 5);

    // One bad page replaces both: the valid 2 is given up for the current page 4 as well.
    setReviewPages(config, 2, 9);
    EXPECT_TRUE(settleReviewPages(config));
    EXPECT_EQ(homeReviewPage(config), 4);
    EXPECT_EQ(awayReviewPage(config), 4);

    config.currentPage = 12; // damaged as well
    config.matchReviewPages = 0xFFFF;
    // With the current page out of range too, both pages fall back to 0.
    EXPECT_TRUE(settleReviewPages(config));
    EXPECT_EQ(config.matchReviewPages, 0);
}

} // namespace
} // namespace goalvane
