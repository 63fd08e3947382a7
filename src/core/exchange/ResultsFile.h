#pragma once

// The public football results files the import reads beside exchange files: CSV files with a
// header row naming the columns and a match per row (football-data, footballcsv, engsoccerdata,
// international results, or any other whose columns are named), and the openfootball JSON season
// files (an object with "matches", or with "rounds" each holding its "matches", or an array of
// matches). They are told apart by their content, not by the file's name.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "league/FixtureOdds.h"
#include "store/PackedDate.h"

namespace goalvane {

enum class ResultsFormat { None, Csv, OpenFootballJson };

// What a file says of a match beyond its score.
enum class ResultsStatus { Listed, Postponed, Cancelled, Abandoned };

// One match of a results file, as the file gives it.
struct ResultsMatch {
    std::int64_t lineNumber = 0; // CSV: the line its row starts on; JSON: its place among the matches
    std::string_view text; // the row or the match object as read, for the error file: a view into the
                           // bytes read, or into the file's storage
    std::string rejection;       // why the entry cannot be a fixture; empty when it can
    PackedDate date = 0;
    std::string homeTeam; // UTF-8, as in the file
    std::string awayTeam;
    std::string referee; // "" when the file names none
    bool played = false; // a score is given
    int homeGoals = 0;   // the score after 90 minutes: extra time and penalties are not read
    int awayGoals = 0;
    ResultsStatus status = ResultsStatus::Listed;
    std::optional<MarketOdds> odds; // CSV: the row's betting odds (ResultsOdds), when it has them
};

// The roles of a results CSV's columns that a fixture needs (the score may stand in for the two
// goals columns), in the order the refusal of an unknown layout names them.
enum class CsvRole { Date, Home, Away, HomeGoals, AwayGoals, Score };
constexpr std::string_view kCsvRoleNames[] = {"date", "home", "away", "home-goals", "away-goals", "score"};

// The user's choice for a CSV file: columns named for roles, and rows picked by the values of
// columns (a row is read when, for each column named, it holds one of the values given for it).
struct ResultsSelection {
    std::vector<std::pair<CsvRole, std::string>> columns;
    std::vector<std::pair<std::string, std::string>> where;
    bool empty() const { return columns.empty() && where.empty(); }
};

struct ResultsFile {
    std::vector<ResultsMatch> matches;
    std::int64_t notSelected = 0; // CSV rows that the selection passed over
    bool readAsCp1252 = false;    // a CSV file that is not UTF-8, read as Windows-1252
    std::vector<std::string> notes; // how the file was read, where the user should know (US dates)
    std::string refusal; // not empty: the file cannot be read as a whole, and nothing of it is used
    std::deque<std::string> storage; // texts the matches' views point into where not into the bytes read
};

// The format the first bytes of a file show: JSON starts with "{" or "[", CSV with a header row
// (its first line that is not blank) naming at least two known columns (isKnownCsvColumn). None
// for anything else (an exchange file, or no file the import reads).
ResultsFormat resultsFormatOf(std::string_view head);

// Whether the known layouts of results CSVs name a column so: for a role or for a group (the
// division, season or competition).
bool isKnownCsvColumn(std::string_view name);

// The columns of a CSV header line, when head's first line that is not blank has at least two;
// empty otherwise.
std::vector<std::string> csvHeaderOf(std::string_view head);

// Why a CSV file with header's columns cannot be read: not the columns of a known layout, and
// none named for the roles; lists the columns it has.
std::string unknownCsvLayout(const std::vector<std::string>& header);

// The matches' texts may be views into bytes: bytes must outlive the file read from them.
ResultsFile readResultsFile(std::string_view bytes, ResultsFormat format, const ResultsSelection& selection = {});
ResultsFile readResultsCsv(std::string_view bytes, const ResultsSelection& selection = {});
ResultsFile readOpenFootballJson(std::string_view bytes);

} // namespace goalvane
