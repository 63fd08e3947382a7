#pragma once

// The comma-separated text of the public results files: a record per line, fields between
// commas, a field in double quotes may hold commas, line ends and doubled quotes ("").

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace goalvane {

struct CsvRecord {
    std::int64_t lineNumber = 0; // 1-based line the record starts on
    std::string_view text;       // the record as it stands in the file, without its line end
    std::vector<std::string> fields;
};

struct CsvRecords {
    std::vector<CsvRecord> records;
    std::string damage; // empty, or why the text is not whole CSV (a quote left open)
};

// Splits text into records. A UTF-8 byte-order mark at the start is passed over; CR LF, LF and
// a lone CR end records alike.
CsvRecords readCsvRecords(std::string_view text);

// A field without the spaces and tabs around it.
std::string_view trimmedCsvField(std::string_view text);

// text without a UTF-8 byte-order mark at its start.
std::string_view withoutByteOrderMark(std::string_view text);

} // namespace goalvane
