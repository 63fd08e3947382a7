/*
 * Builds the CSV text of one snapshot division, passing every title, name and cell through one
 * helper that converts it from CP1252 to UTF-8 and quotes it when needed.
 */
#include "publish/TableCsv.h"

#include "app/Cp1252.h"

namespace goalvane {
namespace {

std::string field(std::string_view cp1252) {
    const std::string text = cp1252ToUtf8(cp1252);
    // Quotes inside a quoted field are doubled, so A "B" becomes "A ""B""", while text without
    // comma, quote, CR or LF stays bare.
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

} // namespace

std::string tableCsv(const SiteDivision& division) {
    std::string out = "Position,Team";
    for (const std::string& title : division.table.titles) out += ',' + field(title);
    out += "\r\n";
    for (std::size_t row = 0; row < division.table.rows.size(); ++row) {
        out += std::to_string(row + 1) + ',' + field(division.table.rows[row].name);
        for (const std::string& cell : division.table.rows[row].cells) out += ',' + field(cell);
        out += "\r\n";
    }
    return out;
}

} // namespace goalvane
