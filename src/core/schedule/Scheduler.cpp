#include "schedule/Scheduler.h"

#include "base/Collation.h"
#include "base/Progress.h"
#include "league/Records.h"

#include <algorithm>
#include <chrono>
#include <numeric>
#include <random>

namespace goalvane {

namespace {

// A run of one side ('H' or 'A') in a team's pattern: its length, counted up to 20, and the 0-based
// index of the first week of the first run that long.
struct Run {
    int length = 0;
    int start = 0;
};

constexpr int kLongestCountedRun = 20;
// Stands for a week while two weeks trade places.
constexpr std::uint16_t kSwapMark = 999;

// The count falls to 0 on the other side, and only a strictly longer run replaces the best. For
// HHAHHH and side H, best is {2, 0} after index 1 and becomes {3, 3} at index 5, the start being 5
// + 1 - 3.
Run longestRun(const std::string& pattern, char side) {
    Run best;
    int length = 0;
    for (int i = 0; i < int(pattern.size()); ++i) {
        length = pattern[std::size_t(i)] == side ? length + 1 : 0;
        const int counted = std::min(length, kLongestCountedRun);
        if (counted > best.length) best = {counted, i + 1 - counted};
    }
    return best;
}

// The longest run of a side over the teams, the earliest team winning a tie.
Run longestRunOfTeams(const std::vector<ScheduleTeam>& teams, int count, char side) {
    Run best;
    for (int t = 0; t < count; ++t) {
        const Run run = longestRun(teams[std::size_t(t)].pattern, side);
        if (run.length > best.length) best = run;
    }
    return best;
}

void replaceFirst(std::array<std::uint16_t, kScheduleMaxTeams>& weeks, std::uint16_t from, std::uint16_t to) {
    const auto found = std::find(weeks.begin(), weeks.end(), from);
    if (found != weeks.end()) *found = to;
}

} // namespace

std::uint32_t scheduleTickSeed() {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    return std::uint32_t(ms.count()) & 0xFFFFu;
}

void Scheduler::setTeams(const std::vector<ScheduleEntrant>& entrants) {
    std::vector<ScheduleEntrant> records = entrants;
    if (records.size() % 2 == 1) records.push_back({0, kScheduleDummyName});

    // Name order; among equal names the later record first, as a sorted insertion places it.
    std::vector<std::string> keys;
    keys.reserve(records.size());
    for (const ScheduleEntrant& record : records) keys.push_back(collationKey(record.name.c_str()));
    std::vector<std::size_t> order(records.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Sorting indices leaves records and keys in step, and the index breaks ties, so the result
    // does not depend on std::sort being unstable.
    std::sort(order.begin(), order.end(), [&keys](std::size_t x, std::size_t y) {
        const int c = keys[x].compare(keys[y]);
        return c != 0 ? c < 0 : x > y;
    });

    teams_.clear();
    teams_.reserve(records.size());
    for (std::size_t i : order) {
        ScheduleTeam team;
        team.id = records[i].id;
        team.name = records[i].name.substr(0, kNameSize - 1);
        teams_.push_back(std::move(team));
    }
    weekDates_.fill(0);
    weekRounds_.fill(0);
    dirty_ = false;
    findRuns();
}

int Scheduler::teamCount() const {
    return std::min(int(teams_.size()), kScheduleMaxTeams);
}

int Scheduler::weekCount() const {
    const int n = teamCount();
    // Each team meets the other n - 1 twice: 14 teams give 26 weeks. Below the minimum, the 0 also
    // makes validWeek refuse every week, so homeWeek reports no match.
    return n >= kScheduleMinTeams ? 2 * n - 2 : 0;
}

void Scheduler::loadPattern(const SchedulePattern& pattern) {
    const int n = teamCount();
    for (int h = 0; h < n; ++h)
        for (int a = 0; a < n; ++a)
            teams_[std::size_t(h)].homeWeeks[std::size_t(a)] = std::uint16_t(pattern.homeWeek(n, h, a));
    findRuns();
}

int Scheduler::homeWeek(int home, int away) const {
    const int n = teamCount();
    if (home < 0 || away < 0 || home >= n || away >= n) return 0;
    const int week = teams_[std::size_t(home)].homeWeeks[std::size_t(away)];
    return validWeek(week) ? week : 0;
}

std::vector<ScheduledMatch> Scheduler::matches() const {
    const int n = teamCount();
    std::vector<ScheduledMatch> list;
    for (int h = 0; h < n; ++h)
        for (int a = 0; a < n; ++a)
            if (const int week = homeWeek(h, a)) list.push_back({week, h, a});
    std::stable_sort(list.begin(), list.end(),
                     [](const ScheduledMatch& x, const ScheduledMatch& y) { return x.week < y.week; });
    return list;
}

// The order matters: letters are read from the home weeks, return matches included, and runs are
// read from the letters. The stored ends are exclusive, so a run of 3 from index 3 is kept as 3
// and 6.
void Scheduler::findRuns() {
    placeReturnMatches();
    buildPatterns();
    const int n = teamCount();
    const Run home = longestRunOfTeams(teams_, n, 'H');
    const Run away = longestRunOfTeams(teams_, n, 'A');
    runs_ = {home.start, home.start + home.length, away.start, away.start + away.length};
}

// Every first meeting (an odd week) has its return match, home and away swapped, n - 1 weeks later.
void Scheduler::placeReturnMatches() {
    const int n = teamCount();
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const int week = homeWeek(i, j);
            // An empty entry is 0, hence even, and is skipped. The reverse entry is rewritten on
            // each call, which carries a swap of two first-leg weeks over to the return matches.
            if (week % 2 == 1)
                teams_[std::size_t(j)].homeWeeks[std::size_t(i)] = std::uint16_t(returnWeek(n, week));
        }
}

void Scheduler::buildPatterns() {
    const int n = teamCount();
    const int weeks = weekCount();
    for (int t = 0; t < n; ++t) {
        ScheduleTeam& team = teams_[std::size_t(t)];
        team.pattern.assign(std::size_t(weeks), 'A');
        for (int a = 0; a < n; ++a)
            if (const int week = homeWeek(t, a)) team.pattern[std::size_t(week - 1)] = 'H';
    }
}

// A team is at home at most once a week, so only the first entry holding a week changes.
void Scheduler::swapWeeks(int first, int second) {
    const int n = teamCount();
    for (int t = 0; t < n; ++t) {
        auto& weeks = teams_[std::size_t(t)].homeWeeks;
        // The mark is above the last possible week, so it cannot be taken for one. For 3 and 7,
        // the 3 becomes 999, the 7 becomes 3, then 999 becomes 7; without the mark the two home
        // matches would end up in the same week.
        replaceFirst(weeks, std::uint16_t(first), kSwapMark);
        replaceFirst(weeks, std::uint16_t(second), std::uint16_t(first));
        replaceFirst(weeks, kSwapMark, std::uint16_t(second));
    }
}

void Scheduler::optimise(int iterations, std::uint32_t seed, Progress& progress) {
    const int weeks = weekCount();
    // Without a schedule there are no two different odd weeks to swap.
    if (weeks == 0 || iterations <= 0) return;
    const int n = teamCount();
    progress.start("Optimising Schedule.....", 0, iterations);
    // A seed of 0 works too: the engine takes it as 1.
    std::minstd_rand random(seed);
    const auto drawWeek = [&random, weeks] { return 1 + int(random() % std::uint32_t(weeks)); };

    std::vector<std::array<std::uint16_t, kScheduleMaxTeams>> backup(static_cast<std::size_t>(n));
    const auto keep = [&] {
        for (int t = 0; t < n; ++t) backup[std::size_t(t)] = teams_[std::size_t(t)].homeWeeks;
    };
    keep();
    for (int done = 0; done < iterations; ++done) {
        progress.setPosition(done, true);
        progress.pumpMessages();
        const int old = runs_.summedLength();
        int f = 0;
        int g = 0;
        // Redraws until both weeks are odd and different. The smallest schedule, 4 teams, has 6
        // weeks and so 1, 3 and 5 to choose from, which means a pair exists.
        do {
            f = drawWeek();
            g = drawWeek();
        } while (f == g || f % 2 == 0 || g % 2 == 0);
        swapWeeks(f, g);
        findRuns();
        // An equal sum is kept, which lets the search move across schedules that are no better:
        // from 9, a result of 9 or 8 stays and 10 is undone. After restoring, runs_ must be
        // rebuilt because the next iteration measures against it.
        if (runs_.summedLength() > old) {
            for (int t = 0; t < n; ++t) teams_[std::size_t(t)].homeWeeks = backup[std::size_t(t)];
            findRuns();
        } else {
            keep();
        }
    }
    progress.close();
}

std::vector<WeekClash> Scheduler::checkWeeks() const {
    const int n = teamCount();
    const int weeks = weekCount();
    std::vector<std::array<int, kScheduleMaxWeeks + 1>> played(static_cast<std::size_t>(n));
    for (auto& row : played) row.fill(0);
    for (int h = 0; h < n; ++h)
        for (int a = 0; a < n; ++a)
            if (const int week = homeWeek(h, a)) {
                ++played[std::size_t(h)][std::size_t(week)];
                ++played[std::size_t(a)][std::size_t(week)];
            }
    std::vector<WeekClash> clashes;
    for (int t = 0; t < n; ++t)
        for (int week = 1; week <= weeks; ++week)
            if (played[std::size_t(t)][std::size_t(week)] > 1) clashes.push_back({t, week});
    return clashes;
}

PackedDate Scheduler::weekDate(int week) const {
    return week >= 1 && week <= kScheduleMaxWeeks ? weekDates_[std::size_t(week)] : 0;
}

int Scheduler::weekRound(int week) const {
    return week >= 1 && week <= kScheduleMaxWeeks ? weekRounds_[std::size_t(week)] : 0;
}

bool Scheduler::setWeekDate(int week, PackedDate date, int round) {
    if (week < 1 || week > kScheduleMaxWeeks || round < 0 || round >= kRoundCount || date > kLastFixtureDate)
        return false;
    weekDates_[std::size_t(week)] = date;
    weekRounds_[std::size_t(week)] = std::uint8_t(round);
    dirty_ = true;
    return true;
}

} // namespace goalvane
