#include "exchange/ImportFlow.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include "base/AtomicFile.h"
#include "base/FileChecks.h"
#include "base/MessageText.h"
#include "base/Progress.h"
#include "base/Prompter.h"
#include "base/StringTable.h"
#include "exchange/Clipboard.h"
#include "exchange/ExchangeReader.h"
#include "exchange/ImportMerge.h"
#include "exchange/LineEnds.h"
#include "exchange/ResultsImport.h"
#include "league/DataOps.h"

namespace goalvane {
namespace {

constexpr int kRecordLimitReached = 516;
constexpr int kBadDataAtLine = 514;
constexpr int kResultsFileRefused = 3017;
// A results file is read whole; a season of a league is some tens of kilobytes.
constexpr std::size_t kLargestResultsFile = 64u << 20;
// Enough of the start of a file to tell a results file's header from an exchange file.
constexpr std::size_t kHeadBytes = 4096;

std::int64_t sizeOf(std::FILE* file) {
    struct stat info {};
    return ::fstat(::fileno(file), &info) == 0 ? info.st_size : 0;
}

// The error file's entry for a line: what became of it, then the line.
std::string reportOf(const ReportedLine& reported) {
    const ImportMerge::Merged& merged = reported.merged;
    const std::string number = std::to_string(reported.lineNumber);
    if (merged.outcome == ImportMerge::Outcome::Rejected)
        return messageText(kBadDataAtLine, number) + " (" + merged.rejection + ")\n" + reported.text + "\n";
    std::string out;
    for (const std::string& removed : merged.removed)
        out += "The fixture of line " + number + " removed this one of its date and round, which shared a team with it:\n" +
               removed + "\n";
    return out;
}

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

} // namespace

std::string summaryLine(const ImportSummary& summary) {
    std::string line = std::to_string(summary.added) + " new, " + std::to_string(summary.updated) + " updated, " +
                       std::to_string(summary.rejected) + " rejected";
    if (summary.removed > 0) line += ", " + std::to_string(summary.removed) + " removed";
    if (summary.moved > 0) line += ", " + std::to_string(summary.moved) + " moved";
    if (summary.outsideRange > 0) line += ", " + std::to_string(summary.outsideRange) + " outside the range";
    return line;
}

ImportSummary importExchange(DataOps& data, const ImportParameters& parameters, const ImportOptions& options,
                             Progress& progress, Prompter& prompter, Clipboard* clipboard) {
    ImportSummary summary;
    const bool allDates = parameters.flags & ImportAllDates;
    const PackedDate start = allDates ? 0 : parameters.start;
    const PackedDate end = allDates ? kLastImportDate : parameters.end;
    if (!allDates) {
        summary.start = start;
        summary.end = end;
    }
    if (!options.errorFile.empty()) ::unlink(options.errorFile.c_str());
    const auto refuse = [&](std::string reason) {
        summary.refusal = std::move(reason);
        prompter.ask(kResultsFileRefused, StyleStopOk, summary.fileName, summary.refusal);
        return summary;
    };

    std::string clipboardText;
    std::FILE* in = nullptr;
    if (parameters.flags & ImportFromClipboard) {
        summary.fileName = "Clipboard";
        if (clipboard) {
            if (std::optional<std::string> text = clipboard->text()) {
                clipboardText = std::move(*text);
                // fmemopen refuses an empty buffer; an empty text reads as an empty file.
                in = clipboardText.empty() ? std::fopen("/dev/null", "rb")
                                           : ::fmemopen(clipboardText.data(), clipboardText.size(), "rb");
            }
        }
    } else {
        summary.fileName = parameters.fileName;
        // A folder cannot be read, a FIFO would wait for a writer and a device never end.
        if (isOtherThanRegularFile(parameters.fileName))
            return refuse("it is not a regular file (a folder, a FIFO or a device)");
        in = std::fopen(parameters.fileName.c_str(), "rb");
    }
    if (!in) {
        prompter.ask(kUnableToOpenFile, StyleStopOk);
        return summary;
    }
    char head[kHeadBytes];
    const std::size_t headSize = std::fread(head, 1, sizeof head, in);
    const std::vector<std::string> header = csvHeaderOf(std::string_view(head, headSize));
    ResultsFormat format = resultsFormatOf(std::string_view(head, headSize));
    if (format == ResultsFormat::None && !header.empty() && !options.selection.columns.empty())
        format = ResultsFormat::Csv;
    std::rewind(in);

    std::string reports;
    const auto onReported = [&](const ReportedLine& reported) { reports += reportOf(reported); };
    const std::int64_t size = clipboardText.empty() ? sizeOf(in) : std::int64_t(clipboardText.size());
    const auto startProgress = [&] {
        progress.start("Importing.....", 0,
                       static_cast<std::int32_t>(std::clamp<std::int64_t>(size, 0, INT32_MAX)));
    };

    ExchangeReadCounts counts;
    if (format == ResultsFormat::None) {
        startProgress();
        ImportMerge merge(data, start, end, options.newTeamDivision);
        merge.setTakeCoupon(options.takeCoupon);
        merge.setMarkChanged(options.markChanged);
        counts = readExchange(in, options.unixMode, options.separator, data.hasOption(ShootOut), merge, progress,
                              onReported);
        summary.firstDate = merge.firstDate();
        std::fclose(in);
        progress.close();
        // Nothing was stored: no line reached the merge. An empty file is no exchange file either.
        if (size == 0) return refuse("it is empty");
        if (!counts.exchangeText)
            return refuse(header.empty() ? "it is neither a results file nor an exchange file (no line of it is a fixture)"
                                         : unknownCsvLayout(header));
    } else {
        // Read and checked whole first, so that a damaged file stores nothing.
        const std::optional<std::string> bytes = wholeFile(in, size, kLargestResultsFile);
        std::fclose(in);
        if (!bytes) return refuse("it is larger than 64 MB or cannot be read");
        const ResultsFile results = readResultsFile(*bytes, format, options.selection);
        if (!results.refusal.empty()) return refuse(results.refusal);
        std::uint32_t newTeamDivision = options.newTeamDivision;
        if (options.askNewTeamDivision && resultsNameNewTeams(data, results)) {
            const std::optional<std::uint32_t> chosen = options.askNewTeamDivision();
            if (!chosen) return summary;
            newTeamDivision = *chosen;
        }
        if (results.readAsCp1252) summary.notes.push_back("the file is not UTF-8 text and was read as Windows-1252");
        summary.notes.insert(summary.notes.end(), results.notes.begin(), results.notes.end());
        if (results.notSelected > 0)
            summary.notes.push_back(std::to_string(results.notSelected) + " rows were passed over: --where did not pick them");
        startProgress();
        ImportMerge merge(data, start, end, newTeamDivision, ImportMerge::Rule::Results);
        merge.setMarkChanged(options.markChanged);
        ResultsMerged merged = mergeResults(data, results, merge, progress, size, onReported, summary.notes);
        counts = merged.counts;
        summary.moved = static_cast<int>(merged.moved.size());
        for (const std::string& moved : merged.moved) reports += moved + "\n";
        summary.firstDate = merge.firstDate();
        progress.close();
        if (merge.repeatedPairings() > 0)
            summary.notes.push_back(std::to_string(merge.repeatedPairings()) +
                                    " matches repeat a pairing the file has on their date already and were added in "
                                    "a later round of it");
        if (merge.laterRounds() > 0 && !data.hasOption(CombineRounds))
            summary.notes.push_back(std::to_string(merge.laterRounds()) +
                                    " matches share a team with another match of their date and went into a later "
                                    "round of it: the tables count them with \"Combine all rounds in one league "
                                    "table?\" on (System Options, or gvane-cli options)");
    }
    summary.read = true;
    if (counts.limitReached) prompter.ask(kRecordLimitReached, StyleStopOk);
    if (counts.unread > 0)
        summary.notes.push_back(std::to_string(counts.unread) + (format == ResultsFormat::None ? " lines" : " matches") +
                                " after the first " + std::to_string(kExchangeRecordLimit) +
                                " were left unread: nothing of them was imported; import the file in parts, by "
                                "date ranges (--from, --to)" +
                                (format == ResultsFormat::Csv ? " or by rows picked (--where)" : ""));
    const int stored = counts.added + counts.updated;
    if (counts.rejected > 0 && (stored == 0 || counts.rejected > stored)) {
        summary.failure = stored == 0 ? "nothing was imported: all " + std::to_string(counts.rejected) + " of its lines were rejected"
                                      : "more than half of its lines were rejected (" + std::to_string(counts.rejected) +
                                            " of " + std::to_string(counts.rejected + stored) + ")";
        summary.notes.insert(summary.notes.begin(), "the import failed: " + summary.failure);
    }

    summary.added = counts.added;
    summary.updated = counts.updated;
    summary.rejected = counts.rejected;
    summary.removed = counts.removed;
    summary.outsideRange = counts.outsideRange;
    summary.unread = counts.unread;
    std::string errors;
    for (const std::string& note : summary.notes) errors += note + "\n";
    errors += reports;
    if (!errors.empty() && !options.errorFile.empty()) {
        summary.errorFileWritten = replaceFileContent(options.errorFile, withLineEnds(errors, options.unixMode));
        if (!summary.errorFileWritten)
            summary.errorFileProblem = options.errorFile + " could not be written: " + systemReason(errno);
    }
    return summary;
}

} // namespace goalvane
