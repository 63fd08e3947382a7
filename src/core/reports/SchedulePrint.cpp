#include "reports/SchedulePrint.h"

#include "reports/MatchSchedulePrint.h"
#include "reports/TeamSchedulePrint.h"
#include "schedule/ScheduleSession.h"

namespace goalvane {

std::optional<PrintReport> schedulePrint(const ScheduleSession& session, const std::string& divisionName,
                                         bool multiRound) {
    const Scheduler& scheduler = session.scheduler();
    if (scheduler.weekCount() == 0) return std::nullopt;
    if (session.display() == ScheduleDisplay::Teams)
        return teamSchedulePrint(scheduler, session.selected(), multiRound);
    return matchSchedulePrint(scheduler, divisionName);
}

} // namespace goalvane
