#include "schedule/ScheduleSession.h"

#include "base/PathPieces.h"
#include "base/Prompter.h"
#include "league/DataOps.h"
#include "schedule/SchedulerDatabase.h"
#include "store/DateClass.h"

#include <algorithm>

namespace goalvane {

namespace {

constexpr int kMultipleMatches = 2006;
constexpr int kFullOptimisation = 100;

// The first match day with a fixture of one of the teams, or 0.
PackedDate firstMatchDayOf(DataOps& db, const std::vector<ScheduleTeam>& teams) {
    // The dummy entrant has id 0, so without the zero test a fixture side stored as 0 would count
    // as one of its matches.
    const auto plays = [&teams](std::uint32_t id) {
        return id != 0 &&
               std::any_of(teams.begin(), teams.end(), [id](const ScheduleTeam& t) { return t.id == id; });
    };
    MatchDayRecord day{};
    for (std::uint32_t d = 0; db.getMatchDay(d, day); ++d) {
        FixtureRecord fixture{};
        for (std::uint32_t f = 0; db.getFixture(day.date, f, fixture); ++f)
            if (plays(fixture.homeTeam) || plays(fixture.awayTeam)) return day.date;
    }
    return 0;
}

std::string patternPathIn(const std::string& home) {
    std::string homeDir = hostPath(home);
    if (!homeDir.empty() && homeDir.back() != '/') homeDir += '/';
    return homeDir + kSchedulePatternFileName;
}

} // namespace

std::unique_ptr<ScheduleSession> ScheduleSession::open(DataOps& db, const std::string& homeDir) {
    const std::optional<SchedulePattern> pattern = readSchedulePattern(patternPathIn(homeDir));
    if (!pattern) return nullptr;
    return std::make_unique<ScheduleSession>(db, *pattern);
}

ScheduleSession::ScheduleSession(DataOps& db, const SchedulePattern& pattern)
    : db_(db), pattern_(pattern), openingDivision_(db.currentDivision()) {
    scheduler_.setTeams(divisionEntrants(db_));
}

// The database is held by reference and used here, so it must outlive the session.
ScheduleSession::~ScheduleSession() {
    if (openingDivision_ != 0 && db_.currentDivision() != openingDivision_)
        db_.selectDivision(openingDivision_);
}

int ScheduleSession::itemCount() const {
    return display_ == ScheduleDisplay::FixtureDate ? scheduler_.weekCount() : scheduler_.teamCount();
}

int ScheduleSession::iterationsOr(int withoutAutoOptimise) const {
    return db_.hasOption(AutoOptimiseSchedule) ? kFullOptimisation : withoutAutoOptimise;
}

void ScheduleSession::start(Progress& progress, Prompter& prompter) {
    scheduleAnew(iterationsOr(5), progress, prompter);
}

void ScheduleSession::reschedule(Progress& progress, Prompter& prompter) {
    scheduleAnew(iterationsOr(1), progress, prompter);
}

void ScheduleSession::optimise(Progress& progress, Prompter& prompter) {
    optimiseBy(kFullOptimisation, progress, prompter);
}

void ScheduleSession::changeDivision(std::uint32_t divisionId, Progress& progress, Prompter& prompter) {
    // Asked while the team table and dates still belong to the old division; a No does not stop
    // the change.
    offerCommit(prompter);
    db_.selectDivision(divisionId);
    scheduler_.setTeams(divisionEntrants(db_));
    scheduleAnew(iterationsOr(1), progress, prompter);
}

void ScheduleSession::scheduleAnew(int iterations, Progress& progress, Prompter& prompter) {
    scheduler_.loadPattern(pattern_);
    optimiseBy(iterations, progress, prompter);
}

// The weeks check follows every load and optimisation: one message per team and week.
void ScheduleSession::optimiseBy(int iterations, Progress& progress, Prompter& prompter) {
    scheduler_.optimise(iterations, seeds_(), progress);
    for (const WeekClash& clash : scheduler_.checkWeeks())
        prompter.ask(kMultipleMatches, StyleExclamationOk, scheduler_.teams()[std::size_t(clash.team)].name,
                     std::to_string(clash.week));
    // An index valid before can lie past the end of a smaller division: team index 13 becomes 9
    // when only 10 teams remain. The inner max keeps the upper bound at 0 for an empty list, since
    // clamp needs a range that is not reversed.
    selected_ = std::clamp(selected_, 0, std::max(itemCount() - 1, 0));
}

void ScheduleSession::setDisplay(ScheduleDisplay display) {
    display_ = display;
    selected_ = 0;
}

void ScheduleSession::select(int index) {
    if (index >= 0 && index < itemCount()) selected_ = index;
}

bool ScheduleSession::setWeekDate(int week, PackedDate date) {
    return week >= 1 && week <= scheduler_.weekCount() && scheduler_.setWeekDate(week, date, db_.currentRound());
}

bool ScheduleSession::offerCommit(Prompter& prompter) {
    const bool done = offerScheduleCommit(db_, scheduler_, prompter);
    committed_ = committed_ || done;
    return done;
}

bool ScheduleSession::offerCommitOnLeaving(Prompter& prompter) {
    bool cancelled = false;
    // The offer stands left of || so that it runs each time; the other way round, an earlier
    // commit would skip the question.
    committed_ = offerScheduleCommit(db_, scheduler_, prompter, &cancelled) || committed_;
    return !cancelled;
}

PackedDate ScheduleSession::proposedDate(int week) const {
    if (const PackedDate own = scheduler_.weekDate(week)) return own;
    if (week > 1) {
        if (const PackedDate previous = scheduler_.weekDate(week - 1)) return DateClass::addDays(previous, 7);
    }
    // The search reads match days and fixtures between this push and the pop below; a return added
    // between the two would leave them unbalanced.
    db_.pushCursors();
    const PackedDate first = firstMatchDayOf(db_, scheduler_.teams());
    db_.popCursors();
    return first;
}

} // namespace goalvane
