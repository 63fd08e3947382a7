#pragma once

// What the two lists of the scheduling dialog show: the schedule list's items (weeks or teams) and
// the matches of the selected item.

#include "schedule/ScheduleSession.h"

#include <string>
#include <vector>

namespace goalvane {

// A week's item in "Fixture Date" mode: its date as the long date text, or "Fixture %02d" with
// the week number while it has none.
std::string weekItemText(const Scheduler& scheduler, int week);

// A line of the match list: home and away by team index, the week and the week's round + 1.
struct MatchItem {
    int home = 0;
    int away = 0;
    int week = 0;
    int round = 1;
};

// In "Fixture Date" mode every match of the selected week; in "Teams" mode the selected team's
// home matches (by opponent index), then its away matches (by the home team's index).
std::vector<MatchItem> matchItems(const ScheduleSession& session);

// The text of a week number ("%02d") in the match list and the printed schedules.
std::string weekNumberText(int week);

} // namespace goalvane
