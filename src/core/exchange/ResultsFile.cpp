/*
 * Tells the format of a results file from its opening bytes and hands the content to the reader
 * for that format. resultsFormatOf looks for the start of JSON first, then counts known column
 * names in the first line that is not blank. readResultsFile does not test the content again: it
 * follows the format it is given.
 */
#include "exchange/ResultsFile.h"

#include <array>

#include "exchange/CsvRecords.h"

namespace goalvane {
namespace {

constexpr std::array<std::string_view, 10> kKnownColumns = {"Div",      "Date", "HomeTeam", "AwayTeam", "Home",
                                                            "Away",     "FTHG", "FTAG",     "HG",       "AG"};

} // namespace

ResultsFormat resultsFormatOf(std::string_view head) {
    head = withoutByteOrderMark(head);
    const std::size_t first = head.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return ResultsFormat::None;
    if (head[first] == '{') return ResultsFormat::OpenFootballJson;
    // An array of matches; a header line such as "[Results]" is no JSON.
    if (head[first] == '[') {
        const std::size_t next = head.find_first_not_of(" \t\r\n", first + 1);
        if (next != std::string_view::npos && (head[next] == '{' || head[next] == ']'))
            return ResultsFormat::OpenFootballJson;
    }
    // Line ends may be LF, CR LF or CR alone; lines before the header may be blank.
    const std::size_t lineStart = head.find_last_of("\r\n", first);
    const std::size_t headerStart = lineStart == std::string_view::npos ? 0 : lineStart + 1;
    // Without a line end the length comes out larger than the text, and substr stops at the end of
    // head.
    const std::string_view header = head.substr(headerStart, head.find_first_of("\r\n", headerStart) - headerStart);
    int known = 0;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = header.find(',', from);
        const std::string_view name = trimmedCsvField(header.substr(from, comma - from));
        for (const std::string_view column : kKnownColumns)
            if (name == column) ++known;
        if (comma == std::string_view::npos) break;
        from = comma + 1;
    }
    // "Date,HomeTeam,Referee" scores 2 and counts as CSV. A line without commas is a single name,
    // so it scores 1 at most and gives None.
    return known >= 2 ? ResultsFormat::FootballDataCsv : ResultsFormat::None;
}

ResultsFile readResultsFile(std::string_view bytes, ResultsFormat format) {
    switch (format) {
    case ResultsFormat::FootballDataCsv:
        return readFootballDataCsv(bytes);
    case ResultsFormat::OpenFootballJson:
        return readOpenFootballJson(bytes);
    case ResultsFormat::None:
        break;
    }
    ResultsFile none;
    none.refusal = "it is not a results file";
    return none;
}

} // namespace goalvane
