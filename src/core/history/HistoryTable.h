#pragma once

// A report of the seasons as a table of texts (cp1252), for the terminal or as CSV.

#include <string>
#include <vector>

namespace goalvane {

struct HistoryTable {
    std::vector<std::string> lines;  // text above the table (a title, a summary)
    std::vector<std::string> titles; // the column titles
    std::vector<bool> numeric;       // per column: right-aligned
    std::vector<std::vector<std::string>> rows;

    // The lines, then the columns padded to their widest text, two spaces apart; line feeds.
    std::string text() const;
    // The titles and rows as CSV cells (csvCell), line feeds; the lines left out.
    std::string csv() const;
};

} // namespace goalvane
