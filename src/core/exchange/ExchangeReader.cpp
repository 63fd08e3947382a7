#include "exchange/ExchangeReader.h"

#include <algorithm>

#include "app/Progress.h"
#include "exchange/ExchangeLine.h"
#include "exchange/TextLineReader.h"

namespace goalvane {

bool ExchangeReadCounts::count(ImportMerge::Outcome outcome) {
    if (outcome == ImportMerge::Outcome::Added)
        ++added;
    else if (outcome == ImportMerge::Outcome::Updated)
        ++updated;
    else
        ++rejected;
    return outcome == ImportMerge::Outcome::Rejected;
}

ExchangeReadCounts readExchange(std::FILE* in, bool binary, char separator, bool shootOut, ImportMerge& merge,
                                Progress& progress,
                                const std::function<void(const RejectedLine&)>& onRejected) {
    ExchangeReadCounts counts;
    TextLineReader reader(in, kMaximumLineLength, binary);
    std::int64_t lineNumber = 1;
    int limit = kExchangeRecordLimit;
    std::string line;
    while (limit > 0 && reader.next(line)) {
        const std::int64_t number = lineNumber;
        if (line.back() == '\n') ++lineNumber;
        if (const std::optional<char> set = separatorSetBy(line)) separator = *set;
        if (!isExchangeLine(line, separator)) continue;

        ParsedExchangeLine parsed = parseExchangeLine(line, separator, shootOut);
        std::string rejection = std::move(parsed.rejection);
        ImportMerge::Outcome outcome = ImportMerge::Outcome::Rejected;
        if (parsed.line) outcome = merge.merge(*parsed.line, rejection);
        if (counts.count(outcome) && onRejected) {
            std::size_t length = line.size();
            while (length > 0 && (line[length - 1] == '\n' || line[length - 1] == '\r')) --length;
            onRejected(RejectedLine{number, line.substr(0, length), rejection});
        }
        progress.setPosition(static_cast<std::int32_t>(std::min<std::int64_t>(reader.position(), INT32_MAX)),
                             false);
        --limit;
    }
    counts.limitReached = limit == 0;
    return counts;
}

} // namespace goalvane
