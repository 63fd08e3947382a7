// The openfootball JSON season files: {"name": ..., "matches": [...]} or, in older files,
// {"name": ..., "rounds": [{"name": ..., "matches": [...]}, ...]}, or a bare array of matches. A
// match has "date" (YYYY-MM-DD), "team1" and "team2" (names, or objects with a "name"), and
// "score" with "ft" as [home, away] once played (the score after 90 minutes: "et" and "p" are
// passed over); older files give "score1" and "score2". A "status" of "postponed", "cancelled" or
// "abandoned" is kept. Everything else is passed over.
//
// The file is read as a stream of parse events: only the members of the match being read that
// the import uses are held as a JSON value, so time and memory grow with the file's size and its
// matches, never more. The text of a match for the error file is written from those members.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "exchange/ResultsFile.h"
#include "store/DateClass.h"

namespace goalvane {
namespace {

using Json = nlohmann::json;

// A season file nests four or five levels; far deeper nesting is no results file, and would make
// the writing of a match for the error file recurse deeply.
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

ResultsMatch matchOf(const Json& entry, std::int64_t place, std::deque<std::string>& storage) {
    ResultsMatch match;
    match.lineNumber = place;
    match.text = storage.emplace_back(entry.dump(-1, ' ', false, Json::error_handler_t::replace));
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

// Finds the lists of matches as the parser goes (the top level's "matches", each of its
// "rounds"' "matches", or a top-level array) and builds one match at a time.
class SeasonReader final : public nlohmann::json_sax<Json> {
public:
    explicit SeasonReader(ResultsFile& out) : out_(out) {}

    bool sawSeason = false;  // "matches" or "rounds" was found, or a top-level array
    bool arrayOfOther = false; // a top-level array not one of whose entries names a team
    bool tooDeep = false;
    std::size_t errorByte = 0;
    bool unreadable = false; // a number no type holds, and the like
    bool broken = false;     // not whole JSON text

    bool null() override { return value(Json(nullptr)); }
    bool boolean(bool b) override { return value(Json(b)); }
    bool number_integer(number_integer_t n) override { return value(Json(n)); }
    bool number_unsigned(number_unsigned_t n) override { return value(Json(n)); }
    bool number_float(number_float_t n, const string_t&) override { return value(Json(n)); }
    bool string(string_t& s) override { return value(Json(std::move(s))); }
    bool binary(binary_t&) override { return value(Json()); }
    bool key(string_t& k) override {
        key_ = std::move(k);
        return true;
    }
    bool start_object(std::size_t) override { return open(Json::object(), Role::Object); }
    bool start_array(std::size_t) override { return open(Json::array(), Role::Array); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) override {
        errorByte = position;
        // 406 is a number too big for any type; everything else is text that is not whole JSON.
        (error.id == 406 ? unreadable : broken) = true;
        return false;
    }

private:
    // What an open container is to the season.
    enum class Role { Object, Array, Season, Rounds, Round, Matches, Skipped, InMatch };

    // Whether the value that comes next is one the import passes over: inside a container passed
    // over, or a member of a match other than those read.
    bool ignored() const {
        static constexpr std::string_view kRead[] = {"date", "team1", "team2", "score", "score1", "score2", "status"};
        if (!open_.empty() && open_.back() == Role::Skipped) return true;
        return building_.size() == 1 && building_.back()->is_object() &&
               std::find(std::begin(kRead), std::end(kRead), key_) == std::end(kRead);
    }

    // The role a container of kind takes where it opens.
    Role roleOf(Role kind) const {
        if (ignored()) return Role::Skipped;
        if (!building_.empty()) return Role::InMatch;
        if (open_.empty()) return kind == Role::Object ? Role::Season : Role::Matches;
        const bool isArray = kind == Role::Array;
        switch (open_.back()) {
        case Role::Season:
            if (isArray && key_ == "matches") return Role::Matches;
            if (isArray && key_ == "rounds") return Role::Rounds;
            return Role::Skipped;
        case Role::Rounds:
            return isArray ? Role::Skipped : Role::Round;
        case Role::Round:
            return isArray && key_ == "matches" ? Role::Matches : Role::Skipped;
        case Role::Matches:
            return Role::InMatch;
        default:
            return Role::Skipped;
        }
    }

    bool open(Json container, Role kind) {
        if (open_.size() + 1 > kDeepestNesting) {
            tooDeep = true;
            return false;
        }
        const Role role = roleOf(kind);
        if (role == Role::Matches || role == Role::Rounds) sawSeason = true;
        if (open_.empty() && role == Role::Matches) topArray_ = true;
        if (role == Role::InMatch) building_.push_back(place(std::move(container)));
        open_.push_back(role);
        return true;
    }

    bool close() {
        const Role role = open_.back();
        open_.pop_back();
        if (open_.empty() && topArray_) arrayOfOther = !out_.matches.empty() && matchLike_ == 0;
        if (role != Role::InMatch) return true;
        building_.pop_back();
        if (building_.empty()) finishMatch();
        return true;
    }

    // A scalar: part of the match being built, a match of its own in a list of matches, or
    // passed over.
    bool value(Json v) {
        if (ignored()) return true;
        if (!building_.empty()) {
            place(std::move(v));
        } else if (!open_.empty() && open_.back() == Role::Matches) {
            match_ = std::move(v);
            finishMatch();
        }
        return true;
    }

    // Puts v into the match being built (or starts the match with it); where it went.
    Json* place(Json v) {
        if (building_.empty()) {
            match_ = std::move(v);
            return &match_;
        }
        Json& parent = *building_.back();
        if (parent.is_object()) return &(parent[key_] = std::move(v));
        parent.push_back(std::move(v));
        return &parent.back();
    }

    void finishMatch() {
        if (match_.is_object() && (match_.contains("team1") || match_.contains("team2"))) ++matchLike_;
        out_.matches.push_back(matchOf(match_, static_cast<std::int64_t>(out_.matches.size()) + 1, out_.storage));
        match_ = Json();
    }

    ResultsFile& out_;
    std::vector<Role> open_;
    std::vector<Json*> building_; // the open containers of the match being built
    Json match_;
    std::string key_;
    bool topArray_ = false;
    std::size_t matchLike_ = 0; // objects naming a team1 or a team2
};

} // namespace

ResultsFile readOpenFootballJson(std::string_view bytes) {
    ResultsFile out;
    SeasonReader reader(out);
    const bool whole = Json::sax_parse(bytes.begin(), bytes.end(), &reader);
    if (!whole || !reader.sawSeason || reader.arrayOfOther) {
        if (reader.tooDeep) {
            out.refusal = "it nests deeper than a season file does";
        } else if (reader.unreadable) {
            out.refusal = "it is not JSON text a season file can hold";
        } else if (reader.broken) {
            const std::size_t at = std::min(reader.errorByte, bytes.size());
            const auto line = 1 + std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(at), '\n');
            out.refusal = "it is not whole JSON text (it breaks off or goes wrong at line " + std::to_string(line) + ")";
        } else if (reader.arrayOfOther) {
            out.refusal = "it is an array of something other than matches";
        } else {
            out.refusal = "it has no \"matches\" and no \"rounds\"";
        }
        out.matches.clear();
        out.storage.clear();
    }
    return out;
}

} // namespace goalvane
