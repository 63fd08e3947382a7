#include "demo/DemoDatabase.h"

#include "base/Progress.h"
#include "base/StringTable.h"
#include "league/DataOps.h"
#include "league/FixedText.h"
#include "league/NewRecords.h"
#include "league/Orderings.h"
#include "league/StatisticIds.h"
#include "league/Statistics.h"
#include "predict/CouponStatistics.h"
#include "predict/FactorPresets.h"
#include "predict/PermArithmetic.h"
#include "schedule/Scheduler.h"
#include "schedule/SchedulerDatabase.h"
#include "store/DateClass.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <map>
#include <random>
#include <string>

namespace goalvane {

namespace {

struct DemoDivision {
    const char* name;
    std::uint16_t rank;
    std::uint16_t places; // promotion places << 8 | demotion places
    std::vector<const char*> teams;
    std::vector<const char*> referees;
    std::vector<const char*> linesmen;
};

// Sixteen teams in each of the top three divisions and fifteen in the bottom one, which rests one
// team a week: thirty-one matches a week, enough for a full coupon.
const DemoDivision kDivisions[] = {
    {"Premier Division",
     40,
     (1 << 8) | 2,
     {"Ashby Rovers", "Bramfield Town", "Castlemere United", "Dunmore Athletic", "Eastwick City",
      "Fernhill Wanderers", "Glenbrook Albion", "Hartwell Rangers", "Ironbridge Borough", "Kingsmoor Vale",
      "Lindenford Town", "Millbrook United", "Norwood Rangers", "Oldcastle Athletic", "Priorsgate Rovers",
      "Queensbury Town"},
     {"A. Whitcombe", "B. Lindqvist", "C. Okafor"},
     {"D. Marsh", "E. Fairlie", "F. Moreno", "G. Tennant"}},
    {"First Division",
     30,
     (2 << 8) | 2,
     {"Larkhill Villa", "Marlow Heath", "Northgate Celtic", "Oakridge Swifts", "Pendle Forest", "Quarrydale",
      "Redcliffe Dynamos", "Stonemoor Sports", "Thornbury Harriers", "Upperton United", "Westbury Wanderers",
      "Yardley Town", "Abbotsleigh Albion", "Brackenfield Rovers", "Coldharbour Athletic", "Dalebrook City"},
     {"H. Abernethy", "I. Kowalczyk", "J. Penrose"},
     {"K. Dunmore", "L. Achebe", "M. Sorensen", "N. Hollis"}},
    {"Second Division",
     20,
     (2 << 8) | 2,
     {"Elmscote Rangers", "Foxwell Town", "Greystone United", "Hollowmere Athletic", "Ivydene Rovers",
      "Juniper Vale", "Kettleby Town", "Langmere Albion", "Moorside Celtic", "Netherholt Wanderers",
      "Ottersley Town", "Pikestone Heath", "Ravensholt United", "Saltmarsh Rovers", "Tanglewood Athletic",
      "Underhill Town"},
     {"O. Brennan", "P. Castellano", "Q. Adeyemi"},
     {"R. Whitlock", "S. Nakamura", "T. Galloway", "U. Fenwick"}},
    {"Third Division",
     10,
     (2 << 8) | 0,
     {"Valemount Rangers", "Willowbank United", "Yewtree Athletic", "Ashcombe Villa", "Birchfield Town",
      "Cloverdale Rovers", "Dovecote Harriers", "Edgeworth Albion", "Fairacre Town", "Gorsebrook United",
      "Heathcote Wanderers", "Inglewood Rovers", "Knollbury Town", "Lowfield Celtic", "Meadowcroft Sports"},
     {"V. Okonkwo", "W. Ashdown", "X. Lindgren"},
     {"Y. Carraway", "Z. Petrov", "A. Quinlan", "B. Harcourt"}},
};

const char* const kStatusNames[kStatusCount] = {"To Play", "Played",  "Postponed", "Abandoned",
                                                "Void",    "Awarded", "Cancelled", "Replay"};

// Points in tenths: win, draw 0-0, draw 1-1, draw X-X, loss; the usual pools points.
constexpr std::int16_t kTeamPoints[5] = {30, 10, 10, 10, 0};
constexpr int kOptimisation = 100;
constexpr int kDaysBetweenWeeks = 7;
// Every played week and the next two are coupon dates; the first matches of a date in list order
// fill the coupon, the rest stay off it.
constexpr int kCouponSize = 30;
constexpr int kCouponWeeksAhead = 2;
// The statistics and the graph open on every result group, the statistics listed by coupon line
// and the graph over CALC values -1000..1000, where most of the presets' values on this season fall
// (they lean to the home side).
constexpr std::uint16_t kStatisticsOptions = IncludeHomeWins | IncludeAwayWins | IncludeDraws00 |
                                             IncludeDraws11 | IncludeDrawsXX | SortByLine | ListAscending;
constexpr std::uint16_t kGraphGroups = (1u << kResultGroups) - 1;
constexpr std::int32_t kGraphRange = 1000;

// The coupon columns of perm 1: coupon lines 1..8 in column A and 2..9 in column B, three of
// each counting, the better column adding up.
constexpr int kPermLastA = 8;
constexpr int kPermFirstB = 2;
constexpr int kPermLastB = 9;
constexpr std::uint16_t kPermBest = 3;

std::uint16_t demoColumns(std::uint16_t couponNumber) {
    std::uint16_t columns = 0;
    if (couponNumber >= 1 && couponNumber <= kPermLastA) columns |= 0x01;
    if (couponNumber >= kPermFirstB && couponNumber <= kPermLastB) columns |= 0x02;
    return columns;
}

PermRecord demoPerm(int couponSize) {
    PermRecord perm{};
    for (int line = 0; line < couponSize; ++line) perm.rows[line] = demoColumns(std::uint16_t(line + 1));
    perm.best[0] = perm.best[1] = kPermBest;
    recountOf(perm, couponSize);
    return perm;
}

// Results by team strength: goals are Poisson-distributed around a mean that favours the stronger
// side and the home side. Written out rather than taken from <random>'s distributions, so a seed
// gives the same season everywhere.
class ResultDraw {
public:
    explicit ResultDraw(std::uint32_t seed) : random_(seed) {}

