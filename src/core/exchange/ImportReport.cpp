#include "exchange/ImportReport.h"

#include <cerrno>
#include <unistd.h>

#include "base/AtomicFile.h"
#include "base/MessageText.h"
#include "exchange/ExchangeReader.h"
#include "exchange/ImportFlow.h"
#include "exchange/LineEnds.h"

namespace goalvane {
namespace {

constexpr int kBadDataAtLine = 514;

} // namespace

std::string reportOf(const ReportedLine& reported) {
    const ImportMerge::Merged& merged = reported.merged;
    const std::string number = std::to_string(reported.lineNumber);
    if (merged.outcome == ImportMerge::Outcome::Rejected)
        return messageText(kBadDataAtLine, number) + " (" + merged.rejection + ")\n" + reported.text + "\n";
    std::string out;
    for (const std::string& removed : merged.removed)
        out += "The fixture of line " + number +
               " removed this one of its date and round, which shared a team with it:\n" + removed + "\n";
    return out;
}

void addClosingNotes(ImportSummary& summary, const ExchangeReadCounts& counts, ResultsFormat format) {
    if (counts.unread > 0)
        summary.notes.push_back(
            std::to_string(counts.unread) + (format == ResultsFormat::None ? " lines" : " matches") +
            " after the first " + std::to_string(kExchangeRecordLimit) +
            " were left unread: nothing of them was imported; import the file in parts, by "
            "date ranges (--from, --to)" +
            (format == ResultsFormat::Csv ? " or by rows picked (--where)" : ""));
    const int stored = counts.added + counts.updated;
    if (counts.rejected > 0 && (stored == 0 || counts.rejected > stored)) {
        summary.failure = stored == 0 ? "nothing was imported: all " + std::to_string(counts.rejected) +
                                            " of its lines were rejected"
                                      : "more than half of its lines were rejected (" +
                                            std::to_string(counts.rejected) + " of " +
                                            std::to_string(counts.rejected + stored) + ")";
        summary.notes.insert(summary.notes.begin(), "the import failed: " + summary.failure);
    }
}

void removeErrorFile(const ImportOptions& options) {
    if (!options.errorFile.empty()) ::unlink(options.errorFile.c_str());
}

void writeErrorFile(ImportSummary& summary, const std::string& reports, const ImportOptions& options) {
    std::string errors;
    for (const std::string& note : summary.notes) errors += note + "\n";
    errors += reports;
    if (errors.empty() || options.errorFile.empty()) return;
    summary.errorFileWritten = replaceFileContent(options.errorFile, withLineEnds(errors, options.unixMode));
    if (!summary.errorFileWritten)
        summary.errorFileProblem = options.errorFile + " could not be written: " + systemReason(errno);
}

} // namespace goalvane
