#pragma once

// The exchange line: one fixture per line, eleven (or fifteen) fields joined by a one-character
// separator, teams, venue and officials by name. Nothing is quoted or escaped.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "store/PackedDate.h"

namespace goalvane {

// Character 13 of an exchange line is the first separator: the date field is always 13 long.
constexpr std::size_t kSeparatorColumn = 13;
// The shortest line the reader takes, its line end included.
constexpr std::size_t kMinimumLineLength = 30;
// Longest piece of a line the reader looks at.
constexpr std::size_t kMaximumLineLength = 254;
// Field 1 holds a four-digit year.
constexpr int kLastExchangeYear = 9999;

// A fixture as an exchange line carries it.
struct ExchangeLine {
    PackedDate date = 0;
    int round = 0;
    std::string homeTeam;
    std::string awayTeam;
    int homeGoals = 0;
    int awayGoals = 0;
    bool homeShootOut = false; // "+" after the home score
    bool awayShootOut = false;
    int status = 0;
    std::string venue; // "" = none
    std::string referee;
    std::string linesman1;
    std::string linesman2;
    int couponNumber = 0;
    bool withCalc = false; // writing: append the four CALC fields
    std::int32_t calc[4] = {};
};

// The fields joined by separator, without a line end:
// 1997.08.16.00:Town A:2:1:Town B:1:Field 1::::3
std::string formatExchangeLine(const ExchangeLine& line, char separator);

// Whether the reader parses a line as read (its "\n" included): at least 30 characters with the
// separator at character 13. Every other line is passed over.
bool isExchangeLine(std::string_view line, char separator);

// The separator a line sets: a line holding "SEPARATOR" selects the character whose code is the
// decimal number one character after it ("SEPARATOR=59" selects ';').
std::optional<char> separatorSetBy(std::string_view line);

// A parsed line, or why it was rejected.
struct ParsedExchangeLine {
    std::optional<ExchangeLine> line;
    std::string rejection;
};

// Reads the fields of an exchange line. Carriage returns, line feeds and double quotes are dropped
// first. Rejected: a round outside 0..7, an impossible date or a year after 9999, a status outside
// 0..7, and a number too big or too small for the field it is stored in (scores 0..32767, coupon
// numbers 0..65535, CALC values within 32 bits); with a status other than 0, a score field that
// holds no number (an empty score of a fixture not played reads 0). shootOut
// ("Shoot-Out Competition?") makes a "+" in a score field mark that side's shoot-out win.
ParsedExchangeLine parseExchangeLine(std::string_view line, char separator, bool shootOut);

// The decimal number at the start of text as the C library's atoi reads it (leading white space,
// a sign, digits), kept within 32 bits; 0 when there is none.
std::int32_t leadingNumber(std::string_view text);

} // namespace goalvane