    double unit() { return double(random_()) / double(std::minstd_rand::max() + 1.0); }

    int goals(double mean) {
        const double limit = std::exp(-mean);
        int k = 0;
        for (double p = unit(); p > limit && k < 9; p *= unit()) ++k;
        return k;
    }

    // Strengths from -1 to 1 in a shuffled order.
    std::vector<double> strengths(std::size_t count) {
        std::vector<double> list;
        for (std::size_t i = 0; i < count; ++i)
            list.push_back(count > 1 ? 1.0 - 2.0 * double(i) / double(count - 1) : 0.0);
        for (std::size_t i = list.size(); i > 1; --i) std::swap(list[i - 1], list[random_() % i]);
        return list;
    }

private:
    std::minstd_rand random_;
};

void setPage(MainTableConfig& config, int page, const char* legend1, const char* legend2,
             std::initializer_list<int> statistics, std::uint8_t sides) {
    setText(config.legend1[page], legend1);
    setText(config.legend2[page], legend2);
    int column = 0;
    for (const int statistic : statistics) {
        config.statistics[page][column] = std::int16_t(statistic);
        config.sides[page][column] = sides;
        setText(config.titles[page][column], stringText(Statistic::FirstTextId + statistic).substr(0, 3));
        ++column;
    }
}

struct TeamFacts {
    std::size_t division;
    double strength;
};

struct DivisionOfficials {
    std::vector<std::uint32_t> referees;
    std::vector<std::uint32_t> linesmen; // worked in pairs
    std::size_t onThisDate = 0;          // the division's fixtures of the date so far
};

bool addDivision(DataOps& db, const DemoDivision& demo, std::size_t index, ResultDraw& draw,
                 std::map<std::uint32_t, TeamFacts>& teams, DivisionOfficials& officials, std::uint32_t& id) {
    DivisionRecord division{};
    setText(division.name, demo.name);
    division.rank = demo.rank;
    division.places = demo.places;
    const std::uint8_t criteria[] = {Criterion::TotalBase + 1, Criterion::TotalBase + 13,
                                     Criterion::TotalBase + 11, Criterion::TeamName};
    std::copy(std::begin(criteria), std::end(criteria), division.criteria);
    division.colourDisable = 0x808080;
    if (db.saveDivision(division) < 0 || !db.selectDivision(division.id)) return false;
    id = division.id;

    const std::vector<double> strengths = draw.strengths(demo.teams.size());
    for (std::size_t t = 0; t < demo.teams.size(); ++t) {
        const std::string name = demo.teams[t];
        FieldRecord field{};
        setText(field.name, name.substr(0, name.find(' ')) + " Park");
        field.divisionId = division.id;
        field.flags = FieldHomeOfTeam;
        if (!db.saveField(field)) return false;
        TeamRecord team{};
        setText(team.name, name);
        team.divisionId = division.id;
        team.colourDisable = 0x808080;
        team.homeField = field.id;
        if (!db.saveTeam(team)) return false;
        teams[+team.id] = {index, strengths[t]};
    }
    const auto addOfficials = [&](const std::vector<const char*>& names, std::uint16_t roles,
                                  std::vector<std::uint32_t>& ids) {
        for (const char* name : names) {
            OfficialRecord official{};
            setText(official.name, name);
            official.divisionId = division.id;
            official.flags = roles;
            if (!db.saveOfficial(official)) return false;
            ids.push_back(+official.id);
        }
        return true;
    };
    return addOfficials(demo.referees, OfficialReferee, officials.referees) &&
           addOfficials(demo.linesmen, OfficialLinesman1 | OfficialLinesman2, officials.linesmen);
}

// Schedules the current division from the first week's date on; its number of weeks, or -1.
int scheduleDivision(DataOps& db, const SchedulePattern& pattern, PackedDate start, std::uint32_t seed) {
    Scheduler scheduler;
    scheduler.setTeams(divisionEntrants(db));
    scheduler.loadPattern(pattern);
    NoProgress quiet;
    scheduler.optimise(kOptimisation, seed, quiet);
    if (scheduler.weekCount() == 0 || !scheduler.checkWeeks().empty()) return -1;
    for (int week = 1; week <= scheduler.weekCount(); ++week)
        scheduler.setWeekDate(week, DateClass::addDays(start, (week - 1) * kDaysBetweenWeeks),
                              db.currentRound());
    return commitSchedule(db, scheduler) ? scheduler.weekCount() : -1;
}

// Officials, a result in a played week and the coupon marks for one fixture of a week. Officials
// work one match a date; the referees rotate week by week, and the matches beyond them go
// without.
void completeFixture(FixtureRecord& fixture, int week, bool played, bool couponDate,
                     std::uint16_t& couponNumber, const std::map<std::uint32_t, TeamFacts>& teams,
                     std::vector<DivisionOfficials>& officials, ResultDraw& draw) {
    const auto home = teams.find(+fixture.homeTeam);
    const auto away = teams.find(+fixture.awayTeam);
    if (home == teams.end() || away == teams.end()) return;
    DivisionOfficials& crew = officials[home->second.division];
    const std::size_t k = crew.onThisDate++;
    if (k < crew.referees.size())
        fixture.referee = crew.referees[(k + std::size_t(week)) % crew.referees.size()];
    if (k < crew.linesmen.size() / 2) {
        fixture.linesman1 = crew.linesmen[2 * k];
        fixture.linesman2 = crew.linesmen[2 * k + 1];
    }
    if (played) {
        const double edge = 0.45 * (home->second.strength - away->second.strength);
        fixture.homeGoals = std::int16_t(draw.goals(1.45 * std::exp(edge)));
        fixture.awayGoals = std::int16_t(draw.goals(1.10 * std::exp(-edge)));
        fixture.status = kStatusPlayed;
    }
    if (couponDate && couponNumber < kCouponSize) {
        fixture.flags |= FixtureOnCoupon;
        fixture.couponNumber = ++couponNumber;
        fixture.couponColumns[0] = demoColumns(fixture.couponNumber);
    }
}

} // namespace

MainTableConfig demoTableConfig() {
    MainTableConfig config{};
    using namespace Statistic;
    setPage(config, 0, "League Table", "All Matches",
            {Played, Won, Drawn, Lost, GoalsFor, GoalsAgainst, GoalDifference, TeamPoints}, SideBoth);
    setPage(config, 1, "League Table", "Home Matches",
            {Played, Won, Drawn, Lost, GoalsFor, GoalsAgainst, GoalDifference, TeamPoints}, SideHome);
    setPage(config, 2, "League Table", "Away Matches",
            {Played, Won, Drawn, Lost, GoalsFor, GoalsAgainst, GoalDifference, TeamPoints}, SideAway);
    setPage(config, 3, "Recent Form", "Last Six Matches",
            {Played, TeamPoints, Form0, Form0 + 1, Form0 + 2, Form0 + 3, Form0 + 4, Form0 + 5}, SideBoth);
    setPage(config, 4, "Pools", "Draws And Pools Points",
            {Played, Drawn00, Drawn11, DrawnXX, Drawn, Statistic::PoolsPoints}, SideBoth);
    setPage(config, 5, "Positions", "Last Six Weeks",
            {TeamPoints, Position0, Position0 + 1, Position0 + 2, Position0 + 3, Position0 + 4, Position0 + 5,
             Change0},
            SideBoth);
    for (int status = 0; status < kStatusCount; ++status)
        setText(config.statusNames[status], kStatusNames[status]);
    config.couponSize = kCouponSize;
    config.matchReviewPages =
        1 | (2 << 8); // the home page for the home team, the away page for the away team
    config.version = kDataFileVersion;
    for (int k = 0; k < 5; ++k) config.resultIndicators[k][0] = kDefaultResultIndicators[k];
    config.loadMarker = kLoadMarker;
    return config;
}

std::optional<std::vector<PackedDate>> buildDemoDatabase(DataOps& db, const SchedulePattern& pattern,
                                                         const std::optional<MainTableConfig>& tableConfig,
                                                         PackedDate seasonStart, std::uint32_t seed) {
    if (db.leagueCount() != 0 || !DateClass::isValid(seasonStart)) return std::nullopt;

    db.putTableConfig(tableConfig ? *tableConfig : demoTableConfig());
    db.setSetting16(SettingPoolsMatchCount, kCouponSize); // whatever the layout says: the coupons fit it
    db.setSetting32(SettingOptions, std::int32_t(AskConfirmation | WeeklyPositions | DisplayZeroes |
                                                 AutoOptimiseSchedule | EnablePrediction | EnableScheduling));
    db.setSetting16(SettingCouponStatsFlags, kStatisticsOptions);
    db.setSetting16(SettingGraphCurves, kGraphGroups);
    db.setSetting32(SettingGraphRange, kGraphRange);
    db.setRoundStart(0, 15, 0);
    // The four starting sets of the factor editor are its algorithms 1..4, with the draw window
    // they were measured with.
    for (int algorithm = 0; algorithm < kPredictionAlgorithms; ++algorithm)
        applyFactorPreset(db, algorithm, factorPresets()[algorithm]);
    db.putPerm(0, demoPerm(kCouponSize));

    LeagueRecord league{};
    setText(league.name, "Demo County League");
    std::memcpy(league.teamPoints, kTeamPoints, sizeof kTeamPoints); // packed fields: no pointers into them
    std::memcpy(league.poolsPoints, kUsualPoolsPoints, sizeof kUsualPoolsPoints);
    if (db.saveLeague(league) < 0 || !db.selectLeague(league.id)) return std::nullopt;

    ResultDraw draw(seed);
    std::map<std::uint32_t, TeamFacts> teams;
    std::vector<DivisionOfficials> officials(std::size(kDivisions));
    std::vector<std::uint32_t> divisionIds(std::size(kDivisions));
    int weeks = 0;
    for (std::size_t d = 0; d < std::size(kDivisions); ++d)
        if (!addDivision(db, kDivisions[d], d, draw, teams, officials[d], divisionIds[d]))
            return std::nullopt;
    for (std::size_t d = 0; d < std::size(kDivisions); ++d) {
        if (!db.selectDivision(divisionIds[d])) return std::nullopt;
        const int divisionWeeks = scheduleDivision(db, pattern, seasonStart, seed + std::uint32_t(d));
        if (divisionWeeks < 0) return std::nullopt;
        weeks = std::max(weeks, divisionWeeks);
    }

    const int playedWeeks = weeks / 2;
    std::vector<PackedDate> couponDates;
    for (int week = 1; week <= weeks; ++week) {
        const PackedDate date = DateClass::addDays(seasonStart, (week - 1) * kDaysBetweenWeeks);
        const bool couponDate = week <= playedWeeks + kCouponWeeksAhead;
        if (couponDate) couponDates.push_back(date);
        db.sortFixtures(date);
        for (DivisionOfficials& crew : officials) crew.onThisDate = 0;
        std::uint16_t couponNumber = 0;
        FixtureRecord fixture{};
        for (std::uint32_t i = 0; db.getFixture(date, i, fixture); ++i) {
            completeFixture(fixture, week, week <= playedWeeks, couponDate, couponNumber, teams, officials,
                            draw);
            if (!db.putFixture(date, i, fixture)) return std::nullopt;
        }
    }

    NoProgress quiet;
    recalculate(db, kResetWindowDate, kResetWindowDate, quiet);
    db.selectDivision(divisionIds.front());
    db.selectMatchDay(DateClass::addDays(seasonStart, playedWeeks * kDaysBetweenWeeks));
    return couponDates;
}

} // namespace goalvane
