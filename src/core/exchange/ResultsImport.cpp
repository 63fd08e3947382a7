#include "exchange/ResultsImport.h"

#include <algorithm>

#include "app/Cp1252.h"
#include "app/Progress.h"
#include "exchange/ImportMerge.h"
#include "league/Records.h"

namespace goalvane {

std::optional<std::string> recordNameOf(std::string_view utf8) {
    std::string name = utf8ToCp1252(utf8);
    // A "?" that was not in the name stands for a character cp1252 cannot hold.
    if (cp1252ToUtf8(name) != utf8) return std::nullopt;
    name.resize(std::min(name.size(), kNameSize - 1));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

ExchangeReadCounts mergeResults(const ResultsFile& results, ImportMerge& merge, Progress& progress,
                                std::int64_t totalBytes,
                                const std::function<void(const RejectedLine&)>& onRejected) {
    ExchangeReadCounts counts;
    int limit = kExchangeRecordLimit;
    const std::size_t total = results.matches.size();
    for (std::size_t i = 0; i < total && limit > 0; ++i, --limit) {
        const ResultsMatch& match = results.matches[i];
        std::string rejection = match.rejection;
        ImportMerge::Outcome outcome = ImportMerge::Outcome::Rejected;
        if (rejection.empty()) {
            ExchangeLine line;
            line.date = match.date;
            const std::optional<std::string> home = recordNameOf(match.homeTeam);
            const std::optional<std::string> away = recordNameOf(match.awayTeam);
            if (!home || !away) {
                rejection = "the name \"" + (home ? match.awayTeam : match.homeTeam) +
                            "\" has a character that team names cannot hold";
            } else {
                line.homeTeam = *home;
                line.awayTeam = *away;
                // A referee the records cannot name is no official of theirs.
                line.referee = recordNameOf(match.referee).value_or(std::string());
                line.status = match.played ? 1 : 0;
                line.homeGoals = match.played ? match.homeGoals : 0;
                line.awayGoals = match.played ? match.awayGoals : 0;
                outcome = merge.merge(line, rejection);
            }
        }
        if (counts.count(outcome) && onRejected)
            onRejected(RejectedLine{match.lineNumber, match.text, rejection});
        const std::int64_t done = total == 0 ? totalBytes : totalBytes * std::int64_t(i + 1) / std::int64_t(total);
        progress.setPosition(static_cast<std::int32_t>(std::min<std::int64_t>(done, INT32_MAX)), false);
    }
    counts.limitReached = total > std::size_t(kExchangeRecordLimit);
    return counts;
}

} // namespace goalvane
