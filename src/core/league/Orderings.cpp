#include "league/Orderings.h"

#include "base/Collation.h"
#include "league/FixedText.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>

namespace goalvane {

namespace {

template <class T> T recordAt(const std::uint8_t* bytes) {
    T record;
    std::memcpy(&record, bytes, sizeof(T));
    return record;
}

template <class T> T fieldAt(const std::uint8_t* bytes, std::size_t offset) {
    T value;
    std::memcpy(&value, bytes + offset, sizeof(T));
    return value;
}

template <class T> int compareNumbers(T a, T b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Names are compared as texts; a damaged field without its NUL ends at the field's end.
template <std::size_t N> int compareNames(const char (&a)[N], const char (&b)[N]) {
    return lstrcmpA(std::string(textOf(a)).c_str(), std::string(textOf(b)).c_str());
}

// The value of statistic n (1..13) of one venue, or of both added, as the key text takes it.
int criterionValue(int n, const VenueStatistics* const* venues, int venueCount) {
    int played = 0, teamPoints = 0, poolsPoints = 0, won = 0, drawn00 = 0, drawn11 = 0, drawnXX = 0;
    int lost = 0, shootOut = 0, goalsFor = 0, goalsAgainst = 0;
    for (int i = 0; i < venueCount; ++i) {
        const VenueStatistics& v = *venues[i];
        played += v.played;
        teamPoints += v.teamPoints;
        poolsPoints += v.poolsPoints;
        won += v.won;
        drawn00 += v.drawn00;
        drawn11 += v.drawn11;
        drawnXX += v.drawnXX;
        lost += v.lost;
        shootOut += v.shootOutWins;
        goalsFor += v.goalsFor;
        goalsAgainst += v.goalsAgainst;
    }
    constexpr int kBias = 0x4000;
    switch (n) {
    case 1:
        return kBias - teamPoints;
    case 2:
        return kBias - poolsPoints;
    case 3:
        return played;
    case 4:
        return kBias - won;
    case 5:
        return kBias - (drawn00 + drawn11 + drawnXX);
    case 6:
        return kBias - drawn00;
    case 7:
        return kBias - drawn11;
    case 8:
        return kBias - drawnXX;
    case 9:
        return kBias - lost;
    case 10:
        return kBias - shootOut;
    case 11:
        return kBias - goalsFor;
    case 12:
        return goalsAgainst + kBias;
    default:
        return (goalsAgainst - goalsFor) + kBias; // 13
    }
}

void appendCriterion(std::string& key, std::uint8_t code, const TeamRecord& team) {
    if (code == Criterion::TeamName) {
        const std::string name = blankPadded(textOf(team.name));
        key += name;
        key += name;
        return;
    }
    const VenueStatistics* venues[2] = {&team.current.home, &team.current.away};
    int n = 0, first = 0, count = 0;
    if (code >= Criterion::HomeBase + 1 && code <= Criterion::HomeBase + Criterion::StatisticCount) {
        n = code - Criterion::HomeBase, first = 0, count = 1;
    } else if (code >= Criterion::AwayBase + 1 && code <= Criterion::AwayBase + Criterion::StatisticCount) {
        n = code - Criterion::AwayBase, first = 1, count = 1;
    } else if (code >= Criterion::TotalBase + 1 && code <= Criterion::TotalBase + Criterion::StatisticCount) {
        n = code - Criterion::TotalBase, first = 0, count = 2;
    } else {
        return;
    }
    char text[16];
    // A value outside the biased range prints as the eight digits of its 32-bit pattern.
    std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>(criterionValue(n, venues + first, count)));
    key += text;
}

} // namespace

std::string teamKey(const TeamRecord& team) {
    char rank[16];
    std::snprintf(rank, sizeof rank, "%08X", static_cast<unsigned>(team.rank));
    std::string key = rank;
    for (const char c : textOf(team.criteria)) {
        key += '+';
        appendCriterion(key, static_cast<std::uint8_t>(c), team);
    }
    key.resize(kTeamKeyLength, ' ');
    return key;
}

std::string divisionKey(const DivisionRecord& division) {
    char text[48];
    std::snprintf(text, sizeof text, "%04ld%s", 1000L - division.rank,
                  std::string(textOf(division.name)).c_str());
    return text;
}

namespace {

// Writes `value` in decimal with at least `width` digits at `out`; returns the end.
char* putDigits(char* out, unsigned value, int width) {
    char digits[10];
    int count = 0;
    do {
        digits[count++] = char('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (int i = count; i < width; ++i) *out++ = '0';
    while (count > 0) *out++ = digits[--count];
    return out;
}

// The key of a date is made of its magnitude (the sign is dropped).
std::uint32_t dateMagnitude(PackedDate date) {
    return date < 0 ? 0u - static_cast<std::uint32_t>(date) : static_cast<std::uint32_t>(date);
}

bool hasEightDigitKey(std::uint32_t magnitude) {
    return (magnitude >> 16) <= 9999 && ((magnitude >> 8) & 0xFF) <= 99 && (magnitude & 0xFF) <= 99;
}

// The match-day key, "%04u%02u%02u", written into `text` (16 bytes are always enough). It is
// formatted by hand because match-day lookups of unusual dates format two of them.
void formatMatchDayKey(PackedDate date, char* text) {
    const std::uint32_t magnitude = dateMagnitude(date);
    char* end = putDigits(text, magnitude >> 16, 4);
    end = putDigits(end, (magnitude >> 8) & 0xFF, 2);
    end = putDigits(end, magnitude & 0xFF, 2);
    *end = '\0';
}

} // namespace

std::string matchDayKey(PackedDate date) {
    char text[16];
    formatMatchDayKey(date, text);
    return text;
}

std::string fixtureSortKey(std::uint16_t round, std::uint16_t homeRank, std::string_view homeName) {
    char text[64];
    std::snprintf(text, sizeof text, "%#04x%#04x", static_cast<unsigned>(round), 0xFFFFu - homeRank);
    return text + std::string(homeName);
}

int compareLeagues(const std::uint8_t* a, const std::uint8_t* b) {
    return compareNames(recordAt<LeagueRecord>(a).name, recordAt<LeagueRecord>(b).name);
}

int compareDivisions(const std::uint8_t* a, const std::uint8_t* b) {
    return lstrcmpA(divisionKey(recordAt<DivisionRecord>(a)).c_str(),
                    divisionKey(recordAt<DivisionRecord>(b)).c_str());
}

int compareTeams(const std::uint8_t* a, const std::uint8_t* b) {
    return lstrcmpA(teamKey(recordAt<TeamRecord>(a)).c_str(), teamKey(recordAt<TeamRecord>(b)).c_str());
}

// Every match-day lookup compares these keys. They hold digits only, which the collation orders
// one by one from 0 to 9 with nothing ignorable, so a byte comparison gives lstrcmpA's order exactly
// at a fraction of the cost.
int compareMatchDays(const std::uint8_t* a, const std::uint8_t* b) {
    const PackedDate dateA = fieldAt<std::int32_t>(a, 0), dateB = fieldAt<std::int32_t>(b, 0);
    // Keys of a year below 10000 and a month and day below 100 (every real date) are eight digits
    // of year, month and day: their text order is that of the date's magnitude as a number.
    const std::uint32_t magnitudeA = dateMagnitude(dateA), magnitudeB = dateMagnitude(dateB);
    if (hasEightDigitKey(magnitudeA) && hasEightDigitKey(magnitudeB))
        return compareNumbers(magnitudeA, magnitudeB);
    char keyA[16], keyB[16];
    formatMatchDayKey(dateA, keyA);
    formatMatchDayKey(dateB, keyB);
    return std::strcmp(keyA, keyB);
}

int compareFixtureSequence(const std::uint8_t* a, const std::uint8_t* b) {
    return int(fieldAt<std::uint16_t>(a, 0)) - int(fieldAt<std::uint16_t>(b, 0));
}

int compareTeamIndex(const std::uint8_t* a, const std::uint8_t* b) {
    return compareNumbers(fieldAt<std::uint32_t>(a, 0), fieldAt<std::uint32_t>(b, 0));
}

int compareFields(const std::uint8_t* a, const std::uint8_t* b) {
    return compareNames(recordAt<FieldRecord>(a).name, recordAt<FieldRecord>(b).name);
}

int compareAliases(const std::uint8_t* a, const std::uint8_t* b) {
    return compareNames(recordAt<TeamAliasRecord>(a).replaceName, recordAt<TeamAliasRecord>(b).replaceName);
}

int compareCopySettings(const std::uint8_t* a, const std::uint8_t* b) {
    return compareNumbers(fieldAt<std::uint16_t>(a, 0), fieldAt<std::uint16_t>(b, 0));
}

int compareTeamReviewEntries(const std::uint8_t* a, const std::uint8_t* b) {
    const int byDate = compareNumbers(fieldAt<std::uint32_t>(a, 0), fieldAt<std::uint32_t>(b, 0));
    return byDate != 0 ? byDate : compareNumbers(fieldAt<std::uint16_t>(a, 6), fieldAt<std::uint16_t>(b, 6));
}

int compareScheduleEntries(const std::uint8_t* a, const std::uint8_t* b) {
    return lstrcmpA(reinterpret_cast<const char*>(a + 4), reinterpret_cast<const char*>(b + 4));
}

std::vector<std::size_t> teamInsertionOrder(const std::vector<TeamRecord>& teams) {
    std::vector<std::string> keys;
    keys.reserve(teams.size());
    // For a division's few teams, comparing the keys directly is cheaper than building ICU sort
    // keys of them.
    for (const TeamRecord& team : teams) keys.push_back(teamKey(team));
    std::vector<std::size_t> order(teams.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Ascending keys; among equal keys the later team first, as sorted insertion places it.
    std::sort(order.begin(), order.end(), [&keys](std::size_t x, std::size_t y) {
        const int c = lstrcmpA(keys[x].c_str(), keys[y].c_str());
        return c != 0 ? c < 0 : x > y;
    });
    return order;
}

} // namespace goalvane
