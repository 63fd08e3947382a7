#include "RealLeagues.h"

#include "../league_builders.h"

#include "base/Progress.h"
#include "league/FixedText.h"
#include "league/Orderings.h"
#include "league/Statistics.h"
#include "store/DateClass.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <utility>
#include <vector>

namespace goalvane::bench {

namespace {

constexpr const char* kTopTeams[20] = {
    "Ashford United",     "Bramley City",        "Carlton Rovers",    "Denholme Town",   "Eastwick Athletic",
    "Fenwick Albion",     "Glenfield Wanderers", "Harrowgate Forest", "Ingleby Villa",   "Kingsmere Palace",
    "Langdale Rangers",   "Marston Hotspur",     "Northby County",    "Oakridge Argyle", "Penwortham Vale",
    "Queensbury Borough", "Redmarsh Orient",     "Southcote Park",    "Thornbury Dons",  "Upton Harriers"};
constexpr const char* kSecondTeams[24] = {
    "Whitcombe City",    "Yardley Town",       "Abbotsford Rovers", "Barnstow United",  "Claybourne Athletic",
    "Dunmere Albion",    "Elmstead County",    "Foxley Wanderers",  "Greystone Forest", "Hollins Villa",
    "Ivybridge Rangers", "Juniper Park",       "Kelso Borough",     "Lindale Orient",   "Moorcroft Vale",
    "Netherby Argyle",   "Otterburn Palace",   "Pickering Hotspur", "Quarry Bank Town", "Rowley Regis City",
    "Stanmore United",   "Tadcaster Athletic", "Ulverston Rovers",  "Wetherby Dons"};

// teams must hold teamCount names, teamCount must be even, and rounds needs 2 * (teamCount - 1)
// days, 38 for 20 teams and 46 for 24, because season() indexes them without a check.
struct DivisionShape {
    const char* name;
    const char* const* teams;
    int teamCount;
    std::vector<PackedDate> rounds; // the day each round is played on, or starts from
};

PackedDate d(int year, int month, int day) {
    return packDate(year, month, day);
}

// The round days of 2018-19: Saturdays with international and cup weekends left out, and the
// midweek and holiday rounds.
const DivisionShape& topDivision() {
    static const DivisionShape shape{
        "Premier Division",
        kTopTeams,
        20,
        {d(2018, 8, 11),  d(2018, 8, 18),  d(2018, 8, 25),  d(2018, 9, 1),   d(2018, 9, 15),  d(2018, 9, 22),
         d(2018, 9, 29),  d(2018, 10, 6),  d(2018, 10, 20), d(2018, 10, 27), d(2018, 11, 3),  d(2018, 11, 10),
         d(2018, 11, 24), d(2018, 12, 1),  d(2018, 12, 4),  d(2018, 12, 8),  d(2018, 12, 15), d(2018, 12, 22),
         d(2018, 12, 26), d(2018, 12, 29), d(2019, 1, 1),   d(2019, 1, 12),  d(2019, 1, 19),  d(2019, 1, 29),
         d(2019, 2, 2),   d(2019, 2, 9),   d(2019, 2, 23),  d(2019, 2, 26),  d(2019, 3, 2),   d(2019, 3, 9),
         d(2019, 3, 30),  d(2019, 4, 6),   d(2019, 4, 13),  d(2019, 4, 20),  d(2019, 4, 24),  d(2019, 4, 27),
         d(2019, 5, 4),   d(2019, 5, 12)}};
    return shape;
}

const DivisionShape& secondDivision() {
    static const DivisionShape shape{
        "Championship",
        kSecondTeams,
        24,
        {d(2018, 8, 4),   d(2018, 8, 11),  d(2018, 8, 18),  d(2018, 8, 21),  d(2018, 8, 25),  d(2018, 9, 1),
         d(2018, 9, 15),  d(2018, 9, 18),  d(2018, 9, 22),  d(2018, 9, 29),  d(2018, 10, 2),  d(2018, 10, 6),
         d(2018, 10, 20), d(2018, 10, 23), d(2018, 10, 27), d(2018, 11, 3),  d(2018, 11, 10), d(2018, 11, 24),
         d(2018, 11, 27), d(2018, 12, 1),  d(2018, 12, 8),  d(2018, 12, 15), d(2018, 12, 22), d(2018, 12, 26),
         d(2018, 12, 29), d(2019, 1, 1),   d(2019, 1, 12),  d(2019, 1, 19),  d(2019, 2, 2),   d(2019, 2, 9),
         d(2019, 2, 12),  d(2019, 2, 16),  d(2019, 2, 23),  d(2019, 2, 26),  d(2019, 3, 2),   d(2019, 3, 9),
         d(2019, 3, 12),  d(2019, 3, 16),  d(2019, 3, 30),  d(2019, 4, 6),   d(2019, 4, 9),   d(2019, 4, 13),
         d(2019, 4, 19),  d(2019, 4, 22),  d(2019, 4, 27),  d(2019, 5, 5)}};
    return shape;
}

struct SeasonFixture {
    PackedDate date;
    int division; // 0 top, 1 second
    // Positions in the division's name table, not database ids, so they mean something only
    // together with division.
    int home, away;
    int homeGoals, awayGoals;
};

class Random {
public:
    // Returns 0 to below - 1. below must not be 0, and only 16 bits remain after the shift, so it
    // should stay far below 65536.
    std::uint32_t next(std::uint32_t below) {
        state_ = state_ * 1103515245u + 12345u;
        return (state_ >> 16) % below;
    }

private:
    std::uint32_t state_ = 2018;
};

// Goals of one side, roughly as often as in real matches; the home side scores a little more.
int goals(Random& random, bool home) {
    // Each table has 20 entries to match next(20), so one entry is worth 5 percent. The home
    // entries add up to 27 and the away entries to 25, an average of 1.35 and 1.25 goals.
    static constexpr int kHome[] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 4};
    static constexpr int kAway[] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 5};
    return (home ? kHome : kAway)[random.next(20)];
}

