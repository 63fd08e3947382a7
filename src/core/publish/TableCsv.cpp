#include "publish/TableCsv.h"

#include "base/Cp1252.h"
#include "base/CsvCell.h"

namespace goalvane {
namespace {

std::string field(std::string_view cp1252) {
    return csvCell(cp1252ToUtf8(cp1252));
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
