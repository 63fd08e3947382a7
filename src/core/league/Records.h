#pragma once

// The record kinds of the league database. Records are stored raw in the record store and in the
// data file, so every layout here is byte-exact: packed, little-endian, no padding.

#include <bit>
#include <cstddef>
#include <cstdint>

namespace goalvane {

static_assert(std::endian::native == std::endian::little, "records are stored little-endian");

// Stacks with fixed ids; every other stack id is handed out by the store and held in a record.
namespace FixedStack {
constexpr std::int32_t Settings = -16;  // SettingsBlock, one record
constexpr std::int32_t Scratch = -15;   // scratch copies for the length of one operation
constexpr std::int32_t TeamIndex = -14; // TeamIndexEntry cache of the current league
constexpr std::int32_t Perms = -13;     // PermRecord, exactly four
constexpr std::int32_t Aliases = -11;   // TeamAliasRecord
constexpr std::int32_t Colours = -10;   // ColourTable, one record
} // namespace FixedStack

constexpr std::size_t kNameSize = 25; // names: 24 characters and a NUL

// Columns of the points tables of a league (team points and pools points alike).
enum PointsColumn : int {
    PointsWin = 0,
    PointsDraw00 = 1,
    PointsDraw11 = 2,
    PointsDrawXX = 3,
    PointsLoss = 4
};

#pragma pack(push, 1)

struct LeagueRecord {
    char name[kNameSize];
    std::uint32_t id;
    std::int32_t divisionsStack;
    std::int32_t matchDaysStack;
    std::uint32_t selectedDivision;
    std::int32_t windowStart;   // PackedDate: first match day the statistics count
    std::int32_t windowEnd;     // PackedDate: last match day counted
    std::int16_t teamPoints[5]; // tenths, by PointsColumn; the 1-1 cell is the shoot-out win with that option
    std::int16_t poolsPoints[5]; // tenths, by PointsColumn: "Home", "0-0", "1-1", "X-X", "Away"
    std::int32_t fieldsStack;    // 0 until the first field
    std::int32_t officialsStack; // 0 until the first official
    std::uint8_t reserved[16];
};
static_assert(sizeof(LeagueRecord) == 93);
static_assert(offsetof(LeagueRecord, id) == 25);
static_assert(offsetof(LeagueRecord, divisionsStack) == 29);
static_assert(offsetof(LeagueRecord, matchDaysStack) == 33);
static_assert(offsetof(LeagueRecord, selectedDivision) == 37);
static_assert(offsetof(LeagueRecord, windowStart) == 41);
static_assert(offsetof(LeagueRecord, windowEnd) == 45);
static_assert(offsetof(LeagueRecord, teamPoints) == 49);
static_assert(offsetof(LeagueRecord, poolsPoints) == 59);
static_assert(offsetof(LeagueRecord, fieldsStack) == 69);
static_assert(offsetof(LeagueRecord, officialsStack) == 73);
static_assert(offsetof(LeagueRecord, reserved) == 77);

constexpr std::uint16_t kMaxDivisionRank = 1000; // shown in tenths: 100.0

struct DivisionRecord {
    char name[kNameSize];
    std::uint32_t id;
    std::uint32_t selectedTeam;
    std::uint16_t rank;   // 0..kMaxDivisionRank, higher is listed first
    std::uint16_t places; // high byte promotion places, low byte demotion places
    std::int32_t teamsStack;
    char criteria[9]; // up to 8 team sorting criterion codes, NUL-terminated
    std::uint32_t colourNormal;
    std::uint32_t colourDisable;
    std::uint8_t reserved[80];
};
static_assert(sizeof(DivisionRecord) == 138);
static_assert(offsetof(DivisionRecord, id) == 25);
static_assert(offsetof(DivisionRecord, selectedTeam) == 29);
static_assert(offsetof(DivisionRecord, rank) == 33);
static_assert(offsetof(DivisionRecord, places) == 35);
static_assert(offsetof(DivisionRecord, teamsStack) == 37);
static_assert(offsetof(DivisionRecord, criteria) == 41);
static_assert(offsetof(DivisionRecord, colourNormal) == 50);
static_assert(offsetof(DivisionRecord, colourDisable) == 54);
static_assert(offsetof(DivisionRecord, reserved) == 58);

constexpr std::uint16_t kNoFormEntry = 0xFFFF;  // VenueStatistics::form
constexpr std::uint8_t kNoPositionEntry = 0xFF; // TeamStatistics::positions

struct VenueStatistics {
    std::int16_t played;
    std::int16_t teamPoints;  // tenths
    std::int16_t poolsPoints; // tenths
    std::int16_t won;
    std::int16_t drawn00;
    std::int16_t drawn11;
    std::int16_t drawnXX;
    std::int16_t lost;
    std::int16_t goalsFor;
    std::int16_t goalsAgainst;
    std::int16_t shootOutWins;
    std::uint16_t form[10]; // newest first: (away goals << 8) | home goals; kNoFormEntry = none
};
static_assert(sizeof(VenueStatistics) == 42);
static_assert(offsetof(VenueStatistics, teamPoints) == 2);
static_assert(offsetof(VenueStatistics, poolsPoints) == 4);
static_assert(offsetof(VenueStatistics, won) == 6);
static_assert(offsetof(VenueStatistics, drawn00) == 8);
static_assert(offsetof(VenueStatistics, drawn11) == 10);
static_assert(offsetof(VenueStatistics, drawnXX) == 12);
static_assert(offsetof(VenueStatistics, lost) == 14);
static_assert(offsetof(VenueStatistics, goalsFor) == 16);
static_assert(offsetof(VenueStatistics, goalsAgainst) == 18);
static_assert(offsetof(VenueStatistics, shootOutWins) == 20);
static_assert(offsetof(VenueStatistics, form) == 22);

struct TeamStatistics {
    VenueStatistics home;
    VenueStatistics away;
    std::uint8_t positions[52]; // 1-based division position, newest first; kNoPositionEntry = none
};
static_assert(sizeof(TeamStatistics) == 136);
static_assert(offsetof(TeamStatistics, away) == 42);
static_assert(offsetof(TeamStatistics, positions) == 84);

struct TeamRecord {
    char name[kNameSize];
    std::uint32_t id;
    std::uint32_t divisionId;
    std::uint16_t rank; // copy of the division's rank
    std::uint8_t reserved[2];
    std::uint32_t colourNormal;
    std::uint32_t colourDisable;
    char criteria[9]; // copy of the division's criteria
    TeamStatistics current;
    TeamStatistics lastSeason; // "Statistics At End Of Last Season"
    TeamStatistics offsets;    // "Offsets To Be Applied To This Season"
    std::uint32_t homeField;   // FieldRecord id, 0 = none
};
static_assert(sizeof(TeamRecord) == 466);
static_assert(offsetof(TeamRecord, id) == 25);
static_assert(offsetof(TeamRecord, divisionId) == 29);
static_assert(offsetof(TeamRecord, rank) == 33);
static_assert(offsetof(TeamRecord, reserved) == 35);
static_assert(offsetof(TeamRecord, colourNormal) == 37);
static_assert(offsetof(TeamRecord, colourDisable) == 41);
static_assert(offsetof(TeamRecord, criteria) == 45);
static_assert(offsetof(TeamRecord, current) == 54);
static_assert(offsetof(TeamRecord, lastSeason) == 190);
static_assert(offsetof(TeamRecord, offsets) == 326);
static_assert(offsetof(TeamRecord, homeField) == 462);

struct MatchDayRecord {
    std::int32_t date; // PackedDate, unique within the league
    std::int32_t fixturesStack;
    std::uint16_t fixtureCount;
    std::uint16_t poolsCount;
    std::uint16_t unplayedCount;
    std::uint16_t extraGroup; // non-zero only in data files before version 809
    std::uint8_t reserved[8];
};
static_assert(sizeof(MatchDayRecord) == 24);
static_assert(offsetof(MatchDayRecord, fixturesStack) == 4);
static_assert(offsetof(MatchDayRecord, fixtureCount) == 8);
static_assert(offsetof(MatchDayRecord, poolsCount) == 10);
static_assert(offsetof(MatchDayRecord, unplayedCount) == 12);
static_assert(offsetof(MatchDayRecord, extraGroup) == 14);
static_assert(offsetof(MatchDayRecord, reserved) == 16);

// FixtureRecord::status: 0 not played, 1 played (counts in the statistics), 2..7 other states.
constexpr std::uint16_t kStatusNotPlayed = 0;
constexpr std::uint16_t kStatusPlayed = 1;
constexpr std::uint16_t kStatusCount = 8;
constexpr std::uint16_t kRoundCount = 8;

// FixtureRecord::flags
enum FixtureFlag : std::uint16_t {
    FixtureOnCoupon = 1u << 0,
    FixtureHomeWonShootOut = 1u << 1,
    FixtureAwayWonShootOut = 1u << 2,
    FixtureChangedSinceExport = 1u << 3,
};

// A sequence number that puts a saved fixture after every other fixture of its day.
constexpr std::uint16_t kSequenceLast = 0x7FFF;

struct FixtureRecord {
    std::uint16_t sequence; // 2, 4, 6, ... within the match day
    std::uint32_t homeTeam;
    std::uint32_t awayTeam;
    std::int16_t homeGoals;
    std::int16_t awayGoals;
    std::uint16_t status;
    std::uint16_t flags;            // FixtureFlag
    std::uint16_t couponNumber;     // 0 = none
    std::uint16_t couponColumns[4]; // per perm: bit n = marked in column A+n
    std::int32_t prediction[4];     // "CALC" value per prediction algorithm
    std::uint32_t venue;            // FieldRecord id, 0 = unassigned
    std::uint16_t round;            // 0..7
    std::uint32_t referee;          // OfficialRecord ids, 0 = unassigned
    std::uint32_t linesman1;
    std::uint32_t linesman2;
};
static_assert(sizeof(FixtureRecord) == 62);
static_assert(offsetof(FixtureRecord, homeTeam) == 2);
static_assert(offsetof(FixtureRecord, awayTeam) == 6);
static_assert(offsetof(FixtureRecord, homeGoals) == 10);
static_assert(offsetof(FixtureRecord, awayGoals) == 12);
static_assert(offsetof(FixtureRecord, status) == 14);
static_assert(offsetof(FixtureRecord, flags) == 16);
static_assert(offsetof(FixtureRecord, couponNumber) == 18);
static_assert(offsetof(FixtureRecord, couponColumns) == 20);
static_assert(offsetof(FixtureRecord, prediction) == 28);
static_assert(offsetof(FixtureRecord, venue) == 44);
static_assert(offsetof(FixtureRecord, round) == 48);
static_assert(offsetof(FixtureRecord, referee) == 50);
static_assert(offsetof(FixtureRecord, linesman1) == 54);
static_assert(offsetof(FixtureRecord, linesman2) == 58);

// Whether two fixtures have a team in common: a team plays once per round and day.
inline bool shareATeam(const FixtureRecord& a, const FixtureRecord& b) {
    return a.homeTeam == b.homeTeam || a.homeTeam == b.awayTeam || a.awayTeam == b.homeTeam ||
           a.awayTeam == b.awayTeam;
}

// FieldRecord::flags
enum FieldFlag : std::uint16_t {
    FieldGlobal = 0x100,     // "Field Is GLOBAL": offered to every division of the league
    FieldHomeOfTeam = 0x200, // created as a team's home field
};

struct FieldRecord {
    std::uint32_t id;
    std::uint32_t divisionId; // owning division
    char name[kNameSize];
    std::uint8_t reserved;
    std::uint16_t flags; // FieldFlag
};
static_assert(sizeof(FieldRecord) == 36);
static_assert(offsetof(FieldRecord, divisionId) == 4);
static_assert(offsetof(FieldRecord, name) == 8);
static_assert(offsetof(FieldRecord, reserved) == 33);
static_assert(offsetof(FieldRecord, flags) == 34);

// OfficialRecord::flags
enum OfficialFlag : std::uint16_t {
    OfficialReferee = 1u << 0,
    OfficialLinesman1 = 1u << 1,
    OfficialLinesman2 = 1u << 2,
    OfficialGlobal = 0x100, // "Official Is GLOBAL"
};

struct OfficialRecord {
    std::uint32_t id;
    std::uint32_t divisionId; // owning division
    char name[kNameSize];
    std::uint8_t reserved;
    std::uint16_t flags; // OfficialFlag
};
static_assert(sizeof(OfficialRecord) == 36);
static_assert(offsetof(OfficialRecord, divisionId) == 4);
static_assert(offsetof(OfficialRecord, name) == 8);
static_assert(offsetof(OfficialRecord, reserved) == 33);
static_assert(offsetof(OfficialRecord, flags) == 34);

// Where the record of a team of the current league is (stack -14, ascending team id).
struct TeamIndexEntry {
    std::uint32_t teamId;
    std::int32_t teamsStack;
    std::uint32_t index;
    std::uint16_t zero;
};
static_assert(sizeof(TeamIndexEntry) == 14);
static_assert(offsetof(TeamIndexEntry, teamsStack) == 4);
static_assert(offsetof(TeamIndexEntry, index) == 8);
static_assert(offsetof(TeamIndexEntry, zero) == 12);

// A replacement team name (stack -11). Both names are stored blank-padded to 24 characters and
// handed out without the trailing blanks.
struct TeamAliasRecord {
    std::uint8_t reserved[8];
    char replaceName[kNameSize]; // "Replace Team Name"
    char withName[kNameSize];    // "With Team Name"
};
static_assert(sizeof(TeamAliasRecord) == 58);
static_assert(offsetof(TeamAliasRecord, replaceName) == 8);
static_assert(offsetof(TeamAliasRecord, withName) == 33);

constexpr int kPermCount = 4;
constexpr int kCouponLines = 70;

// One perm (stack -13 holds perms 1..4; a perm file holds the same bytes).
struct PermRecord {
    std::uint16_t bestColumns;        // columns to accumulate, minus 1
    std::uint16_t rows[kCouponLines]; // per coupon line: bit n = selection in column A+n
    std::uint16_t best[8];            // per column A..H: selections that count
    std::uint16_t of[8];              // per column A..H: lines marked
};
static_assert(sizeof(PermRecord) == 174);
static_assert(offsetof(PermRecord, rows) == 2);
static_assert(offsetof(PermRecord, best) == 142);
static_assert(offsetof(PermRecord, of) == 158);

// CopySettingsRecord::flags
enum CopyFlag : std::uint16_t {
    CopyToClipboard = 1u << 0,
    CopyToFile = 1u << 1,
};

// How one report is copied to the clipboard or a file.
struct CopySettingsRecord {
    std::uint16_t reportId; // owning dialog: 1 main, 6 fixtures, 11 predictions, 16 team review
    std::uint16_t firstPage;
    std::uint16_t lastPage;
    std::uint16_t flags; // CopyFlag
    char fileName[255];
    char extension[4];
};
static_assert(sizeof(CopySettingsRecord) == 267);
static_assert(offsetof(CopySettingsRecord, firstPage) == 2);
static_assert(offsetof(CopySettingsRecord, lastPage) == 4);
static_assert(offsetof(CopySettingsRecord, flags) == 6);
static_assert(offsetof(CopySettingsRecord, fileName) == 8);
static_assert(offsetof(CopySettingsRecord, extension) == 263);

#pragma pack(pop)

} // namespace goalvane
