#include "league/Statistics.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Progress.h"
#include "league/DataOps.h"
#include "store/DateClass.h"

namespace goalvane {

namespace {

constexpr std::string_view kTitle = "Update Team Statistics";
constexpr std::string_view kPositionsTitle = "Updating Team Positions.....";
constexpr PackedDate kAMonday = packDate(1996, 1, 1);

bool readCurrentLeague(DataOps& db, LeagueRecord& league) {
    return db.currentLeague() != 0 && db.findLeague(db.currentLeague(), &league) >= 0;
}

// A real calendar date (0 and -1 stand for today in DateClass, never in a window).
bool isDate(PackedDate date) {
    return date > 0 && DateClass::isValid(date);
}

// The weekday periods end on, 0 = Monday .. 6 = Sunday. Only a damaged file holds anything else;
// such a value would match no date, so it is taken as Monday.
int recalculationWeekday(const DataOps& db) {
    const int weekday = db.getSetting16(SettingRecalcWeekday);
    return weekday >= 0 && weekday <= 6 ? weekday : 0;
}

// What one side of a result adds to: its counter, paid from the points column of the same name;
// a shoot-out win is paid from the 1-1 column.
enum class Share { Win, Draw00, Draw11, DrawXX, Loss, ShootOutWin };

PointsColumn columnOf(Share share) {
    return share == Share::ShootOutWin ? PointsDraw11 : static_cast<PointsColumn>(share);
}

std::pair<Share, Share> sharesOf(ResultKind kind) { // home team, away team
    switch (kind) {
    case HomeWin:
        return {Share::Win, Share::Loss};
    case Draw00:
        return {Share::Draw00, Share::Draw00};
    case Draw11:
        return {Share::Draw11, Share::Draw11};
    case DrawXX:
        return {Share::DrawXX, Share::DrawXX};
    case AwayWin:
        return {Share::Loss, Share::Win};
    case HomeWonShootOut:
        return {Share::ShootOutWin, Share::Loss};
    case AwayWonShootOut:
        return {Share::Loss, Share::ShootOutWin};
    }
    return {Share::Loss, Share::Loss};
}

std::int16_t plus(std::int16_t field, int amount) {
    return static_cast<std::int16_t>(field + amount);
}

void count(VenueStatistics& v, Share share) {
    switch (share) {
    case Share::Win:
        v.won = plus(v.won, 1);
        break;
    case Share::Draw00:
        v.drawn00 = plus(v.drawn00, 1);
        break;
    case Share::Draw11:
        v.drawn11 = plus(v.drawn11, 1);
        break;
    case Share::DrawXX:
        v.drawnXX = plus(v.drawnXX, 1);
        break;
    case Share::Loss:
        v.lost = plus(v.lost, 1);
        break;
    case Share::ShootOutWin:
        v.shootOutWins = plus(v.shootOutWins, 1);
        break;
    }
}

// Adds one played fixture to a team's home or away half and writes the team back in place.
void addToTeam(DataOps& db, const LeagueRecord& league, const FixtureRecord& f, bool atHome) {
    TeamRecord team;
    TeamIndexEntry where;
    if (!db.findTeam(atHome ? f.homeTeam : f.awayTeam, team, &where)) return;
    addPlayedFixture(team, atHome, f, league, db.options());
    db.putTeam(where.teamsStack, where.index, team);
}

// Adds the played fixtures of one match day (of round, or of every round) to their teams and
// stores the day's counts of fixtures, pools fixtures and unplayed fixtures.
void accumulateMatchDay(DataOps& db, const LeagueRecord& league, std::uint32_t index, int round) {
    MatchDayRecord day;
    if (!db.getMatchDay(index, day)) return;
    std::uint16_t total = 0, pools = 0, unplayed = 0;
    const std::uint32_t fixtures = db.fixtureCount(day.date);
    for (std::uint32_t k = 0; k < fixtures; ++k) {
        FixtureRecord f;
        if (!db.getFixture(day.date, k, f)) continue;
        ++total;
        if (f.flags & FixtureOnCoupon) ++pools;
        if (f.status == kStatusNotPlayed) ++unplayed;
        if (!countsInStatistics(f, round)) continue;
        addToTeam(db, league, f, true);
        addToTeam(db, league, f, false);
    }
    day.fixtureCount = total;
    day.poolsCount = pools;
    day.unplayedCount = unplayed;
    db.putMatchDay(index, day);
}

// Calls change(team, index in its division) for every team of every division of the current
// league and writes each team back in place.
template <class Change> void changeEveryTeam(DataOps& db, Progress& progress, Change change) {
    const std::uint32_t divisions = db.divisionCount();
    for (std::uint32_t i = 0; i < divisions; ++i) {
        DivisionRecord division;
        if (!db.getDivision(i, division) || division.teamsStack == 0) continue;
        const std::uint32_t teams = db.teamCount(division.teamsStack);
        for (std::uint32_t j = 0; j < teams; ++j) {
            TeamRecord team;
            if (!db.getTeam(j, team, division.teamsStack)) continue;
            change(team, j);
            db.putTeam(division.teamsStack, j, team);
        }
        progress.pumpMessages();
    }
}

// Every team starts from its offsets, with no form and no positions.
void resetTeams(DataOps& db, Progress& progress) {
    changeEveryTeam(db, progress, [](TeamRecord& team, std::uint32_t) { startFromOffsets(team); });
}

// Puts every division in table order and pushes each team's place onto its position history.
void updatePositions(DataOps& db, Progress& progress) {
    db.resortTeams(&progress);
    changeEveryTeam(db, progress, [](TeamRecord& team, std::uint32_t index) {
        std::uint8_t* positions = team.current.positions;
        std::memmove(positions + 1, positions, sizeof team.current.positions - 1);
        positions[0] = static_cast<std::uint8_t>(index + 1);
    });
}

struct MatchDayRef {
    PackedDate date;
    std::uint32_t index;
};

std::vector<MatchDayRef> matchDaysByDate(DataOps& db) {
    std::vector<MatchDayRef> days;
    const std::uint32_t n = db.matchDayCount();
    for (std::uint32_t i = 0; i < n; ++i) {
        MatchDayRecord day;
        if (db.getMatchDay(i, day)) days.push_back({day.date, i});
    }
    std::sort(days.begin(), days.end(),
              [](const MatchDayRef& a, const MatchDayRef& b) { return a.date < b.date; });
    return days;
}

// Every team record of the current league, in order: what the weekly updates change.
std::vector<std::uint8_t> teamsState(DataOps& db) {
    std::vector<std::uint8_t> state;
    DivisionRecord division;
    for (std::uint32_t i = 0; db.getDivision(i, division); ++i) {
        TeamRecord team;
        for (std::uint32_t j = 0; division.teamsStack != 0 && db.getTeam(j, team, division.teamsStack); ++j) {
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(&team);
            state.insert(state.end(), bytes, bytes + sizeof team);
        }
    }
    return state;
}

// The weekly updates of weeks without a result, count of them. With nothing new to count the
// teams settle within the 52 weeks the positions remember into a state that comes back every
// other week (each re-sort turns the order of equal teams over); from there on the rest are
// skipped but for their parity, so a window of centuries takes a few dozen updates.
void updatePositionsOfQuietWeeks(DataOps& db, Progress& progress, std::int64_t count) {
    std::vector<std::uint8_t> twoBefore, oneBefore;
    for (std::int64_t k = 1; k <= count; ++k) {
        updatePositions(db, progress);
        std::vector<std::uint8_t> now = teamsState(db);
        if (now == twoBefore) {
            if ((count - k) % 2 == 1) updatePositions(db, progress);
            return;
        }
        twoBefore = std::move(oneBefore);
        oneBefore = std::move(now);
    }
}

// Walks the window by its match days, in periods that end on the recalculation weekday; the walk
// ends with the period that holds the window's end (or with the calendar). Match days inside the
// window count; with weekly positions each period ends with a position update, quiet ones too.
void walkWindow(DataOps& db, const LeagueRecord& league, const std::vector<MatchDayRef>& days,
                Progress& progress) {
    const bool weekly = db.hasOption(WeeklyPositions);
    const int periodEnd = recalculationWeekday(db) + 1; // DateClass: 1 Monday .. 7 Sunday
    const int round = statisticsRound(db);
    // Copies: the record's fields are packed.
    const PackedDate windowStart = league.windowStart, windowEnd = league.windowEnd;
    const auto position = [&](PackedDate date) { return DateClass::daysBetween(windowStart, date) + 1; };
    auto next = std::lower_bound(days.begin(), days.end(), windowStart,
                                 [](const MatchDayRef& day, PackedDate date) { return day.date < date; });
    // 0 once the periods run past the calendar.
    PackedDate period =
        DateClass::addDays(windowStart, (periodEnd - DateClass::weekday(windowStart) + 7) % 7);
    for (;;) {
        for (; next != days.end() && (period == 0 || next->date <= period); ++next) {
            if (next->date > windowEnd) continue;
            progress.setPosition(position(next->date), true);
            progress.pumpMessages();
            accumulateMatchDay(db, league, next->index, round);
        }
        if (period == 0) return;
        progress.setPosition(position(period), true);
        progress.pumpMessages();
        if (weekly) updatePositions(db, progress);
        if (period >= windowEnd) return;
        // The periods up to the one that holds the next match day (or the window's end) are quiet.
        const PackedDate until = next != days.end() && next->date < windowEnd ? next->date : windowEnd;
        const std::int64_t quiet = std::max(0, (DateClass::daysBetween(period, until) - 1) / 7);
        if (weekly) updatePositionsOfQuietWeeks(db, progress, quiet);
        period = DateClass::addDays(period, int(7 * (quiet + 1)));
    }
}

void recompute(DataOps& db, const LeagueRecord& league, Progress& progress) {
    const bool weekly = db.hasOption(WeeklyPositions);
    std::string title(kTitle);
    if (weekly)
        title +=
            " Every " + DateClass::weekdayName(DateClass::addDays(kAMonday, recalculationWeekday(db)), false);
    // A window whose ends are no dates (reset while the league had no match days) counts nothing,
    // like a window that ends before it starts.
    const bool walkable = isDate(league.windowStart) && isDate(league.windowEnd);
    progress.start(title, 0, walkable ? DateClass::daysBetween(league.windowStart, league.windowEnd) + 1 : 1);

    resetTeams(db, progress);
    const std::vector<MatchDayRef> days = matchDaysByDate(db);
    if (!days.empty()) {
        if (walkable)
            walkWindow(db, league, days, progress);
        else if (weekly)
            updatePositions(db, progress);
        if (!weekly) {
            progress.setTitle(kPositionsTitle);
            updatePositions(db, progress);
        }
    }
    progress.close();
}

} // namespace

void startFromOffsets(TeamRecord& team) {
    team.current = team.offsets;
    std::memset(team.current.home.form, 0xFF, sizeof team.current.home.form);
    std::memset(team.current.away.form, 0xFF, sizeof team.current.away.form);
    std::memset(team.current.positions, 0xFF, sizeof team.current.positions);
}

int statisticsRound(const DataOps& db) {
    return db.hasOption(CombineRounds) ? kAllRounds : db.currentRound();
}

bool countsInStatistics(const FixtureRecord& f, int round) {
    // A team against itself (an old file, a hand-made exchange line) is no match.
    return f.status == kStatusPlayed && f.homeTeam != f.awayTeam && (round == kAllRounds || f.round == round);
}

void addPlayedFixture(TeamRecord& team, bool atHome, const FixtureRecord& f, const LeagueRecord& league,
                      std::uint32_t options) {
    const auto [home, away] = sharesOf(resultKind(f.homeGoals, f.awayGoals, f.flags, options));
    const Share share = atHome ? home : away;
    VenueStatistics& v = atHome ? team.current.home : team.current.away;
    v.played = plus(v.played, 1);
    v.goalsFor = plus(v.goalsFor, atHome ? f.homeGoals : f.awayGoals);
    v.goalsAgainst = plus(v.goalsAgainst, atHome ? f.awayGoals : f.homeGoals);
    for (int k = 9; k > 0; --k) v.form[k] = v.form[k - 1];
    v.form[0] = static_cast<std::uint16_t>(((f.awayGoals & 0xFF) << 8) | (f.homeGoals & 0xFF));
    count(v, share);
    const PointsColumn column = columnOf(share);
    v.teamPoints = plus(v.teamPoints, league.teamPoints[column]);
    v.poolsPoints = plus(v.poolsPoints, league.poolsPoints[column]);
}

ResultKind resultKind(int homeGoals, int awayGoals, std::uint16_t flags, std::uint32_t options) {
    if (homeGoals > awayGoals) return HomeWin;
    if (homeGoals < awayGoals) return AwayWin;
    if (options & ShootOut) return (flags & FixtureHomeWonShootOut) ? HomeWonShootOut : AwayWonShootOut;
    if (homeGoals == 0) return Draw00;
    if (homeGoals == 1) return Draw11;
    return DrawXX;
}

PackedDate firstMatchDay(DataOps& db) {
    MatchDayRecord day;
    return db.currentLeague() != 0 && db.getFirstMatchDay(day) ? day.date : 0;
}

PackedDate lastMatchDay(DataOps& db) {
    MatchDayRecord day;
    return db.currentLeague() != 0 && db.getLastMatchDay(day) ? day.date : 0;
}

PackedDate windowStart(DataOps& db) {
    LeagueRecord league;
    return readCurrentLeague(db, league) ? league.windowStart : 0;
}

PackedDate windowEnd(DataOps& db) {
    LeagueRecord league;
    return readCurrentLeague(db, league) ? league.windowEnd : 0;
}

void setStatisticsWindow(DataOps& db, PackedDate start, PackedDate end) {
    if (start == kKeepWindowDate && end == kKeepWindowDate) return;
    LeagueRecord league;
    if (!readCurrentLeague(db, league)) return;
    if (start != kKeepWindowDate) league.windowStart = start == kResetWindowDate ? firstMatchDay(db) : start;
    if (end != kKeepWindowDate) league.windowEnd = end == kResetWindowDate ? lastMatchDay(db) : end;
    db.saveLeague(league);
}

void recalculate(DataOps& db, PackedDate start, PackedDate end, Progress& progress) {
    db.setStatisticsBusy(true);
    setStatisticsWindow(db, start, end);
    LeagueRecord league;
    if (readCurrentLeague(db, league)) {
        // Reading a day's fixtures selects the day; the user's current match day stays current.
        const PackedDate selected = db.currentMatchDay();
        recompute(db, league, progress);
        if (selected != 0) db.selectMatchDay(selected);
    }
    db.setStatisticsBusy(false);
}

void recalculateEveryLeague(DataOps& db, PackedDate windowEnd) {
    const std::uint32_t current = db.currentLeague();
    std::vector<std::uint32_t> leagues;
    LeagueRecord league;
    for (std::uint32_t i = 0; db.getLeague(i, league); ++i)
        leagues.push_back(+league.id); // a copy: the field is packed
    NoProgress progress;
    for (const std::uint32_t id : leagues)
        if (db.selectLeague(id)) recalculate(db, kResetWindowDate, windowEnd, progress);
    db.selectLeague(current);
}

} // namespace goalvane
