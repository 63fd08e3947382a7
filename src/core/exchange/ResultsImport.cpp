#include "exchange/ResultsImport.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>
#include <unordered_set>

#include "base/Cp1252.h"
#include "base/Progress.h"
#include "exchange/ImportMerge.h"
#include "exchange/RecordName.h"
#include "exchange/ResultsOdds.h"
#include "league/DataOps.h"
#include "league/FixedText.h"

namespace goalvane {
namespace {

// The statuses a file marks beside Listed, as the file words them and as a status name of the
// records that means the same starts.
struct StatusWord {
    ResultsStatus status;
    std::string_view word;
    std::string_view stem;
};
constexpr StatusWord kStatusWords[] = {{ResultsStatus::Postponed, "postponed", "postpone"},
                                       {ResultsStatus::Cancelled, "cancelled", "cancel"},
                                       {ResultsStatus::Abandoned, "abandoned", "abandon"}};

// The status of the records whose name starts with stem (case aside); 0 (not played) when none
// does.
int recordsStatus(DataOps& data, std::string_view stem) {
    for (int k = 2; k < kStatusCount; ++k) {
        const std::string_view name = data.statusName(k);
        if (name.size() >= stem.size() && std::equal(stem.begin(), stem.end(), name.begin(), [](char a, char b) {
                return a == std::tolower(static_cast<unsigned char>(b));
            }))
            return k;
    }
    return 0;
}

} // namespace

bool resultsNameNewTeams(DataOps& data, const ResultsFile& results) {
    const auto unknown = [&data](const std::string& text) {
        const RecordName made = recordNameOf(text);
        // A name with a fault or nothing but blanks makes no team, since its match would be
        // rejected.
        return made.fault.empty() && !withoutTrailingBlanks(made.name).empty() && data.findTeamByName(made.name) == 0;
    };
    return std::any_of(results.matches.begin(), results.matches.end(), [&](const ResultsMatch& match) {
        return match.rejection.empty() && (unknown(match.homeTeam) || unknown(match.awayTeam));
    });
}

ResultsMerged mergeResults(DataOps& data, const ResultsFile& results, ImportMerge& merge, Progress& progress,
                           std::int64_t totalBytes, const std::function<void(const ReportedLine&)>& onReported,
                           std::vector<std::string>& notes) {
    ResultsMerged out;
    // A file names each team many times: each name is made once, and a transliteration told once.
    std::unordered_map<std::string, RecordName> made;
    const auto recordName = [&made](const std::string& text) -> const RecordName& {
        const auto [found, first] = made.try_emplace(text);
        if (first) found->second = recordNameOf(text);
        return found->second;
    };
    std::unordered_set<std::string> told;
    const auto nameOf = [&](const std::string& text, std::string& name) {
        const RecordName& record = recordName(text);
        if (!record.fault.empty()) return "the name \"" + text + "\" " + record.fault;
        name = record.name;
        if (record.transliterated && told.insert(text).second)
            notes.push_back("the name \"" + text + "\" is imported as \"" + cp1252ToUtf8(name) + "\"");
        return std::string();
    };
    // The records' status of each marked one, and how many matches marked so had none.
    int statuses[std::size(kStatusWords)];
    int unnamed[std::size(kStatusWords)] = {};
    for (std::size_t s = 0; s < std::size(kStatusWords); ++s) statuses[s] = recordsStatus(data, kStatusWords[s].stem);

    // A match as a line for the merge; why it can be none.
    const auto lineOf = [&](const ResultsMatch& match, ExchangeLine& line) {
        std::string rejection = match.rejection;
        if (rejection.empty()) rejection = nameOf(match.homeTeam, line.homeTeam);
        if (rejection.empty()) rejection = nameOf(match.awayTeam, line.awayTeam);
        if (!rejection.empty()) return rejection;
        // A referee the records cannot name is no official of theirs.
        line.referee = recordName(match.referee).name;
        line.date = match.date;
        line.status = match.played ? 1 : 0;
        for (std::size_t s = 0; s < std::size(kStatusWords); ++s)
            if (match.status == kStatusWords[s].status) line.status = statuses[s];
        line.homeGoals = match.played ? match.homeGoals : 0;
        line.awayGoals = match.played ? match.awayGoals : 0;
        return rejection;
    };

    // The matches in range, for the moves first; each name is made once for both walks.
    std::vector<ImportMerge::Listed> listed;
    for (const ResultsMatch& match : results.matches) {
        ExchangeLine line;
        if (lineOf(match, line).empty() && merge.inRange(line.date))
            listed.push_back({line.date, line.homeTeam, line.awayTeam});
    }
    out.moved = merge.moveUnplayed(listed);
    listed = {};

    ExchangeReadCounts& counts = out.counts;
    int inRange = 0;
    const std::size_t total = results.matches.size();
    int withOdds = 0;
    for (std::size_t i = 0; i < total; ++i) {
        const ResultsMatch& match = results.matches[i];
        ExchangeLine line;
        ImportMerge::Merged merged;
        merged.rejection = lineOf(match, line);
        if (merged.rejection.empty() && !merge.inRange(line.date)) {
            ++counts.outsideRange;
            continue;
        }
        // The limit counts the matches in range only.
        if (inRange++ == kExchangeRecordLimit) counts.limitReached = true;
        if (counts.limitReached) {
            ++counts.unread;
            continue;
        }
        if (merged.rejection.empty()) {
            for (std::size_t s = 0; s < std::size(kStatusWords); ++s)
                if (match.status == kStatusWords[s].status && line.status == 0) ++unnamed[s];
            merged = merge.merge(line);
            if (merged.outcome != ImportMerge::Outcome::Rejected && match.odds) {
                keepOdds(data, line.date, line.homeTeam, line.awayTeam, *match.odds);
                ++withOdds;
            }
        }
        if (counts.count(merged) && onReported) onReported(ReportedLine{match.lineNumber, std::string(match.text), merged});
        const std::int64_t done = totalBytes * std::int64_t(i + 1) / std::int64_t(total);
        progress.setPosition(static_cast<std::int32_t>(std::min<std::int64_t>(done, INT32_MAX)), false);
    }
    if (withOdds > 0)
        notes.push_back("the odds of " + std::to_string(withOdds) + (withOdds == 1 ? " match are" : " matches are") +
                        " kept beside the data file");
    counts.exchangeText = true;
    for (std::size_t s = 0; s < std::size(kStatusWords); ++s)
        if (unnamed[s] > 0)
            notes.push_back(std::to_string(unnamed[s]) + " matches the file marks " + std::string(kStatusWords[s].word) +
                            " are imported as not played: no match status of the records is named so");
    return out;
}

} // namespace goalvane
