// Results files as CSV: a header row, then a match per row. The columns are found by their names
// in the header, as the known layouts spell them (football-data, footballcsv, engsoccerdata, the
// international results), or as the user names them; besides them only the referee and the odds
// (ResultsOdds) are read, and every other column is passed over. Files of
// later seasons are UTF-8, some older ones Windows-1252: a file that is not UTF-8 is read as that.

#include <algorithm>
#include <array>
#include <optional>

#include "base/Cp1252.h"
#include "exchange/CsvRecords.h"
#include "exchange/ResultsFile.h"
#include "exchange/ResultsOdds.h"
#include "store/DateClass.h"

namespace goalvane {
namespace {

constexpr std::size_t kRoles = std::size(kCsvRoleNames);

// The names each role's column has in the known layouts, the first the header has winning. "HT"
// is the home team of the Greek football-data files but the half-time score of footballcsv,
// whose "Team 1" comes first.
const std::vector<std::string_view> kRoleColumns[kRoles] = {
    {"Date", "date"},
    {"HomeTeam", "Home", "Team 1", "home_team", "home", "HT"},
    {"AwayTeam", "Away", "Team 2", "away_team", "visitor", "AT"},
    {"FTHG", "HG", "home_score", "hgoal"},
    {"FTAG", "AG", "away_score", "vgoal"},
    {"FT"},
};

// Columns that tell the divisions, seasons or competitions of a file apart: a file may hold only
// one of each.
constexpr std::array<std::string_view, 6> kGroupColumns = {"Div", "Season", "League", "division", "tier", "tournament"};
// The values of a group column listed in a refusal, at most.
constexpr std::size_t kListedValues = 12;

using Column = std::optional<std::size_t>;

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

// The goals of a score: 0..32767, as a whole number that may be written as a decimal ("2.0").
bool readGoals(std::string_view text, int& goals) {
    text = trimmedCsvField(text);
    const std::size_t point = text.find('.');
    if (point != std::string_view::npos) {
        const std::string_view fraction = text.substr(point + 1);
        if (fraction.empty() || fraction.find_first_not_of('0') != std::string_view::npos) return false;
        text = text.substr(0, point);
    }
    int value = 0;
    if (!readDigits(text, 5, value) || value > 32767) return false;
    goals = value;
    return true;
}

// The three numbers of a date written with separator between them; yearDigits tells how the year
// was written.
bool readParts(std::string_view text, char separator, int (&parts)[3], std::size_t& yearDigits) {
    std::size_t from = 0;
    for (int k = 0; k < 3; ++k) {
        const std::size_t end = k < 2 ? text.find(separator, from) : text.size();
        if (end == std::string_view::npos) return false;
        const std::string_view part = text.substr(from, end - from);
        if (!readDigits(part, k == 2 || (k == 0 && separator == '-') ? 4 : 2, parts[k])) return false;
        if (k == 2) yearDigits = part.size();
        from = end + 1;
    }
    return true;
}

std::optional<PackedDate> dateOf(int year, int month, int day) {
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    const PackedDate date = packDate(year, month, day);
    return DateClass::isValid(date) ? std::optional(date) : std::nullopt;
}

// A year written with two digits: below 50 in this century, else in the last.
int fullYear(int year, std::size_t digits) {
    if (digits == 2) return year + (year < 50 ? 2000 : 1900);
    return digits == 4 ? year : 0;
}

// A date with slashes, day first or month first.
std::optional<PackedDate> slashDate(std::string_view text, bool monthFirst) {
    int parts[3];
    std::size_t yearDigits = 0;
    if (!readParts(text, '/', parts, yearDigits)) return std::nullopt;
    return dateOf(fullYear(parts[2], yearDigits), parts[monthFirst ? 0 : 1], parts[monthFirst ? 1 : 0]);
}

// "Fri Aug 10 2018" or "Aug 10 2018", as footballcsv writes them.
std::optional<PackedDate> namedMonthDate(std::string_view text) {
    static constexpr std::string_view kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::vector<std::string_view> words;
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t space = std::min(text.find(' ', from), text.size());
        if (space > from) words.push_back(text.substr(from, space - from));
        from = space + 1;
    }
    if (words.size() == 4) words.erase(words.begin());
    if (words.size() != 3) return std::nullopt;
    const auto month = std::find(std::begin(kMonths), std::end(kMonths), words[0].substr(0, 3));
    int day = 0, year = 0;
    if (month == std::end(kMonths) || !readDigits(words[1], 2, day) || !readDigits(words[2], 4, year) ||
        words[2].size() != 4)
        return std::nullopt;
    return dateOf(year, int(month - std::begin(kMonths)) + 1, day);
}

// A date as the layouts write it: YYYY-MM-DD, dd.mm.yyyy, dd/mm/yyyy (mm/dd/yyyy when
// monthFirst), two-digit years in the last two, or with the month's name.
std::optional<PackedDate> readDate(std::string_view text, bool monthFirst) {
    int parts[3];
    std::size_t yearDigits = 0;
    if (text.find('/') != std::string_view::npos) return slashDate(text, monthFirst);
    if (readParts(text, '.', parts, yearDigits)) return dateOf(fullYear(parts[2], yearDigits), parts[1], parts[0]);
    if (text.size() >= 8 && text[4] == '-' && readParts(text, '-', parts, yearDigits))
        return dateOf(parts[0], parts[1], parts[2]);
    return namedMonthDate(text);
}

// A record of empty fields: a blank line, or the commas that end some files.
bool isBlank(const CsvRecord& record) {
    return std::all_of(record.fields.begin(), record.fields.end(),
                       [](std::string_view f) { return trimmedCsvField(f).empty(); });
}

std::string_view fieldOf(const CsvRecord& record, Column column) {
    return column && *column < record.fields.size() ? trimmedCsvField(record.fields[*column]) : std::string_view();
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
    return out;
}

} // namespace

