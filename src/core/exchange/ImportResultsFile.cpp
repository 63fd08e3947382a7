#include "exchange/ImportMerged.h"

#include <algorithm>

#include "base/Progress.h"
#include "exchange/ImportFlow.h"
#include "exchange/ImportMerge.h"
#include "exchange/ImportReport.h"
#include "exchange/ImportSource.h"
#include "exchange/ResultsImport.h"
#include "league/DataOps.h"

namespace goalvane {
namespace {

// A results file is read whole; a season of a league is some tens of kilobytes.
constexpr std::size_t kLargestResultsFile = 64u << 20;

// The whole of a file of about size bytes, in one buffer; nothing when it is larger than limit
// bytes or cannot be read.
std::optional<std::string> wholeFile(std::FILE* in, std::int64_t size, std::size_t limit) {
    std::string bytes;
    bytes.reserve(std::clamp<std::size_t>(std::size_t(std::max<std::int64_t>(size, 0)), 0, limit));
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) {
        if (bytes.size() + n > limit) return std::nullopt;
        bytes.append(buffer, n);
    }
    if (std::ferror(in)) return std::nullopt;
    return bytes;
}

// How the file was read: its encoding, what the reader noticed, the rows not picked.
void addReadingNotes(const ResultsFile& results, std::vector<std::string>& notes) {
    if (results.readAsCp1252) notes.push_back("the file is not UTF-8 text and was read as Windows-1252");
    notes.insert(notes.end(), results.notes.begin(), results.notes.end());
    if (results.notSelected > 0)
        notes.push_back(std::to_string(results.notSelected) +
                        " rows were passed over: --where did not pick them");
}

// The matches the merge had to put in a later round of their date.
void addRoundNotes(const ImportMerge& merge, const DataOps& data, std::vector<std::string>& notes) {
    if (merge.repeatedPairings() > 0)
        notes.push_back(std::to_string(merge.repeatedPairings()) +
                        " matches repeat a pairing the file has on their date already and were added in "
                        "a later round of it");
    if (merge.laterRounds() > 0 && !data.hasOption(CombineRounds))
        notes.push_back(std::to_string(merge.laterRounds()) +
                        " matches share a team with another match of their date and went into a later "
                        "round of it: the tables count them with \"Combine all rounds in one league "
                        "table?\" on (System Options, or gvane-cli options)");
}

} // namespace

ImportMerged mergeResultsFile(DataOps& data, const ImportSource& source, const SourceLayout& layout,
                              ImportRange range, const ImportOptions& options, Progress& progress) {
    ImportMerged merged;
    // Read and checked whole first, so that a damaged file stores nothing.
    const std::optional<std::string> bytes = wholeFile(source.file(), source.size(), kLargestResultsFile);
    if (!bytes) {
        merged.refusal = "it is larger than 64 MB or cannot be read";
        return merged;
    }
    const ResultsFile results = readResultsFile(*bytes, layout.format, options.selection);
    if (!results.refusal.empty()) {
        merged.refusal = results.refusal;
        return merged;
    }
    std::uint32_t newTeamDivision = options.newTeamDivision;
    if (options.askNewTeamDivision && resultsNameNewTeams(data, results)) {
        const std::optional<std::uint32_t> chosen = options.askNewTeamDivision();
        if (!chosen) {
            merged.cancelled = true;
            return merged;
        }
        newTeamDivision = *chosen;
    }
    addReadingNotes(results, merged.notes);

    startImportProgress(progress, source);
    ImportMerge merge(data, range.start, range.end, newTeamDivision, ImportMerge::Rule::Results);
    merge.setMarkChanged(options.markChanged);
    const ResultsMerged byResults = mergeResults(
        data, results, merge, progress, source.size(),
        [&](const ReportedLine& reported) { merged.reports += reportOf(reported); }, merged.notes);
    merged.counts = byResults.counts;
    merged.moved = static_cast<int>(byResults.moved.size());
    for (const std::string& moved : byResults.moved) merged.reports += moved + "\n";
    merged.firstDate = merge.firstDate();
    progress.close();
    addRoundNotes(merge, data, merged.notes);
    return merged;
}

} // namespace goalvane
