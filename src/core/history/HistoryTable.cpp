#include "history/HistoryTable.h"

#include <algorithm>

#include "base/CsvCell.h"

namespace goalvane {
namespace {

void addRow(std::string& out, const std::vector<std::string>& cells, const std::vector<std::size_t>& widths,
            const std::vector<bool>& numeric) {
    std::string line;
    for (std::size_t c = 0; c < cells.size() && c < widths.size(); ++c) {
        const std::string padding(widths[c] - std::min(widths[c], cells[c].size()), ' ');
        if (c > 0) line += "  ";
        line += c < numeric.size() && numeric[c] ? padding + cells[c] : cells[c] + padding;
    }
    line.erase(line.find_last_not_of(' ') + 1);
    out += line + "\n";
}

} // namespace

std::string HistoryTable::text() const {
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    std::vector<std::size_t> widths(titles.size(), 0);
    for (std::size_t c = 0; c < titles.size(); ++c) widths[c] = titles[c].size();
    for (const auto& row : rows)
        for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c)
            widths[c] = std::max(widths[c], row[c].size());
    if (!lines.empty()) out += "\n";
    addRow(out, titles, widths, numeric);
    for (const auto& row : rows) addRow(out, row, widths, numeric);
    return out;
}

std::string HistoryTable::csv() const {
    std::string out;
    const auto addCsvRow = [&](const std::vector<std::string>& cells) {
        for (std::size_t c = 0; c < cells.size(); ++c) out += (c ? "," : "") + csvCell(cells[c]);
        out += "\n";
    };
    addCsvRow(titles);
    for (const auto& row : rows) addCsvRow(row);
    return out;
}

} // namespace goalvane
