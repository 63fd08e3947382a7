#include "exchange/ImportFlow.h"

#include "base/Prompter.h"
#include "base/StringTable.h"
#include "exchange/ImportMerged.h"
#include "exchange/ImportReport.h"
#include "exchange/ImportSource.h"

namespace goalvane {
namespace {

constexpr int kRecordLimitReached = 516;
constexpr int kSourceRefused = 3017;

// The summary of an import refused before anything of it was stored: message 3017 says why.
ImportSummary refused(ImportSummary summary, std::string reason, Prompter& prompter) {
    summary.refusal = std::move(reason);
    prompter.ask(kSourceRefused, StyleStopOk, summary.fileName, summary.refusal);
    return summary;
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

ImportSummary importFile(DataOps& data, const ImportParameters& parameters, const ImportOptions& options,
                         Progress& progress, Prompter& prompter, Clipboard* clipboard) {
    ImportSummary summary;
    const bool allDates = parameters.flags & ImportAllDates;
    const ImportRange range{allDates ? 0 : parameters.start, allDates ? kLastImportDate : parameters.end};
    if (!allDates) {
        summary.start = range.start;
        summary.end = range.end;
    }
    removeErrorFile(options);

    ImportSource source(parameters, clipboard);
    summary.fileName = source.name();
    if (!source.refusal().empty()) return refused(summary, source.refusal(), prompter);
    if (!source.file()) {
        prompter.ask(kUnableToOpenFile, StyleStopOk);
        return summary;
    }
    const SourceLayout layout = sourceLayout(source.file(), options.selection);
    ImportMerged merged = layout.format == ResultsFormat::None
                              ? mergeExchangeText(data, source, layout, range, options, progress)
                              : mergeResultsFile(data, source, layout, range, options, progress);
    summary.firstDate = merged.firstDate;
    if (!merged.refusal.empty()) return refused(summary, merged.refusal, prompter);
    if (merged.cancelled) return summary;

    summary.read = true;
    const ExchangeReadCounts& counts = merged.counts;
    if (counts.limitReached) prompter.ask(kRecordLimitReached, StyleStopOk);
    summary.moved = merged.moved;
    summary.notes = std::move(merged.notes);
    addClosingNotes(summary, counts, layout.format);
    summary.added = counts.added;
    summary.updated = counts.updated;
    summary.rejected = counts.rejected;
    summary.removed = counts.removed;
    summary.outsideRange = counts.outsideRange;
    summary.unread = counts.unread;
    writeErrorFile(summary, merged.reports, options);
    return summary;
}

} // namespace goalvane
