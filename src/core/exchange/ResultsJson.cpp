// The openfootball JSON season files: {"name": ..., "matches": [...]} or, in older files,
// {"name": ..., "rounds": [{"name": ..., "matches": [...]}, ...]}, or a bare array of matches. A
// match has "date" (YYYY-MM-DD), "team1" and "team2" (names, or objects with a "name"), and
// "score" with "ft" as [home, away] once played (the score after 90 minutes: "et" and "p" are
// passed over); older files give "score1" and "score2". A "status" of "postponed", "cancelled" or
// "abandoned" is kept. Everything else is passed over.
//
// The file is read in one pass over its bytes: only the members of a match that the import uses
// are built as JSON values, every other value is checked and passed over, so time and memory grow
// with the file's size and its matches, never more. A match's text for the error file is the
// file's own.

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "base/Cp1252.h"
#include "exchange/ResultsFile.h"
#include "store/DateClass.h"

namespace goalvane {
namespace {

using Json = nlohmann::json;

// A season file nests four or five levels; far deeper nesting is no results file, and would make
// the reading recurse deeply.
constexpr std::size_t kDeepestNesting = 32;

bool readDate(const Json& value, PackedDate& date) {
    if (!value.is_string()) return false;
    const std::string& text = value.get_ref<const std::string&>();
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    for (const std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (text[i] < '0' || text[i] > '9') return false;
    const int year = std::stoi(text.substr(0, 4));
    const int month = std::stoi(text.substr(5, 2));
    const int day = std::stoi(text.substr(8, 2));
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > 31) return false;
    date = packDate(year, month, day);
    return DateClass::isValid(date);
}

std::string teamName(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_object() && value.contains("name") && value["name"].is_string())
        return value["name"].get<std::string>();
    return {};
}

bool goalsOf(const Json& value, int& goals) {
    if (!value.is_number_integer()) return false;
    const std::int64_t n = value.is_number_unsigned() ? std::int64_t(std::min<std::uint64_t>(value.get<std::uint64_t>(), 32768))
                                                      : value.get<std::int64_t>();
    if (n < 0 || n > 32767) return false;
    goals = static_cast<int>(n);
    return true;
}

// What a "status" tells beside the score, case aside.
ResultsStatus statusOf(const Json& value) {
    if (!value.is_string()) return ResultsStatus::Listed;
    std::string text = value.get<std::string>();
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (text.starts_with("postpone")) return ResultsStatus::Postponed;
    if (text.starts_with("cancel")) return ResultsStatus::Cancelled;
    if (text.starts_with("abandon")) return ResultsStatus::Abandoned;
    return ResultsStatus::Listed;
}

ResultsMatch matchOf(const Json& entry, std::int64_t place, std::string_view text) {
    ResultsMatch match;
    match.lineNumber = place;
    match.text = text;
    if (!entry.is_object()) {
        match.rejection = "the match is not a JSON object";
        return match;
    }
    match.homeTeam = entry.contains("team1") ? teamName(entry["team1"]) : std::string();
    match.awayTeam = entry.contains("team2") ? teamName(entry["team2"]) : std::string();
    if (!entry.contains("date") || !readDate(entry["date"], match.date)) {
        match.rejection = "the date is not a real date as YYYY-MM-DD";
        return match;
    }
    if (match.homeTeam.empty() || match.awayTeam.empty()) {
        match.rejection = "a team name is blank";
        return match;
    }
    if (entry.contains("status")) match.status = statusOf(entry["status"]);
    // The full-time score; a match not yet played has none.
    const Json* home = nullptr;
    const Json* away = nullptr;
    if (entry.contains("score") && entry["score"].is_object() && entry["score"].contains("ft")) {
        const Json& ft = entry["score"]["ft"];
        if (ft.is_null()) return match;
        if (!ft.is_array() || ft.size() != 2) {
            match.rejection = "the score is not two whole numbers 0 to 32767";
            return match;
        }
        home = &ft[0];
        away = &ft[1];
    } else if (entry.contains("score1") && entry.contains("score2")) {
        if (entry["score1"].is_null() && entry["score2"].is_null()) return match;
        home = &entry["score1"];
        away = &entry["score2"];
    } else {
        return match;
    }
    if (!goalsOf(*home, match.homeGoals) || !goalsOf(*away, match.awayGoals)) {
        match.rejection = "the score is not two whole numbers 0 to 32767";
        return match;
    }
    match.played = true;
    return match;
}

// Reads a season file: finds its lists of matches (the top level's "matches", each of its
// "rounds"' "matches", or a top-level array) and makes a match of each entry.
class SeasonScanner {
public:
    enum class Fault { None, Broken, Unreadable, TooDeep };

    SeasonScanner(std::string_view text, ResultsFile& out) : text_(text), out_(out) {}

