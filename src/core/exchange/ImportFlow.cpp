#include "exchange/ImportFlow.h"

#include <algorithm>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include "app/AtomicFile.h"
#include "app/MessageText.h"
#include "app/Progress.h"
#include "app/Prompter.h"
#include "exchange/Clipboard.h"
#include "exchange/ExchangeReader.h"
#include "exchange/ImportMerge.h"
#include "exchange/LineEnds.h"
#include "exchange/ResultsImport.h"
#include "league/DataOps.h"

namespace goalvane {
namespace {

constexpr int kUnableToOpenFile = 3013;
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

// The whole of a file, or nothing when it is larger than limit bytes or cannot be read.
std::optional<std::string> wholeFile(std::FILE* in, std::size_t limit) {
    std::string bytes;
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
    return std::to_string(summary.added) + " new, " + std::to_string(summary.updated) + " updated, " +
           std::to_string(summary.rejected) + " rejected";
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
    ::unlink(options.errorFile.c_str());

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
        in = std::fopen(parameters.fileName.c_str(), "rb");
    }
    if (!in) {
        prompter.ask(kUnableToOpenFile, StyleStopOk);
        return summary;
    }
    char head[kHeadBytes];
    const std::size_t headSize = std::fread(head, 1, sizeof head, in);
    const ResultsFormat format = resultsFormatOf(std::string_view(head, headSize));
    std::rewind(in);

    std::string errors;
    const auto onRejected = [&](const RejectedLine& rejected) {
        errors += messageText(kBadDataAtLine, std::to_string(rejected.lineNumber));
        errors += " (" + rejected.reason + ")\n" + rejected.text + "\n";
    };
    const std::int64_t size = clipboardText.empty() ? sizeOf(in) : std::int64_t(clipboardText.size());
    const auto startProgress = [&] {
        progress.start("Importing.....", 0,
                       static_cast<std::int32_t>(std::clamp<std::int64_t>(size, 0, INT32_MAX)));
    };

    ExchangeReadCounts counts;
    if (format == ResultsFormat::None) {
        summary.read = true;
        startProgress();
        ImportMerge merge(data, start, end, options.newTeamDivision);
        counts = readExchange(in, options.unixMode, options.separator, data.hasOption(ShootOut), merge, progress,
                              onRejected);
    } else {
        // Read and checked whole first, so that a damaged file stores nothing.
        const std::optional<std::string> bytes = wholeFile(in, kLargestResultsFile);
        const ResultsFile results =
            bytes ? readResultsFile(*bytes, format) : ResultsFile{{}, "it is larger than 64 MB or cannot be read"};
        std::fclose(in);
        in = nullptr;
        if (!results.refusal.empty()) {
            summary.refusal = results.refusal;
            prompter.ask(kResultsFileRefused, StyleStopOk, summary.fileName, results.refusal);
            return summary;
        }
        std::uint32_t newTeamDivision = options.newTeamDivision;
        if (options.askNewTeamDivision) {
            const std::optional<std::uint32_t> chosen = options.askNewTeamDivision();
            if (!chosen) return summary;
            newTeamDivision = *chosen;
        }
        summary.read = true;
        startProgress();
        ImportMerge merge(data, start, end, newTeamDivision);
        counts = mergeResults(results, merge, progress, size, onRejected);
    }
    if (counts.limitReached) prompter.ask(kRecordLimitReached, StyleStopOk);
    progress.close();
    if (in) std::fclose(in);

    summary.added = counts.added;
    summary.updated = counts.updated;
    summary.rejected = counts.rejected;
    if (!errors.empty()) replaceFileContent(options.errorFile, withLineEnds(errors, options.unixMode));
    return summary;
}

} // namespace goalvane
