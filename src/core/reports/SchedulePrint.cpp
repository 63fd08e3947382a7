#include "reports/SchedulePrint.h"

#include "reports/MatchSchedulePrint.h"
#include "reports/TeamSchedulePrint.h"
#include "schedule/ScheduleSession.h"

namespace goalvane {

bool isStandIn(const Scheduler& scheduler, int team) {
    return scheduler.teams()[std::size_t(team)].id == 0;
}

std::vector<int> printedTeams(const Scheduler& scheduler) {
    std::vector<int> teams;
    for (int team = 0; team < scheduler.teamCount(); ++team)
        if (!isStandIn(scheduler, team)) teams.push_back(team);
    return teams;
}

std::optional<PrintReport> schedulePrint(const ScheduleSession& session, const std::string& divisionName,
                                         bool multiRound) {
    const Scheduler& scheduler = session.scheduler();
    if (scheduler.weekCount() == 0) return std::nullopt;
    if (session.display() == ScheduleDisplay::Teams)
        return teamSchedulePrint(scheduler, session.selected(), multiRound);
    return matchSchedulePrint(scheduler, divisionName);
}

} // namespace goalvane
