#include "exchange/ResultsFile.h"

#include <algorithm>

#include "exchange/CsvRecords.h"

namespace goalvane {

std::vector<std::string> csvHeaderOf(std::string_view head) {
    head = withoutByteOrderMark(head);
    const std::size_t first = head.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    // Line ends may be LF, CR LF or CR alone; lines before the header may be blank.
    const std::size_t lineStart = head.find_last_of("\r\n", first);
    const std::size_t headerStart = lineStart == std::string_view::npos ? 0 : lineStart + 1;
    const std::string_view header = head.substr(headerStart, head.find_first_of("\r\n", headerStart) - headerStart);
    std::vector<std::string> names;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = header.find(',', from);
        std::string_view name = trimmedCsvField(header.substr(from, comma - from));
        if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
        names.emplace_back(name);
        if (comma == std::string_view::npos) break;
        from = comma + 1;
    }
    if (names.size() < 2) names.clear();
    return names;
}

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
    const std::vector<std::string> header = csvHeaderOf(head);
    const auto known =
        std::count_if(header.begin(), header.end(), [](const std::string& name) { return isKnownCsvColumn(name); });
    return known >= 2 ? ResultsFormat::Csv : ResultsFormat::None;
}

ResultsFile readResultsFile(std::string_view bytes, ResultsFormat format, const ResultsSelection& selection) {
    switch (format) {
    case ResultsFormat::Csv:
        return readResultsCsv(bytes, selection);
    case ResultsFormat::OpenFootballJson:
        if (selection.empty()) return readOpenFootballJson(bytes);
        break;
    case ResultsFormat::None:
        break;
    }
    ResultsFile none;
    none.refusal = format == ResultsFormat::None ? "it is not a results file"
                                                 : "it is a JSON file: columns can be named and rows picked only in CSV files";
    return none;
}

} // namespace goalvane
