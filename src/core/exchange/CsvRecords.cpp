#include "exchange/CsvRecords.h"

namespace goalvane {

std::string_view withoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.substr(0, kMark.size()) == kMark ? text.substr(kMark.size()) : text;
}

std::optional<std::size_t> csvColumnNamed(const std::vector<std::string>& header, std::string_view name) {
    for (std::size_t i = 0; i < header.size(); ++i)
        if (trimmedCsvField(header[i]) == name) return i;
    return std::nullopt;
}

std::string_view trimmedCsvField(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

CsvRecords::CsvRecords(std::string_view text) : text_(withoutByteOrderMark(text)) {}

bool CsvRecords::next(CsvRecord& record) {
    if (at_ >= text_.size() || !damage_.empty()) return false;
    record.lineNumber = line_;
    record.fields.clear();
    const std::size_t begin = at_;
    std::size_t fieldStart = at_;
    std::string* owned = nullptr; // the field being read, once a quote made it differ from the text
    bool quoted = false;
    bool ended = false;
    const auto endField = [&](std::size_t end) {
        record.fields.push_back(owned ? std::string_view(*owned) : text_.substr(fieldStart, end - fieldStart));
        owned = nullptr;
    };
    while (at_ < text_.size() && !ended) {
        const char c = text_[at_++];
        if (quoted) {
            if (c == '"') {
                if (at_ < text_.size() && text_[at_] == '"') {
                    owned->push_back('"');
                    ++at_;
                } else {
                    quoted = false;
                }
            } else {
                if (c == '\n' || (c == '\r' && (at_ == text_.size() || text_[at_] != '\n'))) ++line_;
                owned->push_back(c);
            }
        } else if (c == '"') {
            if (!owned) owned = &unquoted_.emplace_back(text_.substr(fieldStart, at_ - 1 - fieldStart));
            quoted = true;
        } else if (c == ',') {
            endField(at_ - 1);
            fieldStart = at_;
        } else if (c == '\n' || c == '\r') {
            endField(at_ - 1);
            if (c == '\r' && at_ < text_.size() && text_[at_] == '\n') ++at_;
            ++line_;
            ended = true;
        } else if (owned) {
            owned->push_back(c);
        }
    }
    if (quoted) {
        damage_ = "a quoted field that starts on line " + std::to_string(record.lineNumber) + " is not closed";
        return false;
    }
    if (!ended) endField(at_);
    std::size_t end = at_;
    while (end > begin && (text_[end - 1] == '\n' || text_[end - 1] == '\r')) --end;
    record.text = text_.substr(begin, end - begin);
    return true;
}

} // namespace goalvane
