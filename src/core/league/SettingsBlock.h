#pragma once

// The database-wide settings (stack -16), the colour table (stack -10) and what they contain.
// Byte-exact like every record: they are part of the data file.

#include <array>
#include <cstddef>
#include <cstdint>

#include "league/Records.h"

namespace goalvane {

constexpr std::uint32_t kDataFileVersion = 810;
constexpr std::uint16_t kLoadMarker = 6; // MainTableConfig::loadMarker after every load
constexpr std::int16_t kDefaultPoolsMatchCount = 58;

// The options word (SettingsBlock::options); bit n is check box 401 + n of the options dialog.
enum Option : std::uint32_t {
    ShowFormScores = 1u << 0,        // "Show scores for recent form?"
    AutoScrollLists = 1u << 1,       // "Auto-scroll listboxes at top/bottom?"
    AutoMoveCursor = 1u << 2,        // "Auto-move cursor on listbox scroll?"
    AskConfirmation = 1u << 3,       // "Always ask for confirmation?"
    SelectedTeamRemoved = 1u << 4,   // "Selected Team Removed (Fixtures)?"
    WeeklyPositions = 1u << 5,       // "Recalculate team positions every week?"
    ShowPredictionValue = 1u << 6,   // "Show prediction calculated value?"
    ShootOut = 1u << 7,              // "Shoot-Out Competition?"
    DisplayZeroes = 1u << 8,         // "Display/Print Zeroes?"
    MultiRound = 1u << 9,            // "Enable multi-round support?"
    CombineRounds = 1u << 10,        // "Combine all rounds in one league table?"
    ListHighlightToggle = 1u << 11,  // "Enable Listbox Highlight Toggle?"
    ShowAllMatches = 1u << 12,       // "Show ALL Matches In Fixtures Dialog?"
    StickyFieldTimes = 1u << 13,     // "Make Field Starting Times Sticky?"
    AutoOptimiseSchedule = 1u << 14, // "Enable Auto-optimise of Schedule?"
    UnixMode = 1u << 15,             // "Enable Unix® Mode For Export?"
    EnablePrediction = 1u << 16,     // "Enable  PREDICTION Capability?"
    EnableScheduling = 1u << 17,     // "Enable SCHEDULING Capability?"
    VenuesItalic = 1u << 18,         // "Venues Shown In Italics?"
    OfficialsItalic = 1u << 19,      // "Officials Shown in Italics?"
};
constexpr int kOptionCount = 20;

// Selectors of the 16-bit settings (get/set setting16).
enum Setting16 : int {
    SettingPredictionAlgorithm = 0, // current prediction algorithm 0..3
    SettingCouponStatsFlags = 1,    // pools coupon statistics flags
    SettingGraphCurves = 2,         // graph curve selection bits
    SettingTeamReview = 3,          // team review selection bits
    SettingCurrentPerm = 4,         // current perm 0..3
    SettingRecalcWeekday = 5,       // 0 = Monday .. 6 = Sunday
    SettingPoolsMatchCount = 6,     // 30..70
};

// Selectors of the 32-bit settings (get/set setting32).
enum Setting32 : int {
    SettingDrawLower = 0,
    SettingDrawUpper = 1,
    SettingGraphRange = 2,
    SettingOptions = 3,
};

// Colour ids: slot id - 1000 of the colour table.
enum ColourId : int {
    ColourHomeWin = 1000,
    ColourDraw00 = 1001,
    ColourDraw11 = 1002,
    ColourDrawXX = 1003,
    ColourAwayWin = 1004,
    ColourCalendarBack = 1005,
    ColourPoolsPlayed = 1006,     // "Pools/Ok"
    ColourPoolsUnplayed = 1007,   // "Pools/?"
    ColourNoPoolsPlayed = 1008,   // "!Pools/Ok"
    ColourNoPoolsUnplayed = 1009, // "!Pools/?"
    ColourListBack = 1010,
    ColourListNormal = 1011,
    ColourListDisable = 1012,
    ColourPromote = 1013,
    ColourDemote = 1014,
};
constexpr int kFirstColourId = 1000;
constexpr int kColourCount = 15;

// COLORREF values (0x00BBGGRR) of colour ids 1000..1014 in a new database; the promotion and
// demotion rows light green and pink, so a new table shows its places.
constexpr std::array<std::uint32_t, kColourCount> kDefaultColours = {
    0xFF0000, 0x0000FF, 0x2020FF, 0x4040FF, 0x00FF00, 0xC0C0C0, 0x0000FF, 0xFF0000,
    0x00FF00, 0xFF2020, 0xC0C0C0, 0x000000, 0x808080, 0xC0FFC0, 0xC0C0FF,
};

// The team review selection of a new database: played fixtures (status 1), home and away.
constexpr std::int16_t kDefaultTeamReview = (1 << 1) | (1 << 8) | (1 << 9);

// Result indicator characters of a new database: home win, 0-0, 1-1, X-X, away win.
constexpr char kDefaultResultIndicators[5] = {'H', '0', '1', 'X', 'A'};

// The division table's pages, each of twelve columns.
constexpr int kTablePages = 8;
constexpr int kTableColumns = 12;

constexpr int kPredictionAlgorithms = 4;
constexpr int kPredictionFactors = 8;

#pragma pack(push, 1)

// The division table layout and the values that travel with it; also a configuration file.
struct MainTableConfig {
    std::uint8_t reserved[2];
    std::int16_t currentPage; // 0..7
    char legend1[kTablePages][21]; // per page
    char legend2[kTablePages][21];
    char titles[kTablePages][kTableColumns][5];          // page, column
    std::uint8_t sides[kTablePages][kTableColumns];      // bit 0 home, bit 1 away
    std::int16_t statistics[kTablePages][kTableColumns]; // statistic identifiers 0..43
    char statusNames[8][13];        // "Match Status Descriptions", fixture statuses 0..7
    std::int16_t couponSize;        // the pools match count (setting 6)
    std::uint16_t matchReviewPages; // low byte home page, high byte away page
    std::uint32_t version;          // data file version
    char resultIndicators[5][2];    // one character and a NUL each
    std::uint16_t loadMarker;       // kLoadMarker after every load
};
static_assert(sizeof(MainTableConfig) == 1232);
static_assert(offsetof(MainTableConfig, currentPage) == 2);
static_assert(offsetof(MainTableConfig, legend1) == 4);
static_assert(offsetof(MainTableConfig, legend2) == 172);
static_assert(offsetof(MainTableConfig, titles) == 340);
static_assert(offsetof(MainTableConfig, sides) == 820);
static_assert(offsetof(MainTableConfig, statistics) == 916);
static_assert(offsetof(MainTableConfig, statusNames) == 1108);
static_assert(offsetof(MainTableConfig, couponSize) == 1212);
static_assert(offsetof(MainTableConfig, matchReviewPages) == 1214);
static_assert(offsetof(MainTableConfig, version) == 1216);
static_assert(offsetof(MainTableConfig, resultIndicators) == 1220);
static_assert(offsetof(MainTableConfig, loadMarker) == 1230);

// One weighted factor of a prediction algorithm.
struct PredictionFactor {
    std::int16_t barX; // bar placement: in memory only, zero in the file
    std::int16_t barY;
    std::int16_t barId;
    std::uint16_t season; // 0 this season, non-zero last season
    std::uint16_t kind;   // 0..8, 0 = none
    std::int16_t mul;
    std::int16_t off;
};
static_assert(sizeof(PredictionFactor) == 14);
static_assert(offsetof(PredictionFactor, barY) == 2);
static_assert(offsetof(PredictionFactor, barId) == 4);
static_assert(offsetof(PredictionFactor, season) == 6);
static_assert(offsetof(PredictionFactor, kind) == 8);
static_assert(offsetof(PredictionFactor, mul) == 10);
static_assert(offsetof(PredictionFactor, off) == 12);

struct SettingsBlock {
    std::uint32_t idCounter; // last record id handed out
    std::uint32_t currentLeague;
    std::uint32_t currentDivision;
    std::uint32_t currentTeam;
    std::int32_t currentMatchDay; // PackedDate
    std::uint8_t reserved20[4];
    std::int32_t leaguesStack;
    std::int32_t divisionsStack; // of the current league
    std::int32_t teamsStack;     // of the current division
    std::int32_t matchDaysStack; // of the current league
    std::int32_t fixturesStack;  // of the current match day
    std::int32_t copySettingsStack;
    std::int32_t drawLower; // draw window
    std::int32_t drawUpper;
    std::int16_t predictionAlgorithm;      // setting 0
    std::int16_t currentPerm;              // setting 4
    std::int16_t teamReview;               // setting 3
    std::int16_t couponStatsFlags;         // setting 1
    std::int16_t graphCurves;              // setting 2
    std::int16_t recalcWeekday;            // setting 5
    std::uint16_t roundStart[kRoundCount]; // low byte hour, high byte minute
    std::uint8_t reserved84[16];
    std::uint32_t options; // Option bits
    std::uint8_t reserved104[4];
    std::int32_t graphRange; // 10..100000
    std::uint8_t reserved112[2];
    std::uint16_t currentRound; // 0..7
    std::uint8_t reserved116[8];
    MainTableConfig table;
    PredictionFactor factors[kPredictionAlgorithms][kPredictionFactors];
    std::uint8_t reserved1804[221];
};
static_assert(sizeof(SettingsBlock) == 2025);
static_assert(offsetof(SettingsBlock, currentLeague) == 4);
static_assert(offsetof(SettingsBlock, currentDivision) == 8);
static_assert(offsetof(SettingsBlock, currentTeam) == 12);
static_assert(offsetof(SettingsBlock, currentMatchDay) == 16);
static_assert(offsetof(SettingsBlock, reserved20) == 20);
static_assert(offsetof(SettingsBlock, leaguesStack) == 24);
static_assert(offsetof(SettingsBlock, divisionsStack) == 28);
static_assert(offsetof(SettingsBlock, teamsStack) == 32);
static_assert(offsetof(SettingsBlock, matchDaysStack) == 36);
static_assert(offsetof(SettingsBlock, fixturesStack) == 40);
static_assert(offsetof(SettingsBlock, copySettingsStack) == 44);
static_assert(offsetof(SettingsBlock, drawLower) == 48);
static_assert(offsetof(SettingsBlock, drawUpper) == 52);
static_assert(offsetof(SettingsBlock, predictionAlgorithm) == 56);
static_assert(offsetof(SettingsBlock, currentPerm) == 58);
static_assert(offsetof(SettingsBlock, teamReview) == 60);
static_assert(offsetof(SettingsBlock, couponStatsFlags) == 62);
static_assert(offsetof(SettingsBlock, graphCurves) == 64);
static_assert(offsetof(SettingsBlock, recalcWeekday) == 66);
static_assert(offsetof(SettingsBlock, roundStart) == 68);
static_assert(offsetof(SettingsBlock, reserved84) == 84);
static_assert(offsetof(SettingsBlock, options) == 100);
static_assert(offsetof(SettingsBlock, reserved104) == 104);
static_assert(offsetof(SettingsBlock, graphRange) == 108);
static_assert(offsetof(SettingsBlock, reserved112) == 112);
static_assert(offsetof(SettingsBlock, currentRound) == 114);
static_assert(offsetof(SettingsBlock, reserved116) == 116);
static_assert(offsetof(SettingsBlock, table) == 124);
static_assert(offsetof(SettingsBlock, table.statusNames) == 1232);
static_assert(offsetof(SettingsBlock, table.couponSize) == 1336);
static_assert(offsetof(SettingsBlock, table.matchReviewPages) == 1338);
static_assert(offsetof(SettingsBlock, table.version) == 1340);
static_assert(offsetof(SettingsBlock, table.resultIndicators) == 1344);
static_assert(offsetof(SettingsBlock, table.loadMarker) == 1354);
static_assert(offsetof(SettingsBlock, factors) == 1356);
static_assert(offsetof(SettingsBlock, factors[1][0]) == 1356 + 112);
static_assert(offsetof(SettingsBlock, factors[0][1]) == 1356 + 14);
static_assert(offsetof(SettingsBlock, reserved1804) == 1804);

// Colour slot k holds colour id 1000 + k; slots 15..19 are reserved.
struct ColourTable {
    std::uint32_t slots[20];
};
static_assert(sizeof(ColourTable) == 80);

#pragma pack(pop)

} // namespace goalvane
