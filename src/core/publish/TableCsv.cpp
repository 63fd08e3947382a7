#include "publish/TableCsv.h"

#include <string_view>

#include "app/Cp1252.h"

namespace goalvane {
namespace {

// A plain number ("-3", "+1.5"), which a spreadsheet reads as the number it is.
bool isNumber(std::string_view text) {
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
    const auto digits = [](std::string_view part) {
        return part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return !whole.empty() && digits(whole) && digits(fraction);
}

std::string field(std::string_view cp1252) {
    std::string text = cp1252ToUtf8(cp1252);
    // A spreadsheet runs a cell that starts like a formula: the leading apostrophe makes it text.
    if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos &&
        !isNumber(text))
        text.insert(0, 1, '\'');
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
