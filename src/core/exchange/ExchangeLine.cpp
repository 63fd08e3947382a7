#include "exchange/ExchangeLine.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <vector>

#include "store/DateClass.h"

namespace goalvane {
namespace {

// to_chars writes no terminating zero, hence the append by range; 24 characters hold any 64-bit
// number, which needs at most 20 with its sign.
void appendNumber(std::string& out, std::int64_t value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// Empty fields are kept, since fields count by position: "a::b" gives "a", "" and "b". There is
// always at least one field, and the views last only as long as the text behind them.
std::vector<std::string_view> splitFields(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t at = text.find(separator);
        fields.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return fields;
        text.remove_prefix(at + 1);
    }
}

// substr throws when the position is past the end, so a short text gives an empty view here, which
// then reads as 0.
std::string_view numberAt(std::string_view text, std::size_t position) {
    return position < text.size() ? text.substr(position) : std::string_view();
}

bool isSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The number at the start of text as atoi reads it (leading white space, a sign, digits). Digits
// beyond what 32 bits hold stop the reading, so value stays far inside 64 bits.
struct LeadingDigits {
    bool present = false; // at least one digit
    std::int64_t value = 0;
    std::size_t end = 0; // where the number ends in text
};

LeadingDigits readLeadingDigits(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    LeadingDigits digits;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        digits.present = true;
        if (digits.value <= INT32_MAX) digits.value = digits.value * 10 + (text[i] - '0');
    }
    if (negative) digits.value = -digits.value;
    digits.end = i;
    return digits;
}

// A number field of a line, which must hold a number and nothing else (spaces aside, and the
// characters of suffix after it: a score's shoot-out "+"; an empty field is 0) and fit the record
// field it goes into. Anything else is the line's rejection, since no value would be right: "2x"
// is not 2.
bool fitsField(std::string_view text, std::int64_t low, std::int64_t high, const char* what, int& out,
               std::string& rejection, std::string_view suffix = {}) {
    const LeadingDigits digits = readLeadingDigits(text);
    const std::string_view rest = text.substr(digits.present ? digits.end : 0);
    const bool onlySpaces = std::all_of(rest.begin(), rest.end(), [&](char c) {
        return isSpace(c) || (digits.present && suffix.find(c) != std::string_view::npos);
    });
    if (!onlySpaces) {
        rejection = std::string(what) + " is not a number";
        return false;
    }
    const std::int64_t value = digits.value;
    if (value < low || value > high) {
        rejection = std::string(what) + " must be " + std::to_string(low) + " to " + std::to_string(high);
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

} // namespace

// Clamps instead of failing: 3000000000 gives 2147483647, so a caller's own range check still
// refuses it.
std::int32_t leadingNumber(std::string_view text) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(readLeadingDigits(text).value, INT32_MIN, INT32_MAX));
}

std::string formatExchangeLine(const ExchangeLine& line, char separator) {
    // Room for four 32-bit numbers of up to 11 characters, three dots and the terminating zero: 44
    // + 3 + 1 = 48.
    char date[48];
    // The zero padding keeps this field 13 characters long for years up to 9999, as in
    // 1997.08.16.00; isExchangeLine looks for the first separator right behind it.
    std::snprintf(date, sizeof date, "%04d.%02d.%02d.%02d", DateClass::year(line.date),
                  DateClass::month(line.date), DateClass::day(line.date), line.round);
    std::string out(date);
    out += separator;
    out += line.homeTeam;
    out += separator;
    appendNumber(out, line.homeGoals);
    if (line.homeShootOut) out += '+';
    out += separator;
    appendNumber(out, line.awayGoals);
    if (line.awayShootOut) out += '+';
    out += separator;
    out += line.awayTeam;
    out += separator;
    appendNumber(out, line.status);
    // The parser takes these four names from fields 7 to 10, in this order.
    for (const std::string* name : {&line.venue, &line.referee, &line.linesman1, &line.linesman2}) {
        out += separator;
        out += *name;
    }
    out += separator;
    appendNumber(out, line.couponNumber);
    if (line.withCalc) {
        for (const std::int32_t value : line.calc) {
            out += separator;
            appendNumber(out, value);
        }
    }
    return out;
}

