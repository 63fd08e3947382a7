#include "exchange/ExchangeReader.h"

#include <algorithm>

#include "base/Progress.h"
#include "exchange/ExchangeLine.h"
#include "exchange/TextLineReader.h"

namespace goalvane {

bool ExchangeReadCounts::count(const ImportMerge::Merged& merged) {
    if (merged.outcome == ImportMerge::Outcome::Added)
        ++added;
    else if (merged.outcome == ImportMerge::Outcome::Updated)
        ++updated;
    else if (merged.outcome == ImportMerge::Outcome::OutsideRange)
        ++outsideRange;
    else
        ++rejected;
    removed += static_cast<int>(merged.removed.size());
    return merged.outcome == ImportMerge::Outcome::Rejected || !merged.removed.empty();
}

ExchangeReadCounts readExchange(std::FILE* in, bool binary, char separator, bool shootOut, ImportMerge& merge,
                                Progress& progress,
                                const std::function<void(const ReportedLine&)>& onReported) {
    ExchangeReadCounts counts;
    TextLineReader reader(in, kMaximumLineLength, binary);
    std::int64_t lineNumber = 1;
    int limit = kExchangeRecordLimit;
    std::string line;
    while (reader.next(line)) {
        const std::int64_t number = lineNumber;
        if (line.back() == '\n') ++lineNumber;
        if (const std::optional<char> set = separatorSetBy(line)) {
            separator = *set;
            counts.exchangeText = true;
        }
        if (!isExchangeLine(line, separator)) continue;
        counts.exchangeText = true;
        // Past the limit the lines are only counted.
        if (limit == 0) {
            ++counts.unread;
            continue;
        }

        ParsedExchangeLine parsed = parseExchangeLine(line, separator, shootOut);
        ImportMerge::Merged merged;
        if (parsed.line)
            merged = merge.merge(*parsed.line);
        else
            merged.rejection = std::move(parsed.rejection);
        if (counts.count(merged) && onReported) {
            std::size_t length = line.size();
            while (length > 0 && (line[length - 1] == '\n' || line[length - 1] == '\r')) --length;
            onReported(ReportedLine{number, line.substr(0, length), merged});
        }
        progress.setPosition(static_cast<std::int32_t>(std::min<std::int64_t>(reader.position(), INT32_MAX)),
                             false);
        // The limit counts the lines in range only.
        if (merged.outcome != ImportMerge::Outcome::OutsideRange) --limit;
    }
    counts.limitReached = limit == 0;
    return counts;
}

} // namespace goalvane
