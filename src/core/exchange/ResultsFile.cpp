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
    if (first != std::string_view::npos && head[first] == '{') return ResultsFormat::OpenFootballJson;
    const std::string_view header = head.substr(0, head.find('\n'));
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
    return ResultsFile{{}, "it is not a results file"};
}

} // namespace goalvane