bool isExchangeLine(std::string_view line, char separator) {
    // The length is tested first, so the separator column is there to be read.
    return line.size() >= kMinimumLineLength && line[kSeparatorColumn] == separator;
}

std::optional<char> separatorSetBy(std::string_view line) {
    constexpr std::string_view kKey = "SEPARATOR";
    const std::size_t at = line.find(kKey);
    if (at == std::string_view::npos) return std::nullopt;
    // In "SEPARATOR=59" the key is 9 long, so reading starts at offset 10, with "59". The
    // character between is skipped whatever it is.
    return static_cast<char>(leadingNumber(numberAt(line, at + kKey.size() + 1)));
}

ParsedExchangeLine parseExchangeLine(std::string_view raw, char separator, bool shootOut) {
    std::string text;
    text.reserve(raw.size());
    for (const char c : raw)
        if (c != '\r' && c != '\n' && c != '"') text += c;

    ParsedExchangeLine result;
    ExchangeLine line;
    const std::int32_t year = leadingNumber(numberAt(text, 0));
    const std::int32_t month = leadingNumber(numberAt(text, 5));
    const std::int32_t day = leadingNumber(numberAt(text, 8));
    line.round = leadingNumber(numberAt(text, 11));
    if (line.round < 0 || line.round > 7) {
        result.rejection = "the round must be 0 to 7";
        return result;
    }
    // Checked before packing, so that no number overflows the packed form. Field 1 has room for
    // four digits of year.
    if (year > kLastExchangeYear) {
        result.rejection = "the year must be 9999 or earlier";
        return result;
    }
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > 31 ||
        !DateClass::isValid(packDate(year, month, day))) {
        result.rejection = "the date is not a real date";
        return result;
    }
    line.date = packDate(year, month, day);

    const std::vector<std::string_view> fields = splitFields(text, separator);
    const auto fieldAt = [&](std::size_t n) {
        return n <= fields.size() ? fields[n - 1] : std::string_view();
    };
    line.homeTeam = fieldAt(2);
    line.status = leadingNumber(fieldAt(6));
    if (line.status < 0 || line.status > 7) {
        result.rejection = "the status must be 0 to 7";
        return result;
    }
    // A played fixture's result must be there: a score field without a number (a "+" alone
    // included) would store a 0 that nobody typed. A fixture not yet played has no result.
    if (line.status != 0) {
        for (const auto& [n, what] : {std::pair{3, "home"}, std::pair{4, "away"}}) {
            if (!readLeadingDigits(fieldAt(n)).present) {
                result.rejection = std::string("the ") + what + " score of a played fixture is not a number";
                return result;
            }
        }
    }
    if (!fitsField(fieldAt(3), 0, INT16_MAX, "the home score", line.homeGoals, result.rejection, "+") ||
        !fitsField(fieldAt(4), 0, INT16_MAX, "the away score", line.awayGoals, result.rejection, "+"))
        return result;
    if (shootOut && fieldAt(3).find('+') != std::string_view::npos) line.homeShootOut = true;
    if (shootOut && fieldAt(4).find('+') != std::string_view::npos) {
        line.awayShootOut = true;
        line.homeShootOut = false;
    }
    line.awayTeam = fieldAt(5);
    line.venue = fieldAt(7);
    line.referee = fieldAt(8);
    line.linesman1 = fieldAt(9);
    line.linesman2 = fieldAt(10);
    if (!fitsField(fieldAt(11), 0, UINT16_MAX, "the coupon number", line.couponNumber, result.rejection))
        return result;
    for (std::size_t i = 0; i < 4; ++i) {
        int value = 0;
        if (!fitsField(fieldAt(12 + i), INT32_MIN, INT32_MAX, "a CALC value", value, result.rejection))
            return result;
        line.calc[i] = value;
    }
    result.line = std::move(line);
    return result;
}

} // namespace goalvane
