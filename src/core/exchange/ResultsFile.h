#pragma once

// The public football results files the import reads beside exchange files: the football-data
// CSV files (a header row naming the columns, a match per row) and the openfootball JSON season
// files (an object with "matches", or with "rounds" each holding its "matches", or an array of
// matches). They are told apart by their content, not by the file's name.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "league/FixtureOdds.h"
#include "store/PackedDate.h"

#include <optional>

namespace goalvane {

enum class ResultsFormat { None, FootballDataCsv, OpenFootballJson };

// One match of a results file, as the file gives it.
struct ResultsMatch {
    std::int64_t lineNumber = 0; // CSV: the line its row starts on; JSON: its place among the matches
    std::string text;            // the row or the match object as the file has it, for the error file
    std::string rejection;       // why the entry cannot be a fixture; empty when it can
    PackedDate date = 0;
    std::string homeTeam; // UTF-8, as in the file
    std::string awayTeam;
    std::string referee; // "" when the file names none
    bool played = false; // a score is given
    int homeGoals = 0;
    int awayGoals = 0;
    std::optional<MarketOdds> odds; // CSV: the row's betting odds (ResultsOdds), when it has them
};

struct ResultsFile {
    std::vector<ResultsMatch> matches; // the first kExchangeRecordLimit entries of the file
    std::int64_t unread = 0;           // entries after those: counted, not kept
    bool readAsCp1252 = false;         // a CSV file that is not UTF-8, read as Windows-1252
    std::string refusal; // not empty: the file cannot be read as a whole, and nothing of it is used
};

// The format the first bytes of a file show: JSON starts with "{" or "[", CSV with a header row
// (its first line that is not blank) naming at least two of the known columns. None for anything
// else (an exchange file, or no file the import reads).
ResultsFormat resultsFormatOf(std::string_view head);

ResultsFile readResultsFile(std::string_view bytes, ResultsFormat format);
ResultsFile readFootballDataCsv(std::string_view bytes);
ResultsFile readOpenFootballJson(std::string_view bytes);

} // namespace goalvane
