#include "reports/HistoryTablePrint.h"

#include <algorithm>
#include <vector>

#include "print/PrtDlg.h"

namespace goalvane {
namespace {

constexpr std::int32_t kFirstRow = 20;
constexpr std::int32_t kRowStep = 18;
constexpr std::int32_t kLastRowStart = 980;
constexpr std::int32_t kPadding = 3;

// The left edge of each column and the right edge of the last, over 0..1000 by the widest text.
std::vector<std::int32_t> columnEdges(const HistoryTable& table) {
    std::vector<std::size_t> widths(table.titles.size());
    for (std::size_t c = 0; c < widths.size(); ++c) widths[c] = table.titles[c].size() + 2;
    for (const auto& row : table.rows)
        for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c)
            widths[c] = std::max(widths[c], row[c].size() + 2);
    std::size_t total = 0;
    for (const std::size_t width : widths) total += width;
    std::vector<std::int32_t> edges{0};
    std::size_t sum = 0;
    for (const std::size_t width : widths) {
        sum += width;
        edges.push_back(static_cast<std::int32_t>(total == 0 ? 1000 : sum * 1000 / total));
    }
    return edges;
}

void cells(PrtDlg& engine, const HistoryTable& table, const std::vector<std::string>& texts,
           const std::vector<std::int32_t>& edges, std::int32_t y, bool bold) {
    for (std::size_t c = 0; c < texts.size() && c + 1 < edges.size(); ++c) {
        const bool numeric = c < table.numeric.size() && table.numeric[c];
        engine.text(texts[c], numeric ? edges[c + 1] - kPadding : edges[c] + kPadding, y, 10,
                    numeric ? TextAlign::Right : TextAlign::Left, bold);
    }
}

void headings(PrtDlg& engine, const HistoryTable& table, const std::vector<std::int32_t>& edges) {
    if (!table.lines.empty()) engine.text(table.lines.front(), 500, -25, 14, TextAlign::Centre, true);
    cells(engine, table, table.titles, edges, 2, true);
    engine.line(0, 0, 1000, 0, 3);
}

void closeFrame(PrtDlg& engine, const std::vector<std::int32_t>& edges, std::int32_t bottom) {
    engine.line(0, bottom, 1000, bottom, 3);
    engine.line(0, 0, 0, bottom, 3);
    engine.line(1000, 0, 1000, bottom, 3);
    for (std::size_t c = 1; c + 1 < edges.size(); ++c) engine.line(edges[c], 0, edges[c], bottom, 1);
}

} // namespace

PrintReport historyTablePrint(const std::string& title, HistoryTable table) {
    return {title, 1, 999, [title, table = std::move(table)](PrtDlg& engine) {
                const std::vector<std::int32_t> edges = columnEdges(table);
                engine.beginPage(title, 0);
                headings(engine, table, edges);
                std::int32_t r = kFirstRow;
                for (std::size_t i = 0; i < table.rows.size() && !engine.aborted(); ++i) {
                    engine.line(0, r - 2, 1000, r - 2, 1);
                    cells(engine, table, table.rows[i], edges, r, false);
                    engine.pumpMessages();
                    r += kRowStep;
                    if (r > kLastRowStart && i + 1 < table.rows.size()) {
                        closeFrame(engine, edges, r - 2);
                        engine.endPage();
                        engine.beginPage(title, 0);
                        headings(engine, table, edges);
                        r = kFirstRow;
                    }
                }
                if (!engine.aborted()) closeFrame(engine, edges, r - 2);
                engine.endPage();
            }};
}

} // namespace goalvane