bool isKnownCsvColumn(std::string_view name) {
    for (const std::vector<std::string_view>& names : kRoleColumns)
        if (std::find(names.begin(), names.end(), name) != names.end()) return true;
    return std::find(kGroupColumns.begin(), kGroupColumns.end(), name) != kGroupColumns.end();
}

std::string unknownCsvLayout(const std::vector<std::string>& header) {
    std::vector<std::string> names;
    for (const std::string& name : header) names.emplace_back(trimmedCsvField(name));
    return "its columns are not those of a results layout the import knows: it needs columns for the date, home, "
           "away, home-goals and away-goals (or one score column), which gvane-cli import --column ROLE=NAME names; "
           "its columns are " +
           joined(names);
}

namespace {

// The columns of each role: those the selection names, else the first the known layouts give.
// Sets refusal when a named column is missing or a needed role has none.
std::array<Column, kRoles> roleColumns(const std::vector<std::string>& header, const ResultsSelection& selection,
                                       std::string& refusal) {
    std::array<Column, kRoles> columns;
    for (std::size_t role = 0; role < kRoles; ++role)
        for (const std::string_view name : kRoleColumns[role])
            if (!columns[role]) columns[role] = csvColumnNamed(header, name);
    for (const auto& [role, name] : selection.columns) {
        columns[std::size_t(role)] = csvColumnNamed(header, name);
        if (!columns[std::size_t(role)]) {
            refusal = "it has no column \"" + name + "\" (named for " + std::string(kCsvRoleNames[std::size_t(role)]) + ")";
            return columns;
        }
    }
    const auto has = [&columns](CsvRole role) { return columns[std::size_t(role)].has_value(); };
    const bool goals = (has(CsvRole::HomeGoals) && has(CsvRole::AwayGoals)) || has(CsvRole::Score);
    if (!has(CsvRole::Date) || !has(CsvRole::Home) || !has(CsvRole::Away) || !goals) refusal = unknownCsvLayout(header);
    return columns;
}

// Whether the selection picks record: for each column it names, the record holds one of the
// values given for that column.
bool selected(const CsvRecord& record, const std::vector<std::pair<Column, std::string>>& where) {
    for (const auto& [column, value] : where) {
        bool any = false;
        for (const auto& [other, wanted] : where)
            if (other == column && fieldOf(record, column) == wanted) any = true;
        if (!any) return false;
    }
    return true;
}

// The rows read, each keeping only the columns the import uses, trimmed, as views into the text:
// those of the roles, the referee's, those of kGroupColumns, then the home, draw and away odds.
constexpr std::size_t kRefereeField = kRoles;
constexpr std::size_t kGroupField = kRoles + 1;
constexpr std::size_t kOddsField = kGroupField + kGroupColumns.size();

class KeptRows {
public:
    explicit KeptRows(std::vector<Column> columns) : columns_(std::move(columns)) {}

