#include "exchange/ResultsImport.h"

#include <algorithm>
#include <set>

#include "app/Cp1252.h"
#include "app/Progress.h"
#include "exchange/ImportMerge.h"
#include "exchange/RecordName.h"
#include "exchange/ResultsOdds.h"
#include "league/DataOps.h"
#include "league/FixedText.h"

namespace goalvane {

bool resultsNameNewTeams(DataOps& data, const ResultsFile& results) {
    const auto unknown = [&data](const std::string& text) {
        const RecordName made = recordNameOf(text);
        return made.fault.empty() && !withoutTrailingBlanks(made.name).empty() && data.findTeamByName(made.name) == 0;
    };
    return std::any_of(results.matches.begin(), results.matches.end(), [&](const ResultsMatch& match) {
        return match.rejection.empty() && (unknown(match.homeTeam) || unknown(match.awayTeam));
    });
}

ExchangeReadCounts mergeResults(DataOps& data, const ResultsFile& results, ImportMerge& merge, Progress& progress,
                                std::int64_t totalBytes, const std::function<void(const ReportedLine&)>& onReported,
                                std::vector<std::string>& notes) {
    ExchangeReadCounts counts;
    std::set<std::string> told;
    const auto nameOf = [&](const std::string& text, std::string& name) {
        const RecordName made = recordNameOf(text);
        if (!made.fault.empty()) return "the name \"" + text + "\" " + made.fault;
        name = made.name;
        if (made.transliterated && told.insert(text).second)
            notes.push_back("the name \"" + text + "\" is imported as \"" + cp1252ToUtf8(name) + "\"");
        return std::string();
    };
    const std::size_t total = results.matches.size();
    int withOdds = 0;
    for (std::size_t i = 0; i < total; ++i) {
        const ResultsMatch& match = results.matches[i];
        ImportMerge::Merged merged;
        merged.rejection = match.rejection;
        ExchangeLine line;
        if (merged.rejection.empty()) merged.rejection = nameOf(match.homeTeam, line.homeTeam);
        if (merged.rejection.empty()) merged.rejection = nameOf(match.awayTeam, line.awayTeam);
        if (merged.rejection.empty()) {
            // A referee the records cannot name is no official of theirs.
            line.referee = recordNameOf(match.referee).name;
            line.date = match.date;
            line.status = match.played ? 1 : 0;
            line.homeGoals = match.played ? match.homeGoals : 0;
            line.awayGoals = match.played ? match.awayGoals : 0;
            merged = merge.merge(line);
            if (merged.outcome != ImportMerge::Outcome::Rejected && match.odds) {
                keepOdds(data, line.date, line.homeTeam, line.awayTeam, *match.odds);
                ++withOdds;
            }
        }
        if (counts.count(merged) && onReported) onReported(ReportedLine{match.lineNumber, match.text, merged});
        const std::int64_t done = totalBytes * std::int64_t(i + 1) / std::int64_t(total);
        progress.setPosition(static_cast<std::int32_t>(std::min<std::int64_t>(done, INT32_MAX)), false);
    }
    if (withOdds > 0)
        notes.push_back("the odds of " + std::to_string(withOdds) + (withOdds == 1 ? " match are" : " matches are") +
                        " kept beside the data file");
    counts.exchangeText = true;
    counts.unread = results.unread;
    counts.limitReached = results.unread > 0;
    return counts;
}

} // namespace goalvane
