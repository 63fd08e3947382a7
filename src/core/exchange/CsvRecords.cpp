#include "exchange/CsvRecords.h"

#include <algorithm>

namespace goalvane {

std::string_view withoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.substr(0, kMark.size()) == kMark ? text.substr(kMark.size()) : text;
}

std::string_view trimmedCsvField(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

CsvRecords readCsvRecords(std::string_view text) {
    text = withoutByteOrderMark(text);
    CsvRecords out;
    std::int64_t line = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        CsvRecord record;
        record.lineNumber = line;
        const std::size_t begin = i;
        std::string field;
        bool quoted = false;
        bool ended = false;
        while (i < text.size() && !ended) {
            const char c = text[i++];
            if (quoted) {
                if (c == '"') {
                    if (i < text.size() && text[i] == '"') {
                        field += '"';
                        ++i;
                    } else {
                        quoted = false;
                    }
                } else {
                    if (c == '\n' || (c == '\r' && (i == text.size() || text[i] != '\n'))) ++line;
                    field += c;
                }
            } else if (c == '"') {
                quoted = true;
            } else if (c == ',') {
                record.fields.push_back(std::move(field));
                field.clear();
            } else if (c == '\n' || c == '\r') {
                if (c == '\r' && i < text.size() && text[i] == '\n') ++i;
                ++line;
                ended = true;
            } else {
                // The rest of a plain field at once: most fields hold no quote.
                const std::size_t stop = std::min(text.find_first_of(",\"\r\n", i), text.size());
                field.append(text.substr(i - 1, stop - (i - 1)));
                i = stop;
            }
        }
        if (quoted) {
            out.damage = "a quoted field that starts on line " + std::to_string(record.lineNumber) + " is not closed";
            return out;
        }
        record.fields.push_back(std::move(field));
        std::size_t end = i;
        while (end > begin && (text[end - 1] == '\n' || text[end - 1] == '\r')) --end;
        record.text = text.substr(begin, end - begin);
        out.records.push_back(std::move(record));
    }
    return out;
}

} // namespace goalvane
