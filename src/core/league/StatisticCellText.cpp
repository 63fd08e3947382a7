/*
 * Turns one cell of a division table into display text. Both StatisticCellText overloads first
 * look up the configured statistic and side flags for the column, then pick a formatter by the
 * identifier's range. Counts from a team's row or from the totals row are brought into
 * VenueTotals, so both rows share the same arithmetic and rounding. Form, position and change
 * cells read a team's histories, where entry 0 is the newest, and have no totals counterpart. A
 * totals row is built by calling addToTotals once per team beforehand.
 */
#include "league/StatisticCellText.h"

#include <optional>

#include "league/FixedText.h"
#include "league/StatisticIds.h"
#include "store/DateClass.h"

namespace goalvane {

namespace {

struct Column {
    int statistic;
    std::uint8_t sides;
};

// The -1 is replaced before the range check, so a stored current page that is out of range also
// ends as nullopt instead of indexing past the tables.
std::optional<Column> columnOf(const MainTableConfig& config, int column, int page) {
    if (page == -1) page = config.currentPage;
    if (column < 0 || column >= kTableColumns || page < 0 || page >= kTablePages) return std::nullopt;
    return Column{config.statistics[page][column], config.sides[page][column]};
}

// The list must follow the declaration order of VenueTotals: its fields share one type, so two
// swapped entries would still compile and show wrong figures.
VenueTotals countsOf(const VenueStatistics& v) {
    return {v.played,  v.teamPoints, v.poolsPoints, v.won,          v.drawn00,     v.drawn11,
            v.drawnXX, v.lost,       v.goalsFor,    v.goalsAgainst, v.shootOutWins};
}

VenueTotals sum(VenueTotals a, const VenueTotals& b) {
    a.played += b.played;
    a.teamPoints += b.teamPoints;
    a.poolsPoints += b.poolsPoints;
    a.won += b.won;
    a.drawn00 += b.drawn00;
    a.drawn11 += b.drawn11;
    a.drawnXX += b.drawnXX;
    a.lost += b.lost;
    a.goalsFor += b.goalsFor;
    a.goalsAgainst += b.goalsAgainst;
    a.shootOutWins += b.shootOutWins;
    return a;
}

// Relies on the count identifiers being contiguous, 1 to 13; Blank (0) is left out.
bool isCount(int statistic) {
    return statistic >= Statistic::Played && statistic <= Statistic::GoalDifference;
}

// Identifiers 1..13: the home figures, the away figures or both added, as the side flags say;
// any other side flags give an empty cell.
std::string countText(Column column, const VenueTotals& home, const VenueTotals& away,
                      std::uint32_t options) {
    VenueTotals v;
    if (column.sides == SideHome)
        v = home;
    else if (column.sides == SideAway)
        v = away;
    else if (column.sides == SideBoth)
        v = sum(home, away);
    else
        return {};

    std::int32_t value = 0;
    switch (column.statistic) {
    case Statistic::Played:
        value = v.played;
        break;
    case Statistic::TeamPoints:
        // Tenths become whole points by dropping the remainder, after the halves are added: 15
        // home and 15 away give 30 and show 3, not 1 + 1. A value of 5 becomes 0 and is then
        // treated as zero by FormatCount.
        value = v.teamPoints / 10;
        break;
    case Statistic::PoolsPoints:
        value = v.poolsPoints / 10;
        break;
    case Statistic::Won:
        value = v.won;
        break;
    case Statistic::Drawn:
        value = v.drawn00 + v.drawn11 + v.drawnXX;
        break;
    case Statistic::Drawn00:
        value = v.drawn00;
        break;
    case Statistic::Drawn11:
        value = v.drawn11;
        break;
    case Statistic::DrawnXX:
        value = v.drawnXX;
        break;
    case Statistic::Lost:
        value = v.lost;
        break;
    case Statistic::ShootOut:
        value = v.shootOutWins;
        break;
    case Statistic::GoalsFor:
        value = v.goalsFor;
        break;
    case Statistic::GoalsAgainst:
        value = v.goalsAgainst;
        break;
    case Statistic::GoalDifference:
        value = v.goalsFor - v.goalsAgainst;
        break;
    }
    return FormatCount(value, options);
}

// Form entry k: the home history for "H" alone, the away history otherwise.
std::string formText(Column column, const TeamStatistics& statistics, std::uint32_t options,
                     const ResultIndicators& indicators) {
    const VenueStatistics& venue = column.sides == SideHome ? statistics.home : statistics.away;
    const std::uint16_t entry = venue.form[column.statistic - Statistic::Form0];
    // Must come before the split below, or the marker's bytes would be shown as goals.
    if (entry == kNoFormEntry) return "-";
    // The low byte holds the fixture's home goals and the high byte its away goals, so 2-1 is
    // stored as 258. In an away history the team's own goals are therefore the second number.
    const int homeGoals = entry & 0xFF;
    const int awayGoals = entry >> 8;
    if (options & ShowFormScores) return std::to_string(homeGoals) + "-" + std::to_string(awayGoals);
    // Index into the indicators, chosen from the score alone and from the fixture's viewpoint: an
    // away team that won 0-1 gets entry 4, the away win.
    int indicator = 3; // Draw X-X
    if (homeGoals > awayGoals)
        indicator = 0;
    else if (awayGoals > homeGoals)
        indicator = 4;
    else if (homeGoals == 0)
        indicator = 1;
    else if (homeGoals == 1)
        indicator = 2;
    return std::string(textOf(indicators[indicator]));
}

std::string positionText(int k, const TeamStatistics& statistics, std::uint32_t options) {
    const std::uint8_t position = statistics.positions[k];
    return position == kNoPositionEntry ? "-" : FormatCount(position, options);
}

// Places climbed since the previous entry: "+3" up, "-3" down.
std::string changeText(int k, const TeamStatistics& statistics, std::uint32_t options) {
    const std::uint8_t newer = statistics.positions[k];
    // For the last change column k is 9, so this reads entry 10 and the history needs eleven
    // entries.
    const std::uint8_t older = statistics.positions[k + 1];
    if (newer == kNoPositionEntry || older == kNoPositionEntry) return "-";
    // Lower places are better, so moving from 5th to 3rd gives 5 - 3 = 2, shown as "+2". The bytes
    // are promoted to int, so a drop comes out negative.
    const int climbed = older - newer;
    if (climbed > 0) return "+" + std::to_string(climbed);
    return FormatCount(climbed, options);
}

} // namespace

// Nothing is cleared here, so the caller starts from a fresh TableTotals. Team points stay in
// tenths and are divided only when shown: three teams with 15 each show 4.
void addToTotals(TableTotals& totals, const TeamStatistics& statistics) {
    const auto addVenue = [](VenueTotals& to, const VenueStatistics& from) {
        to.played += from.played;
        to.teamPoints += from.teamPoints;
        to.won += from.won;
        to.drawn00 += from.drawn00;
        to.drawn11 += from.drawn11;
        to.drawnXX += from.drawnXX;
        to.lost += from.lost;
        to.goalsFor += from.goalsFor;
        to.goalsAgainst += from.goalsAgainst;
    };
    addVenue(totals.home, statistics.home);
    addVenue(totals.away, statistics.away);
}

std::string FormatCount(std::int32_t value, std::uint32_t options) {
    if (value == 0 && !(options & DisplayZeroes)) return "-";
    return std::to_string(value);
}

std::string LongDateText(PackedDate date) {
    if (!DateClass::isValid(date)) return {};
    return DateClass::monthName(date, false) + " " + std::to_string(DateClass::day(date)) + ", " +
           std::to_string(DateClass::year(date));
}

std::string StatisticCellText(int column, const TeamStatistics& statistics, const MainTableConfig& config,
                              int page, std::uint32_t options, const ResultIndicators& indicators) {
    const std::optional<Column> c = columnOf(config, column, page);
    if (!c) return {};
    const int s = c->statistic;
    if (isCount(s)) return countText(*c, countsOf(statistics.home), countsOf(statistics.away), options);
    // Each block of identifiers ends where the next begins, so the offset from its first
    // identifier is the history index: 26 is position entry 2 and 36 is change entry 2.
    if (s >= Statistic::Form0 && s < Statistic::Position0)
        return formText(*c, statistics, options, indicators);
    if (s >= Statistic::Position0 && s < Statistic::Change0)
        return positionText(s - Statistic::Position0, statistics, options);
    if (s >= Statistic::Change0 && s <= Statistic::Last)
        return changeText(s - Statistic::Change0, statistics, options);
    // Reached by Blank and by identifiers outside the known range.
    return {};
}

std::string StatisticCellText(int column, const TableTotals& totals, const MainTableConfig& config, int page,
                              std::uint32_t options) {
    const std::optional<Column> c = columnOf(config, column, page);
    if (!c || !isCount(c->statistic)) return {};
    return countText(*c, totals.home, totals.away, options);
}

} // namespace goalvane
