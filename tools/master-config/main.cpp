// Writes MASTER.CFG, the table layout a new database starts with:
//   master-config-generator resources/MASTER.CFG
// Eight pages of twelve columns (overall, home, away, home and away side by side, home and away
// form, positions, pools), the eight match status names and the result indicators.

#include "league/SettingsBlock.h"

#include <cstdio>
#include <cstring>

namespace {

using goalvane::MainTableConfig;

// Bit flags for the matches a column counts: HA is H | A, 1 | 2 = 3.
constexpr std::uint8_t H = 1, A = 2, HA = 3;

// Statistic identifiers: G0, P0 and C0 are the first of ten form, position and change columns.
// clang-format off
enum : std::int16_t {
    // The ranges of ten adjoin: G0 + 9 is 23, just before P0 at 24, and P0 + 9 is 33, just before
    // C0. An offset above 9 would name a statistic of the next range.
    Ply = 1, Pts = 2, Pls = 3, Won = 4, Drw = 5, D00 = 6, D11 = 7, DXX = 8, Lst = 9, SO = 10, For = 11,
    Agt = 12, GD = 13, G0 = 14, P0 = 24, C0 = 34,
};
// clang-format on

struct Column {
    std::int16_t statistic;
    std::uint8_t sides;
    const char* title; // four characters at most
};

// Every page has to fill all twelve columns: one left out would have a null title, which put()
// would then read.
struct Page {
    const char* legend1;
    const char* legend2;
    Column columns[12];
};

// clang-format off
const Page kPages[8] = {
    {"League Table", "Home And Away",
     {{Ply, HA, "Ply"}, {Won, HA, "Won"}, {Drw, HA, "Drw"}, {Lst, HA, "Lst"}, {For, HA, "For"}, {Agt, HA, "Agt"},
      {GD, HA, "GD"}, {Pts, HA, "Pts"}, {Pts, H, "HPts"}, {Pts, A, "APts"}, {P0 + 1, HA, "P-1"}, {C0, HA, "C-0"}}},
    {"Home Matches", "Home Record Only",
     {{Ply, H, "Ply"}, {Won, H, "Won"}, {Drw, H, "Drw"}, {Lst, H, "Lst"}, {For, H, "For"}, {Agt, H, "Agt"},
      {GD, H, "GD"}, {Pts, H, "Pts"}, {G0, H, "G-0"}, {G0 + 1, H, "G-1"}, {G0 + 2, H, "G-2"}, {Pls, H, "Pls"}}},
    {"Away Matches", "Away Record Only",
     {{Ply, A, "Ply"}, {Won, A, "Won"}, {Drw, A, "Drw"}, {Lst, A, "Lst"}, {For, A, "For"}, {Agt, A, "Agt"},
      {GD, A, "GD"}, {Pts, A, "Pts"}, {G0, A, "G-0"}, {G0 + 1, A, "G-1"}, {G0 + 2, A, "G-2"}, {Pls, A, "Pls"}}},
    {"At Home", "Away From Home",
     {{Ply, H, "Ply"}, {Won, H, "Won"}, {Drw, H, "Drw"}, {Lst, H, "Lst"}, {GD, H, "GD"}, {Pts, H, "Pts"},
      {Ply, A, "Ply"}, {Won, A, "Won"}, {Drw, A, "Drw"}, {Lst, A, "Lst"}, {GD, A, "GD"}, {Pts, A, "Pts"}}},
    {"Recent Form At Home", "Latest Game First",
     {{G0, H, "G-0"}, {G0 + 1, H, "G-1"}, {G0 + 2, H, "G-2"}, {G0 + 3, H, "G-3"}, {G0 + 4, H, "G-4"},
      {G0 + 5, H, "G-5"}, {G0 + 6, H, "G-6"}, {G0 + 7, H, "G-7"}, {G0 + 8, H, "G-8"}, {G0 + 9, H, "G-9"},
      {Ply, H, "Ply"}, {Pts, H, "Pts"}}},
    {"Recent Form Away", "Latest Game First",
     {{G0, A, "G-0"}, {G0 + 1, A, "G-1"}, {G0 + 2, A, "G-2"}, {G0 + 3, A, "G-3"}, {G0 + 4, A, "G-4"},
      {G0 + 5, A, "G-5"}, {G0 + 6, A, "G-6"}, {G0 + 7, A, "G-7"}, {G0 + 8, A, "G-8"}, {G0 + 9, A, "G-9"},
      {Ply, A, "Ply"}, {Pts, A, "Pts"}}},
    {"Table Positions", "Latest Week First",
     {{P0, HA, "P-0"}, {P0 + 1, HA, "P-1"}, {P0 + 2, HA, "P-2"}, {P0 + 3, HA, "P-3"}, {P0 + 4, HA, "P-4"},
      {P0 + 5, HA, "P-5"}, {P0 + 6, HA, "P-6"}, {P0 + 7, HA, "P-7"}, {C0, HA, "C-0"}, {C0 + 1, HA, "C-1"},
      {C0 + 2, HA, "C-2"}, {Pts, HA, "Pts"}}},
    {"Pools Results", "Pools Points",
     {{Ply, HA, "Ply"}, {Won, HA, "Won"}, {Drw, HA, "Drw"}, {D00, HA, "0-0"}, {D11, HA, "1-1"},
      {DXX, HA, "X-X"}, {Lst, HA, "Lst"}, {SO, HA, "s/o"}, {Pls, H, "HPls"}, {Pls, A, "APls"},
      {Pls, HA, "Pls"}, {Pts, HA, "Pts"}}},
};

// The position is the status number, since entry s is copied to statusNames[s]; reordering the
// names changes what stored numbers mean.
const char* const kStatusNames[8] = {"Not Played", "Played", "Postponed", "Abandoned",
                                     "Cancelled", "Void", "Awarded", "Suspended"};
// clang-format on

template <std::size_t N> void put(char (&field)[N], const char* text) {
    // Copies at most N - 1 characters and leaves the last byte alone, so the field must be zeroed
    // beforehand to end in a terminator. In a field of five bytes "HPts" fills four and the fifth
    // stays zero; longer text is cut.
    std::strncpy(field, text, N - 1);
}

MainTableConfig masterConfig() {
    MainTableConfig config;
    // Clears the terminators put() relies on, the fields not set below and any padding, as main()
    // writes the struct byte for byte.
    std::memset(&config, 0, sizeof config);
    for (int p = 0; p < 8; ++p) {
        put(config.legend1[p], kPages[p].legend1);
        put(config.legend2[p], kPages[p].legend2);
        for (int c = 0; c < 12; ++c) {
            // One column is spread over three parallel arrays under the same indices: the ninth of
            // the first page gives titles[0][8] "HPts", sides[0][8] 1 and statistics[0][8] 2.
            const Column& column = kPages[p].columns[c];
            put(config.titles[p][c], column.title);
            config.sides[p][c] = column.sides;
            config.statistics[p][c] = column.statistic;
        }
    }
    for (int s = 0; s < 8; ++s) put(config.statusNames[s], kStatusNames[s]);
    config.couponSize = goalvane::kDefaultPoolsMatchCount;
    // Two page indices counted from 0 are packed into one number, the home team's in the low byte:
    // 1 + 512 = 513.
    config.matchReviewPages = 1 | (2 << 8); // the home team's home page, the away team's away page
    config.version = goalvane::kDataFileVersion;
    // Only the first character of each indicator is set; what follows it stays zero.
    for (int k = 0; k < 5; ++k) config.resultIndicators[k][0] = goalvane::kDefaultResultIndicators[k];
    config.loadMarker = goalvane::kLoadMarker;
    return config;
}

} // namespace

// Exits with 2 on a wrong argument count, 1 when the file cannot be written and 0 on success, so a
// build step can tell them apart.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s MASTER.CFG\n", argv[0]);
        return 2;
    }
    const MainTableConfig config = masterConfig();
    // Binary mode keeps the bytes unchanged on platforms that translate line ends; an existing
    // file is replaced.
    std::FILE* out = std::fopen(argv[1], "wb");
    // The order matters: each step runs only if the one before it succeeded. Closing is checked
    // too, because buffered bytes may reach the disk only then, and a full disk would show up
    // there.
    if (!out || std::fwrite(&config, sizeof config, 1, out) != 1 || std::fclose(out) != 0) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
