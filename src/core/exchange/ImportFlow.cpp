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
#include "league/DataOps.h"

namespace goalvane {
namespace {

constexpr int kUnableToOpenFile = 3013;
constexpr int kRecordLimitReached = 516;
constexpr int kBadDataAtLine = 514;

std::int64_t sizeOf(std::FILE* file) {
    struct stat info {};
    return ::fstat(::fileno(file), &info) == 0 ? info.st_size : 0;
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
    summary.read = true;

    std::string errors;
    const auto onRejected = [&](const RejectedLine& rejected) {
        errors += messageText(kBadDataAtLine, std::to_string(rejected.lineNumber));
        errors += " (" + rejected.reason + ")\n" + rejected.text + "\n";
    };

    const std::int64_t size = clipboardText.empty() ? sizeOf(in) : std::int64_t(clipboardText.size());
    progress.start("Importing.....", 0,
                   static_cast<std::int32_t>(std::clamp<std::int64_t>(size, 0, INT32_MAX)));
    ImportMerge merge(data, start, end);
    const ExchangeReadCounts counts =
        readExchange(in, options.unixMode, options.separator, data.hasOption(ShootOut), merge, progress, onRejected);
    if (counts.limitReached) prompter.ask(kRecordLimitReached, StyleStopOk);
    progress.close();
    std::fclose(in);

    summary.added = counts.added;
    summary.updated = counts.updated;
    summary.rejected = counts.rejected;
    if (!errors.empty()) replaceFileContent(options.errorFile, withLineEnds(errors, options.unixMode));
    return summary;
}

} // namespace goalvane