// Where fixture k of a round of m fixtures is played, from the round's day: a Saturday round runs
// from Friday to Monday, a midweek round over two evenings.
PackedDate spreadDay(PackedDate roundDay, int round, int k, int m) {
    // Every day but Saturday comes here, the closing Sundays included. Of 10 fixtures the first 6
    // stay on the day and 4 move to the next; of 12 it is 8 and 4.
    if (DateClass::weekday(roundDay) != 6) return DateClass::addDays(roundDay, k < m * 2 / 3 ? 0 : 1);
    // The tests run in order and the first match decides. Round 0 with 10 fixtures puts k = 0 on
    // Friday, 1 to 7 on Saturday, 8 on Sunday and 9 on Monday; round 1 keeps 0 to 6 on Saturday
    // and puts 7 to 9 on Sunday.
    if (k == 0 && round % 2 == 0) return DateClass::addDays(roundDay, -1); // Friday night
    if (k == m - 1) return DateClass::addDays(roundDay, round % 3 == 0 ? 2 : 1);
    if (k == m - 2 && m == 10) return DateClass::addDays(roundDay, 1);
    if (k == m - 3 && m == 10 && round % 2 == 1) return DateClass::addDays(roundDay, 1);
    return roundDay;
}

const std::vector<SeasonFixture>& season() {
    static const std::vector<SeasonFixture> fixtures = [] {
        std::vector<SeasonFixture> out;
        Random random;
        // The order here gives the division numbers, which teamName() and addRealLeagues() rely on
        // as well.
        const DivisionShape* shapes[2] = {&topDivision(), &secondDivision()};
        for (int division = 0; division < 2; ++division) {
            const DivisionShape& shape = *shapes[division];
            const int n = shape.teamCount, rounds = n - 1;
            for (int r = 0; r < 2 * rounds; ++r) {
                // Circle method: team 0 stays, the others turn; the second half swaps the grounds.
                const int turn = r % rounds;
                for (int k = 0; k < n / 2; ++k) {
                    int home = k == 0 ? 0 : 1 + (turn + k - 1) % rounds;
                    int away = 1 + (turn + n - 2 - k) % rounds;
                    // Team 0 is in slot 0 every round and would always be at home, so its ground
                    // alternates with the turn. The second half inverts the whole condition: in
                    // round 1 of 20 teams, team 1 hosts team 0, and in round 20 team 0 hosts team
                    // 1.
                    if ((k == 0 && turn % 2 == 1) != (r >= rounds)) std::swap(home, away);
                    PackedDate date = spreadDay(shape.rounds[std::size_t(r)], r, k, n / 2);
                    // A Saturday match moves 17 or 18 days, so 11 August 2018 becomes Tuesday 28
                    // or Wednesday 29 August; other days move 14 or 15. The list is therefore not
                    // in date order.
                    if (random.next(20) == 0) // postponed to a midweek evening
                        date = DateClass::addDays(date, (DateClass::weekday(date) == 6 ? 17 : 14) +
                                                            int(random.next(2)));
                    const int homeGoals = goals(random, true);
                    out.push_back({date, division, home, away, homeGoals, goals(random, false)});
                }
            }
        }
        return out;
    }();
    return fixtures;
}

