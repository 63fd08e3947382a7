#include "predict/DayWalk.h"

#include "base/Progress.h"
#include "league/DataOps.h"
#include "store/DateClass.h"

#include <chrono>
#include <vector>

namespace goalvane {

namespace {

// Windows are let through about 60 times a second: often enough to paint the bar and answer,
// seldom enough that a season's days do not wait for a repaint each.
constexpr std::chrono::milliseconds kPumpInterval{16};

} // namespace

void walkMatchDays(DataOps& db, PackedDate start, PackedDate end, Progress& progress, std::string_view title,
                   const std::function<void(PackedDate)>& day) {
    // 0 would mean today to the date helpers; here it is a range end that was never set.
    const bool walk =
        start > 0 && end > 0 && DateClass::isValid(start) && DateClass::isValid(end) && start <= end;
    const int days = walk ? DateClass::daysBetween(start, end) + 1 : 0;
    const PackedDate current = db.currentMatchDay();
    const std::vector<PackedDate> dates = walk ? db.matchDatesBetween(start, end) : std::vector<PackedDate>();
    progress.start(title, 0, days);
    auto lastPump = std::chrono::steady_clock::now();
    for (const PackedDate date : dates) {
        day(date);
        progress.setPosition(DateClass::daysBetween(start, date) + 1, true);
        const auto now = std::chrono::steady_clock::now();
        if (now - lastPump >= kPumpInterval) {
            progress.pumpMessages();
            lastPump = now;
        }
    }
    progress.setPosition(days, true);
    progress.close();
    // Reading a day's fixtures makes it the current match day; the main window keeps its own.
    if (current != db.currentMatchDay()) db.selectMatchDay(current);
}

} // namespace goalvane