    Fault fault = Fault::None;
    std::size_t faultAt = 0;   // the byte where the text goes wrong
    bool sawSeason = false;    // "matches" or "rounds" was found, or a top-level array
    bool arrayOfOther = false; // a top-level array not one of whose entries names a team

    void read() {
        space();
        if (peek('{')) {
            season();
        } else if (peek('[')) {
            sawSeason = true;
            if (matches(1)) arrayOfOther = !out_.matches.empty() && matchLike_ == 0;
        } else {
            value(nullptr, 1);
        }
        space();
        if (fault == Fault::None && at_ != text_.size()) broken();
    }

private:
    bool fail(Fault kind) {
        if (fault == Fault::None) {
            fault = kind;
            faultAt = at_;
        }
        return false;
    }
    bool broken() { return fail(Fault::Broken); }

    void space() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
            ++at_;
    }
    bool peek(char c) const { return at_ < text_.size() && text_[at_] == c; }

    // The members of the object at the cursor, each value read by member(key).
    template <class Member>
    bool members(std::size_t depth, Member member) {
        if (depth > kDeepestNesting) return fail(Fault::TooDeep);
        ++at_;
        space();
        if (peek('}')) return ++at_, true;
        for (std::string key;;) {
            space();
            if (!peek('"') || !string(&key)) return broken();
            space();
            if (!peek(':')) return broken();
            ++at_;
            space();
            if (!member(key)) return false;
            space();
            if (peek(',')) {
                ++at_;
                key.clear();
            } else if (peek('}')) {
                return ++at_, true;
            } else {
                return broken();
            }
        }
    }

    // The elements of the array at the cursor, each read by element().
    template <class Element>
    bool elements(std::size_t depth, Element element) {
        if (depth > kDeepestNesting) return fail(Fault::TooDeep);
        ++at_;
        space();
        if (peek(']')) return ++at_, true;
        for (;;) {
            space();
            if (!element()) return false;
            space();
            if (peek(',')) {
                ++at_;
            } else if (peek(']')) {
                return ++at_, true;
            } else {
                return broken();
            }
        }
    }

    bool season() {
        return members(1, [this](const std::string& key) {
            if (key == "matches" && peek('[')) return sawSeason = true, matches(2);
            if (key == "rounds" && peek('[')) {
                sawSeason = true;
                return elements(2, [this] {
                    if (!peek('{')) return value(nullptr, 3);
                    return members(3, [this](const std::string& k) {
                        return k == "matches" && peek('[') ? matches(4) : value(nullptr, 4);
                    });
                });
            }
            return value(nullptr, 2);
        });
    }

    bool matches(std::size_t depth) {
        return elements(depth, [this, depth] { return match(depth + 1); });
    }

    // An entry of a list of matches: of an object, only the members a match is made of are built.
    bool match(std::size_t depth) {
        static constexpr std::string_view kRead[] = {"date", "team1", "team2", "score", "score1", "score2", "status"};
        const std::size_t start = at_;
        Json entry;
        if (peek('{')) {
            entry = Json::object();
            const bool whole = members(depth, [&](const std::string& key) {
                const bool read = std::find(std::begin(kRead), std::end(kRead), key) != std::end(kRead);
                return value(read ? &entry[key] : nullptr, depth + 1);
            });
            if (!whole) return false;
            if (entry.contains("team1") || entry.contains("team2")) ++matchLike_;
        } else if (!value(&entry, depth)) {
            return false;
        }
        out_.matches.push_back(matchOf(entry, static_cast<std::int64_t>(out_.matches.size()) + 1,
                                       text_.substr(start, at_ - start)));
        return true;
    }

    // Any value, built into out, or only checked when out is null.
    bool value(Json* out, std::size_t depth) {
        space();
        if (at_ == text_.size()) return broken();
        switch (text_[at_]) {
        case '{':
            if (out) *out = Json::object();
            return members(depth, [&](const std::string& key) { return value(out ? &(*out)[key] : nullptr, depth + 1); });
        case '[':
            if (out) *out = Json::array();
            return elements(depth, [&] {
                if (!out) return value(nullptr, depth + 1);
                out->push_back(Json());
                return value(&out->back(), depth + 1);
            });
        case '"': {
            std::string text;
            if (!string(out ? &text : nullptr)) return false;
            if (out) *out = std::move(text);
            return true;
        }
        case 't':
            return literal("true", out, Json(true));
        case 'f':
            return literal("false", out, Json(false));
        case 'n':
            return literal("null", out, Json(nullptr));
        default:
            return number(out);
        }
    }

    bool literal(std::string_view word, Json* out, Json made) {
        if (text_.substr(at_, word.size()) != word) return broken();
        at_ += word.size();
        if (out) *out = std::move(made);
        return true;
    }

