/*
 * Packs the two review pages into one 16-bit word, reads them back, repairs a word holding a page
 * out of range and steps through the pages; the caption rule stands apart. The getters return a
 * raw byte, 0 to 255, so only settleReviewPages brings both values into the table's range.
 */
#include "reports/MatchReview.h"

namespace goalvane {

std::string matchReviewCaption(const FixtureRecord& fixture) {
    if (fixture.couponNumber == 0) return "Match Review Dialog";
    if (fixture.flags & FixtureOnCoupon) return "Coupon Number = " + std::to_string(fixture.couponNumber);
    return "Not On Coupon";
}

int homeReviewPage(const MainTableConfig& config) {
    return config.matchReviewPages & 0xFF;
}

int awayReviewPage(const MainTableConfig& config) {
    return config.matchReviewPages >> 8;
}

void setReviewPages(MainTableConfig& config, int homePage, int awayPage) {
    config.matchReviewPages = static_cast<std::uint16_t>((awayPage & 0xFF) << 8 | (homePage & 0xFF));
}

bool settleReviewPages(MainTableConfig& config) {
    if (homeReviewPage(config) < kTablePages && awayReviewPage(config) < kTablePages) return false;
    // With current page 2, the word 0x0903 (away 9, home 3) becomes 0x0202: the good page is
    // replaced along with the bad one.
    const int page = config.currentPage >= 0 && config.currentPage < kTablePages ? config.currentPage : 0;
    setReviewPages(config, page, page);
    return true;
}

int stepReviewPage(int page, bool up) {
    if (up) return page >= 0 && page < kTablePages - 1 ? page + 1 : 0;
    return page >= 1 && page <= kTablePages ? page - 1 : kTablePages - 1;
}

} // namespace goalvane
