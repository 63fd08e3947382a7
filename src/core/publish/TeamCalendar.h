#pragma once

#include <string>
#include <string_view>

#include "publish/LeagueSnapshot.h"

namespace goalvane {

// The iCalendar file of a team: an event for each of its fixtures, whose UID is made from the
// league, the date and the two teams so that a calendar subscribed to it updates the event.
std::string teamCalendar(const LeagueSnapshot& site, const SiteTeam& team, std::string_view stampUtc);

} // namespace goalvane
