#pragma once

// The rules of the match review: its caption and the table pages it shows for the two teams.

#include <cstdint>
#include <string>

#include "league/Records.h"
#include "league/SettingsBlock.h"

namespace goalvane {

// "Match Review Dialog" off the coupon, "Coupon Number = n" for a pools match, else "Not On Coupon".
std::string matchReviewCaption(const FixtureRecord& fixture);

// The review pages word of the configuration: the home team's page in the low byte, the away
// team's in the high byte.
int homeReviewPage(const MainTableConfig& config);
int awayReviewPage(const MainTableConfig& config);
void setReviewPages(MainTableConfig& config, int homePage, int awayPage);

// When either page is beyond 7 both become the configuration's current page (page 0 when that
// is damaged too). True when the word changed.
bool settleReviewPages(MainTableConfig& config);

// The page after page (7 wraps to 0) or before it (0, or anything beyond 8, wraps to 7).
int stepReviewPage(int page, bool up);

} // namespace goalvane
