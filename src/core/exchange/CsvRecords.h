#pragma once

// The comma-separated text of the public results files: a record per line, fields between
// commas, a field in double quotes may hold commas, line ends and doubled quotes ("").

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace goalvane {

struct CsvRecord {
    std::int64_t lineNumber = 0; // 1-based line the record starts on
    std::string_view text;       // the record as it stands in the file, without its line end
    std::vector<std::string_view> fields;
};

// Reads the records of a text one after another, without copying it: a field is a view into the
// text, or, when it has quotes, into the reader's own copy of it without them. A UTF-8
// byte-order mark at the start is passed over; CR LF, LF and a lone CR end records alike.
class CsvRecords {
public:
    explicit CsvRecords(std::string_view text);

    // The next record, valid while the text and the reader live; false at the end of the text
    // or where it is damaged.
    bool next(CsvRecord& record);
    // Empty, or why the text is not whole CSV (a quote left open).
    const std::string& damage() const { return damage_; }

private:
    std::string_view text_;
    std::size_t at_ = 0;
    std::int64_t line_ = 1;
    std::deque<std::string> unquoted_; // fields with quotes, as their text without them
    std::string damage_;
};

// A field without the spaces and tabs around it.
std::string_view trimmedCsvField(std::string_view text);

// The first column of a header row named name (spaces around it aside); none when it has none.
std::optional<std::size_t> csvColumnNamed(const std::vector<std::string>& header, std::string_view name);

// text without a UTF-8 byte-order mark at its start.
std::string_view withoutByteOrderMark(std::string_view text);

} // namespace goalvane