    void add(const CsvRecord& record) {
        rows_.push_back({record.lineNumber, record.text});
        for (const Column column : columns_) fields_.push_back(fieldOf(record, column));
    }
    std::size_t size() const { return rows_.size(); }
    std::int64_t lineNumber(std::size_t row) const { return rows_[row].lineNumber; }
    std::string_view text(std::size_t row) const { return rows_[row].text; }
    std::string_view field(std::size_t row, std::size_t kept) const { return fields_[row * columns_.size() + kept]; }
    bool has(std::size_t kept) const { return columns_[kept].has_value(); }

private:
    struct Row {
        std::int64_t lineNumber;
        std::string_view text;
    };
    std::vector<Column> columns_;
    std::vector<Row> rows_;
    std::vector<std::string_view> fields_;
};

// A refusal when a group column of the rows holds more than one value; "" when none does.
std::string mixedGroups(const KeptRows& rows) {
    for (std::size_t g = 0; g < kGroupColumns.size(); ++g) {
        if (!rows.has(kGroupField + g)) continue;
        std::vector<std::pair<std::string_view, int>> values; // in the order they first come
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const std::string_view value = rows.field(row, kGroupField + g);
            const auto found = std::find_if(values.begin(), values.end(), [&](const auto& v) { return v.first == value; });
            if (found == values.end()) values.emplace_back(value, 1);
            else ++found->second;
        }
        if (values.size() < 2) continue;
        std::vector<std::string> listed;
        for (std::size_t i = 0; i < values.size() && i < kListedValues; ++i)
            listed.push_back((values[i].first.empty() ? std::string("(blank)") : std::string(values[i].first)) + " (" +
                             std::to_string(values[i].second) + " matches)");
        if (values.size() > kListedValues) listed.push_back("and " + std::to_string(values.size() - kListedValues) + " more");
        const std::string name(kGroupColumns[g]);
        return "its " + name + " column holds more than one value, and one table cannot hold them all: " +
               joined(listed) + "; import one at a time (gvane-cli import --where " + name + "=VALUE)";
    }
    return {};
}

// Whether the slash dates of rows are month first. Day first unless some date reads only month
// first; refusal is set when some read only one way and others only the other.
bool slashDatesMonthFirst(const KeptRows& rows, std::string& refusal) {
    constexpr std::size_t kNone = SIZE_MAX;
    std::size_t onlyDayFirst = kNone, onlyMonthFirst = kNone;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::string_view text = rows.field(row, std::size_t(CsvRole::Date));
        if (text.find('/') == std::string_view::npos) continue;
        const bool dayFirst = slashDate(text, false).has_value();
        const bool monthFirst = slashDate(text, true).has_value();
        if (dayFirst && !monthFirst && onlyDayFirst == kNone) onlyDayFirst = row;
        if (monthFirst && !dayFirst && onlyMonthFirst == kNone) onlyMonthFirst = row;
    }
    if (onlyDayFirst != kNone && onlyMonthFirst != kNone)
        refusal = "its dates read neither all as dd/mm/yyyy nor all as mm/dd/yyyy (line " +
                  std::to_string(rows.lineNumber(onlyDayFirst)) + " is only a day first, line " +
                  std::to_string(rows.lineNumber(onlyMonthFirst)) + " only a month first)";
    return onlyMonthFirst != kNone;
}