    // A number as JSON writes it: a whole number that fits one is an integer, else a double; one no
    // double holds cannot be read.
    bool number(Json* out) {
        const std::size_t start = at_;
        const auto digits = [this] {
            const std::size_t from = at_;
            while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
            return at_ > from;
        };
        if (peek('-')) ++at_;
        if (peek('0')) ++at_;
        else if (!digits()) return broken();
        bool whole = true;
        if (peek('.')) {
            ++at_;
            if (!digits()) return broken();
            whole = false;
        }
        if (peek('e') || peek('E')) {
            ++at_;
            if (peek('+') || peek('-')) ++at_;
            if (!digits()) return broken();
            whole = false;
        }
        const std::string_view text = text_.substr(start, at_ - start);
        std::int64_t integer = 0;
        std::uint64_t unsignedInteger = 0;
        if (whole && std::from_chars(text.data(), text.data() + text.size(), integer).ec == std::errc()) {
            if (out) *out = integer;
            return true;
        }
        if (whole && std::from_chars(text.data(), text.data() + text.size(), unsignedInteger).ec == std::errc()) {
            if (out) *out = unsignedInteger;
            return true;
        }
        const double real = std::strtod(std::string(text).c_str(), nullptr);
        if (!std::isfinite(real)) return fail(Fault::Unreadable);
        if (out) *out = real;
        return true;
    }

    // A string at the cursor, its escapes undone into out (only checked when out is null); its
    // text must be UTF-8.
    bool string(std::string* out) {
        ++at_;
        std::size_t run = at_; // the start of the characters not yet copied to out
        const auto copyRun = [&] {
            if (out) out->append(text_.substr(run, at_ - run));
        };
        for (;;) {
            if (at_ == text_.size()) return broken();
            const char c = text_[at_];
            if (c == '"') break;
            if (static_cast<unsigned char>(c) < 0x20) return broken();
            if (c != '\\') {
                ++at_;
                continue;
            }
            copyRun();
            if (!escape(out)) return false;
            run = at_;
        }
        copyRun();
        ++at_;
        return !out || isUtf8(*out) || broken();
    }

    // The escape at the cursor (a backslash), its character appended to out.
    bool escape(std::string* out) {
        if (++at_ == text_.size()) return broken();
        const char c = text_[at_++];
        static constexpr std::string_view kFrom = "\"\\/bfnrt", kTo = "\"\\/\b\f\n\r\t";
        if (const std::size_t k = kFrom.find(c); k != std::string_view::npos) {
            if (out) out->push_back(kTo[k]);
            return true;
        }
        if (c != 'u') return broken();
        char32_t code = 0;
        if (!hex(code)) return broken();
        if (code >= 0xDC00 && code <= 0xDFFF) return broken();
        if (code >= 0xD800 && code <= 0xDBFF) {
            char32_t low = 0;
            if (text_.substr(at_, 2) != "\\u") return broken();
            at_ += 2;
            if (!hex(low) || low < 0xDC00 || low > 0xDFFF) return broken();
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        if (out) appendUtf8(*out, code);
        return true;
    }

    bool hex(char32_t& code) {
        if (text_.size() - at_ < 4) return false;
        unsigned value = 0;
        const auto [end, error] = std::from_chars(text_.data() + at_, text_.data() + at_ + 4, value, 16);
        if (error != std::errc() || end != text_.data() + at_ + 4) return false;
        at_ += 4;
        code = value;
        return true;
    }

    static void appendUtf8(std::string& out, char32_t c) {
        if (c < 0x80) {
            out.push_back(char(c));
        } else if (c < 0x800) {
            out.push_back(char(0xC0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(char(0xE0 | (c >> 12)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (c >> 18)));
            out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
    }

    std::string_view text_;
    ResultsFile& out_;
    std::size_t at_ = 0;
    std::size_t matchLike_ = 0; // objects naming a team1 or a team2
};

} // namespace

ResultsFile readOpenFootballJson(std::string_view bytes) {
    ResultsFile out;
    SeasonScanner scanner(bytes, out);
    scanner.read();
    using Fault = SeasonScanner::Fault;
    if (scanner.fault != Fault::None || !scanner.sawSeason || scanner.arrayOfOther) {
        if (scanner.fault == Fault::TooDeep) {
            out.refusal = "it nests deeper than a season file does";
        } else if (scanner.fault == Fault::Unreadable) {
            out.refusal = "it is not JSON text a season file can hold";
        } else if (scanner.fault == Fault::Broken) {
            const std::size_t at = std::min(scanner.faultAt, bytes.size());
            const auto line = 1 + std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(at), '\n');
            out.refusal = "it is not whole JSON text (it breaks off or goes wrong at line " + std::to_string(line) + ")";
        } else if (scanner.arrayOfOther) {
            out.refusal = "it is an array of something other than matches";
        } else {
            out.refusal = "it has no \"matches\" and no \"rounds\"";
        }
        out.matches.clear();
    }
    return out;
}

} // namespace goalvane
