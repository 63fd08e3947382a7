#pragma once

// What a table column can show (statistic identifiers), which side of a team's statistics it
// reads, and the kinds of result a played fixture can have.

#include <cstdint>

namespace goalvane {

// Statistic identifiers 0..43. Identifier s is string-table text 101 + s: a three-character
// column label followed by the long name.
namespace Statistic {
constexpr int Blank = 0;
constexpr int Played = 1;
constexpr int TeamPoints = 2;  // shown in whole points
constexpr int PoolsPoints = 3; // shown in whole points
constexpr int Won = 4;
constexpr int Drawn = 5; // 0-0 + 1-1 + X-X
constexpr int Drawn00 = 6;
constexpr int Drawn11 = 7;
constexpr int DrawnXX = 8;
constexpr int Lost = 9;
constexpr int ShootOut = 10;
constexpr int GoalsFor = 11;
constexpr int GoalsAgainst = 12;
constexpr int GoalDifference = 13;
constexpr int Form0 = 14;     // G-0 .. G-9: form entry s - Form0
constexpr int Position0 = 24; // P-0 .. P-9: position history entry s - Position0
constexpr int Change0 = 34;   // C-0 .. C-9: position k + 1 minus position k, k = s - Change0
constexpr int Last = 43;
constexpr int HistoryLength = 10; // form, position and change columns each
constexpr int FirstTextId = 101;
} // namespace Statistic

// Side flags of a table column (MainTableConfig::sides).
enum ColumnSide : std::uint8_t {
    SideHome = 1u << 0, // "H"
    SideAway = 1u << 1, // "A"
    SideBoth = SideHome | SideAway,
};

// How a played fixture ended; the values double as the colour ids of the first five kinds.
enum ResultKind : int {
    HomeWin = 1000,
    Draw00 = 1001,
    Draw11 = 1002,
    DrawXX = 1003, // both teams two goals or more
    AwayWin = 1004,
    HomeWonShootOut = 1100,
    AwayWonShootOut = 1101,
};

} // namespace goalvane