ResultsMatch matchOf(const KeptRows& rows, std::size_t row, bool monthFirst) {
    const auto field = [&](CsvRole role) { return rows.field(row, std::size_t(role)); };
    ResultsMatch match;
    match.lineNumber = rows.lineNumber(row);
    match.text = rows.text(row);
    match.homeTeam = field(CsvRole::Home);
    match.awayTeam = field(CsvRole::Away);
    match.referee = rows.field(row, kRefereeField);
    if (rows.has(kOddsField))
        match.odds = oddsOf(rows.field(row, kOddsField), rows.field(row, kOddsField + 1), rows.field(row, kOddsField + 2));
    std::string_view homeGoals = field(CsvRole::HomeGoals);
    std::string_view awayGoals = field(CsvRole::AwayGoals);
    const bool goalColumns = rows.has(std::size_t(CsvRole::HomeGoals)) && rows.has(std::size_t(CsvRole::AwayGoals));
    if (!goalColumns || (homeGoals.empty() && awayGoals.empty())) {
        // One score as "2-1"; "-" or nothing before the match is played.
        const std::string_view score = field(CsvRole::Score);
        const std::size_t dash = score.find_first_of("-:", 1);
        if (score.empty() || score == "-") {
            homeGoals = awayGoals = {};
        } else if (dash == std::string_view::npos) {
            homeGoals = score;
            awayGoals = "";
        } else {
            homeGoals = score.substr(0, dash);
            awayGoals = score.substr(dash + 1);
        }
    }
    const std::optional<PackedDate> date = readDate(field(CsvRole::Date), monthFirst);
    if (!date) {
        match.rejection = monthFirst ? "the date is not a real date as mm/dd/yyyy"
                                     : "the date is not a real date as YYYY-MM-DD, dd/mm/yyyy, dd.mm.yyyy or Mmm d yyyy";
    } else if (match.homeTeam.empty() || match.awayTeam.empty()) {
        match.rejection = "a team name is blank";
    } else if (homeGoals.empty() && awayGoals.empty()) {
        match.played = false; // not played yet
    } else if (!readGoals(homeGoals, match.homeGoals) || !readGoals(awayGoals, match.awayGoals)) {
        match.rejection = "the score is not two whole numbers 0 to 32767";
    } else {
        match.played = true;
    }
    if (date) match.date = *date;
    return match;
}

} // namespace

ResultsFile readResultsCsv(std::string_view bytes, const ResultsSelection& selection) {
    ResultsFile out;
    if (!isUtf8(withoutByteOrderMark(bytes))) {
        bytes = out.storage.emplace_back(cp1252ToUtf8(bytes));
        out.readAsCp1252 = true;
    }
    CsvRecords csv(bytes);
    // The header is the first record that is not blank.
    CsvRecord record;
    bool any = csv.next(record);
    while (any && isBlank(record)) any = csv.next(record);
    if (!csv.damage().empty()) {
        out.refusal = csv.damage();
        return out;
    }
    if (!any) {
        out.refusal = "it has no header row";
        return out;
    }
    const std::vector<std::string> header(record.fields.begin(), record.fields.end());
    const std::array<Column, kRoles> columns = roleColumns(header, selection, out.refusal);
    if (!out.refusal.empty()) return out;
    std::vector<std::pair<Column, std::string>> where;
    for (const auto& [name, value] : selection.where) {
        where.emplace_back(csvColumnNamed(header, name), value);
        if (!where.back().first) {
            out.refusal = "it has no column \"" + name + "\" to pick rows by";
            return out;
        }
    }

    std::vector<Column> kept(columns.begin(), columns.end());
    kept.push_back(csvColumnNamed(header, "Referee"));
    for (const std::string_view name : kGroupColumns) kept.push_back(csvColumnNamed(header, name));
    const std::optional<OddsColumns> odds = oddsColumnsOf(header);
    if (odds)
        kept.insert(kept.end(), {odds->home, odds->draw, odds->away});
    else
        kept.insert(kept.end(), 3, std::nullopt);
    KeptRows rows(std::move(kept));
    while (csv.next(record)) {
        if (isBlank(record)) continue;
        if (selected(record, where)) rows.add(record);
        else ++out.notSelected;
    }
    if (!csv.damage().empty()) {
        out.refusal = csv.damage();
        return out;
    }
    out.refusal = mixedGroups(rows);
    if (!out.refusal.empty()) return out;
    const bool monthFirst = slashDatesMonthFirst(rows, out.refusal);
    if (!out.refusal.empty()) return out;
    if (monthFirst)
        out.notes.push_back("the dates of its " + std::string(trimmedCsvField(header[*columns[std::size_t(CsvRole::Date)]])) +
                            " column are read as mm/dd/yyyy (US order), as some of them can be read no other way");

    out.matches.reserve(rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row) out.matches.push_back(matchOf(rows, row, monthFirst));
    return out;
}

} // namespace goalvane