std::string teamName(int division, int team) {
    return (division == 0 ? kTopTeams : kSecondTeams)[team];
}

} // namespace

int realMatchDayCount() {
    std::set<PackedDate> days;
    for (const SeasonFixture& f : season()) days.insert(f.date);
    return static_cast<int>(days.size());
}

void addRealLeagues(DataOps& db, int leagues) {
    std::uint32_t first = 0;
    for (int l = 0; l < leagues; ++l) {
        const std::uint32_t league = bench::addPointsLeague(db, "England 2018-19 #" + std::to_string(l + 1));
        // 0 stands for "none yet", so the first league's id is kept and later ones are ignored.
        if (first == 0) first = league;

        std::vector<std::uint32_t> ids[2];
        const DivisionShape* shapes[2] = {&topDivision(), &secondDivision()};
        for (int division = 0; division < 2; ++division) {
            DivisionRecord record{};
            setText(record.name, shapes[division]->name);
            record.rank = static_cast<std::uint16_t>(1000 - division);
            // The second division's value is 771, a 3 in each of two bytes; the top division sets
            // only the low byte.
            record.places = division == 0 ? 3 : (3 << 8 | 3);
            const std::uint8_t criteria[] = {Criterion::TotalBase + 1, Criterion::TotalBase + 13,
                                             Criterion::TotalBase + 11, Criterion::TeamName};
            std::copy(std::begin(criteria), std::end(criteria), record.criteria);
            db.saveDivision(record);
            for (int t = 0; t < shapes[division]->teamCount; ++t) {
                TeamRecord team{};
                setText(team.name, teamName(division, t));
                team.divisionId = record.id;
                db.saveTeam(team);
                ids[division].push_back(team.id);
            }
        }
        PackedDate couponDay = 0;
        std::uint16_t coupon = 0;
        for (const SeasonFixture& s : season()) {
            FixtureRecord f{};
            f.sequence = kSequenceLast;
            f.homeTeam = ids[s.division][std::size_t(s.home)];
            f.awayTeam = ids[s.division][std::size_t(s.away)];
            f.homeGoals = static_cast<std::int16_t>(s.homeGoals);
            f.awayGoals = static_cast<std::int16_t>(s.awayGoals);
            f.status = kStatusPlayed;
            if (DateClass::weekday(s.date) == 6) { // the Saturday matches make the pools coupon
                // Counts on while Saturday fixtures in list order share a date, and restarts at 1
                // when the date differs from the last Saturday seen. Matches on other days in
                // between do not break the run.
                coupon = s.date == couponDay ? coupon + 1 : 1;
                couponDay = s.date;
                f.flags = FixtureOnCoupon;
                f.couponNumber = coupon;
            }
            db.saveFixture(s.date, f);
        }
        NoProgress progress;
        recalculate(db, kResetWindowDate, kResetWindowDate, progress);
    }
    // The loop works on the newest league each time, so the first is selected again for callers
    // that use the current league without choosing one.
    if (first != 0) db.selectLeague(first);
}

std::string realExchangeText(int lines) {
    std::vector<PackedDate> days;
    {
        // The set sorts the dates and drops repeats, which the binary search and the shift by
        // match days below both need.
        std::set<PackedDate> unique;
        for (const SeasonFixture& f : season()) unique.insert(f.date);
        days.assign(unique.begin(), unique.end());
    }
    // 58 is the character code of the colon that separates the fields below, so the two must
    // change together, and no team name may contain a colon.
    std::string text = "FILE(SOCCER.STK)\nSEPARATOR=58\n";
    int written = 0;
    for (int pass = 0; written < lines; ++pass) {
        for (const SeasonFixture& f : season()) {
            // Stops inside a pass to give exactly the number asked for: 30000 lines are 32 passes
            // of 932 and 176 lines of the next.
            if (written == lines) break;
            const auto at = std::lower_bound(days.begin(), days.end(), f.date) - days.begin();
            // Eight passes share a date and differ in the fourth number of the line, pass % 8.
            // Each further block of eight moves every fixture 7 match days on, wrapping at the
            // season's end, so pass 8 puts a match of day 0 on day 7.
            const PackedDate date = days[std::size_t(at + 7 * (pass / 8)) % days.size()];
            char line[160];
            std::snprintf(line, sizeof line, "%04d.%02d.%02d.%02d:%s:%d:%d:%s:1::::0\n",
                          DateClass::year(date), DateClass::month(date), DateClass::day(date), pass % 8,
                          teamName(f.division, f.home).c_str(), f.homeGoals, f.awayGoals,
                          teamName(f.division, f.away).c_str());
            text += line;
            ++written;
        }
    }
    return text;
}

} // namespace goalvane::bench
