/*
 * Builds the scheduling dialog's list texts and match rows from the scheduler on each call,
 * keeping no state of its own.
 */
#include "schedule/ScheduleListItems.h"

#include "store/DateClass.h"

#include <cstdio>

namespace goalvane {

std::string weekItemText(const Scheduler& scheduler, int week) {
    if (const PackedDate date = scheduler.weekDate(week)) return DateClass::longText(date);
    return "Fixture " + weekNumberText(week);
}

std::string weekNumberText(int week) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", week);
    return text;
}

std::vector<MatchItem> matchItems(const ScheduleSession& session) {
    const Scheduler& scheduler = session.scheduler();
    const int n = scheduler.teamCount();
    const int selected = session.selected();
    std::vector<MatchItem> items;
    const auto add = [&](int home, int away) {
        // A week of 0 means the pairing has no match and adds no row; the scheduler's rounds count
        // from 0, the row's from 1.
        if (const int week = scheduler.homeWeek(home, away))
            items.push_back({home, away, week, scheduler.weekRound(week) + 1});
    };
    // The selection is a zero-based index in both modes: here a week, so 0 picks week 1, otherwise
    // a team.
    if (session.display() == ScheduleDisplay::FixtureDate) {
        for (const ScheduledMatch& match : scheduler.matches())
            if (match.week == selected + 1) add(match.home, match.away);
    } else {
        for (int opponent = 0; opponent < n; ++opponent) add(selected, opponent);
        for (int home = 0; home < n; ++home) add(home, selected);
    }
    return items;
}

} // namespace goalvane
