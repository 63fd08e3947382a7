// The football-data CSV files: a header row, then a match per row. Only the date, the teams,
// the full-time goals, the referee and the odds (ResultsOdds) are read; every other column is
// passed over. Files of
// later seasons are UTF-8, some older ones Windows-1252: a file that is not UTF-8 is read as that.

#include <initializer_list>
#include <optional>

#include "app/Cp1252.h"
#include "exchange/CsvRecords.h"
#include "exchange/ExchangeReader.h"
#include "exchange/ResultsFile.h"
#include "exchange/ResultsOdds.h"
#include "store/DateClass.h"

namespace goalvane {
namespace {

// The column of the first of names the header has.
std::optional<std::size_t> columnOf(const std::vector<std::string>& header,
                                    std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names)
        for (std::size_t i = 0; i < header.size(); ++i)
            if (trimmedCsvField(header[i]) == name) return i;
    return std::nullopt;
}

// A number of one to most digits.
bool readDigits(std::string_view text, std::size_t most, int& value) {
    if (text.empty() || text.size() > most) return false;
    value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

// The goals of a score: 0..32767.
bool readGoals(std::string_view text, int& goals) {
    int value = 0;
    if (!readDigits(trimmedCsvField(text), 5, value) || value > 32767) return false;
    goals = value;
    return true;
}

// dd/mm/yy or dd/mm/yyyy; a two-digit year below 50 is in this century, else in the last.
bool readDate(std::string_view text, PackedDate& date) {
    const std::size_t first = text.find('/');
    const std::size_t second = first == std::string_view::npos ? first : text.find('/', first + 1);
    if (second == std::string_view::npos) return false;
    int day = 0, month = 0, year = 0;
    const std::string_view yearText = text.substr(second + 1);
    if (!readDigits(text.substr(0, first), 2, day) || !readDigits(text.substr(first + 1, second - first - 1), 2, month) ||
        !readDigits(yearText, 4, year) || (yearText.size() != 2 && yearText.size() != 4) || day > 31 || month > 12)
        return false;
    if (yearText.size() == 2) year += year < 50 ? 2000 : 1900;
    date = packDate(year, month, day);
    return year > 0 && day > 0 && month > 0 && DateClass::isValid(date);
}

// A record of empty fields: a blank line, or the commas that end some files.
bool isBlank(const CsvRecord& record) {
    for (const std::string& f : record.fields)
        if (!trimmedCsvField(f).empty()) return false;
    return true;
}

} // namespace

ResultsFile readFootballDataCsv(std::string_view bytes) {
    ResultsFile out;
    std::string converted;
    if (!isUtf8(withoutByteOrderMark(bytes))) {
        converted = cp1252ToUtf8(bytes);
        bytes = converted;
        out.readAsCp1252 = true;
    }
    CsvRecords csv = readCsvRecords(bytes);
    if (!csv.damage.empty()) {
        out.refusal = csv.damage;
        return out;
    }
    std::size_t first = 0;
    while (first < csv.records.size() && isBlank(csv.records[first])) ++first;
    if (first == csv.records.size()) {
        out.refusal = "it has no header row";
        return out;
    }
    const std::vector<std::string>& header = csv.records[first].fields;
    struct Needed {
        std::initializer_list<std::string_view> names;
        const char* described;
        std::optional<std::size_t> column;
    };
    Needed needed[] = {
        {{"Date"}, "Date", {}},
        // Greek files name the teams HT and AT (the half-time goals are HTHG and HTAG).
        {{"HomeTeam", "Home", "HT"}, "HomeTeam (or Home, HT)", {}},
        {{"AwayTeam", "Away", "AT"}, "AwayTeam (or Away, AT)", {}},
        {{"FTHG", "HG"}, "FTHG (or HG)", {}},
        {{"FTAG", "AG"}, "FTAG (or AG)", {}},
    };
    for (Needed& n : needed) {
        n.column = columnOf(header, n.names);
        if (!n.column) {
            out.refusal = std::string("it has no ") + n.described + " column";
            return out;
        }
    }
    const std::optional<std::size_t> referee = columnOf(header, {"Referee"});
    const std::optional<OddsColumns> odds = oddsColumnsOf(header);

    for (std::size_t r = first + 1; r < csv.records.size(); ++r) {
        const CsvRecord& record = csv.records[r];
        const auto field = [&record](std::optional<std::size_t> column) {
            return column && *column < record.fields.size() ? trimmedCsvField(record.fields[*column])
                                                            : std::string_view();
        };
        if (isBlank(record)) continue;
        // Past the limit a row is only counted: it would not be imported.
        if (out.matches.size() == std::size_t(kExchangeRecordLimit)) {
            ++out.unread;
            continue;
        }

        ResultsMatch match;
        match.lineNumber = record.lineNumber;
        match.text = std::string(record.text);
        match.homeTeam = field(needed[1].column);
        match.awayTeam = field(needed[2].column);
        match.referee = field(referee);
        if (odds) match.odds = oddsOfRow(*odds, record.fields);
        const std::string_view homeGoals = field(needed[3].column);
        const std::string_view awayGoals = field(needed[4].column);
        if (!readDate(field(needed[0].column), match.date)) {
            match.rejection = "the date is not a real date as dd/mm/yy or dd/mm/yyyy";
        } else if (match.homeTeam.empty() || match.awayTeam.empty()) {
            match.rejection = "a team name is blank";
        } else if (homeGoals.empty() && awayGoals.empty()) {
            match.played = false; // not played yet
        } else if (!readGoals(homeGoals, match.homeGoals) || !readGoals(awayGoals, match.awayGoals)) {
            match.rejection = "the score is not two numbers 0 to 32767";
        } else {
            match.played = true;
        }
        out.matches.push_back(std::move(match));
    }
    return out;
}

} // namespace goalvane
