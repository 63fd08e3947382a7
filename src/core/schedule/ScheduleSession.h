#pragma once

// What the fixture scheduling dialog does with each of its commands, over the scheduler: the
// division it schedules, the display mode, the selected item of the schedule list, the weeks
// check and the commit offered before the schedule is left.

#include "schedule/Scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace goalvane {

class DataOps;
class Progress;
class Prompter;

// What the schedule list shows: the weeks ("Fixture Date") or the teams ("Teams").
enum class ScheduleDisplay { FixtureDate = 0, Teams = 1 };

class ScheduleSession {
public:
    // The session over the pattern file SCHEDULE.SCH in homeDir ("\" or "/" between directories,
    // the trailing separator optional), with the team table of the database's current division;
    // null when the file is missing, not 37800 bytes or damaged (the dialog then shows 3013).
    static std::unique_ptr<ScheduleSession> open(DataOps& db, const std::string& homeDir);

    ScheduleSession(DataOps& db, const SchedulePattern& pattern);
    // Makes the division current again that was current at the start.
    ~ScheduleSession();
    ScheduleSession(const ScheduleSession&) = delete;
    ScheduleSession& operator=(const ScheduleSession&) = delete;

    const Scheduler& scheduler() const { return scheduler_; }
    ScheduleDisplay display() const { return display_; }
    // The selected week index (0 for week 1) or team index.
    int selected() const { return selected_; }
    // The number of items in the schedule list: the weeks, or the teams that take part.
    int itemCount() const;
    // A schedule was committed to the database during the session.
    bool committed() const { return committed_; }

    // Where each optimisation takes its seed; the low 16 bits of the tick count unless set.
    void setSeeds(std::function<std::uint32_t()> seeds) { seeds_ = std::move(seeds); }

    // The first schedule, once the dialog is on screen: the pattern, optimised 100 times with
    // "Enable Auto-optimise of Schedule?", else 5 times.
    void start(Progress& progress, Prompter& prompter);
    // "Schedule": the pattern again (week dates and rounds are kept), optimised 100 times with
    // auto-optimise, else once.
    void reschedule(Progress& progress, Prompter& prompter);
    // "Optimise": 100 more iterations.
    void optimise(Progress& progress, Prompter& prompter);
    // A new division from the combo: the commit is offered for the old one, then the new one is
    // made current and scheduled as "Schedule" does, its week dates cleared.
    void changeDivision(std::uint32_t divisionId, Progress& progress, Prompter& prompter);

    // A new display mode; the first item is selected.
    void setDisplay(ScheduleDisplay display);
    // Selects an item of the schedule list; ignored outside it.
    void select(int index);
    // Gives week 1..2n-2 a date in the database's current round and sets the dirty flag; false,
    // and nothing set, for another week or a date after kLastFixtureDate.
    bool setWeekDate(int week, PackedDate date);

    // The commit as offered before a division change: only after a week date was set, and only
    // when 1015 is answered Yes. True when committed.
    bool offerCommit(Prompter& prompter);
    // The commit as offered when the dialog is left ("Return"): as offerCommit, the question with
    // Cancel besides. False when cancelled: the dialog stays, its dates kept.
    bool offerCommitOnLeaving(Prompter& prompter);

    // The date the calendar opens on for week 1..2n-2: the week's own date, else the previous
    // week's date and seven days, else the first match day on which a team of the division
    // plays; 0 (today) when there is none.
    PackedDate proposedDate(int week) const;

private:
    void scheduleAnew(int iterations, Progress& progress, Prompter& prompter);
    void optimiseBy(int iterations, Progress& progress, Prompter& prompter);
    int iterationsOr(int withoutAutoOptimise) const;

    DataOps& db_;
    const SchedulePattern pattern_;
    const std::uint32_t openingDivision_;
    Scheduler scheduler_;
    ScheduleDisplay display_ = ScheduleDisplay::FixtureDate;
    int selected_ = 0;
    bool committed_ = false;
    std::function<std::uint32_t()> seeds_ = scheduleTickSeed;
};

} // namespace goalvane
