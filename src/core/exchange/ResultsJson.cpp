// The openfootball JSON season files: {"name": ..., "matches": [...]} or, in older files,
// {"name": ..., "rounds": [{"name": ..., "matches": [...]}, ...]}. A match has "date"
// (YYYY-MM-DD), "team1" and "team2" (names, or objects with a "name"), and "score" with "ft" as
// [home, away] once played; older files give "score1" and "score2". Everything else is passed over.

#include <algorithm>

#include <nlohmann/json.hpp>

#include "exchange/ResultsFile.h"
#include "store/DateClass.h"

namespace goalvane {
namespace {

using Json = nlohmann::json;

constexpr int kDeepestNesting = 32;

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

ResultsMatch matchOf(const Json& entry, std::int64_t place) {
    ResultsMatch match;
    match.lineNumber = place;
    match.text = entry.dump(-1, ' ', false, Json::error_handler_t::replace);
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
    // The full-time score; a match not yet played has none.
    const Json* home = nullptr;
    const Json* away = nullptr;
    if (entry.contains("score") && entry["score"].is_object() && entry["score"].contains("ft")) {
        const Json& ft = entry["score"]["ft"];
        if (ft.is_null()) return match;
        if (!ft.is_array() || ft.size() != 2) {
            match.rejection = "the score is not two numbers 0 to 32767";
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
        match.rejection = "the score is not two numbers 0 to 32767";
        return match;
    }
    match.played = true;
    return match;
}

void addMatches(const Json& matches, ResultsFile& out) {
    for (const Json& entry : matches)
        out.matches.push_back(matchOf(entry, static_cast<std::int64_t>(out.matches.size()) + 1));
}

} // namespace

ResultsFile readOpenFootballJson(std::string_view bytes) {
    ResultsFile out;
    Json file;
    // A season file nests four or five levels; far deeper nesting is no results file, and
    // would make the writing of an entry for the error file recurse without end.
    bool tooDeep = false;
    const Json::parser_callback_t depthGuard = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        if (depth > kDeepestNesting) tooDeep = true;
        return !tooDeep;
    };
    try {
        file = Json::parse(bytes.begin(), bytes.end(), depthGuard, true, false);
    } catch (const Json::parse_error& error) {
        const std::size_t at = std::min<std::size_t>(error.byte, bytes.size());
        const auto line = 1 + std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(at), '\n');
        out.refusal = "it is not whole JSON text (it breaks off or goes wrong at line " + std::to_string(line) + ")";
        return out;
    } catch (const Json::exception&) {
        // A number too big for any type, and the like.
        out.refusal = "it is not JSON text a season file can hold";
        return out;
    }
    if (tooDeep) {
        out.refusal = "it nests deeper than a season file does";
        return out;
    }
    if (file.is_object() && file.contains("matches") && file["matches"].is_array()) {
        addMatches(file["matches"], out);
    } else if (file.is_object() && file.contains("rounds") && file["rounds"].is_array()) {
        for (const Json& round : file["rounds"])
            if (round.is_object() && round.contains("matches") && round["matches"].is_array())
                addMatches(round["matches"], out);
    } else {
        out.refusal = "it has no \"matches\" and no \"rounds\"";
    }
    return out;
}

} // namespace goalvane
