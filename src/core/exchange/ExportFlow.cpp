/*
 * Collects the whole export in memory, the header first and then a line per fixture, day by day,
 * and hands it to the file or the clipboard in one piece at the end. A file is opened before the
 * league is walked, so a path that cannot be opened ends the export early. Changed flags are only
 * noted during the walk and stored after the output has succeeded, so a failed export can be
 * repeated and finds the same fixtures.
 */
#include "exchange/ExportFlow.h"

#include <vector>

#include "app/FileChecks.h"
#include "app/Progress.h"
#include "app/Prompter.h"
#include "app/StringTable.h"
#include "app/TextUtils.h"
#include "exchange/Clipboard.h"
#include "exchange/ExchangeReader.h"
#include "exchange/ExportLine.h"
#include "exchange/HeaderTemplate.h"
#include "exchange/LineEnds.h"
#include "exchange/OutputFile.h"
#include "league/DataOps.h"
#include "store/DateClass.h"

namespace goalvane {
namespace {

constexpr int kRecordLimitReached = 516;

// A fixture whose changed flag the export clears once its line is safely out.
struct ExportedChange {
    // The date and index say where the fixture is stored, and the fixture is a copy with its
    // changed flag already cleared. The index holds only while no fixture is added or removed
    // between the walk and the final putFixture.
    PackedDate date;
    std::uint32_t index;
    FixtureRecord fixture;
};

// Both 0 and -1 stand for today, so parameters left at their defaults export today alone.
PackedDate resolved(PackedDate date) {
    return date == 0 || date == -1 ? DateClass::today() : date;
}

} // namespace

ExportResult exportFixtures(DataOps& data, const ExportParameters& parameters, const ExportOptions& options,
                            Progress& progress, Prompter& prompter, Clipboard* clipboard) {
    ExportResult result;
    const std::uint16_t flags = parameters.flags;
    const bool toClipboard = flags & ExportToClipboard;
    OutputFile file;
    if (!toClipboard) {
        // Exchange lines written over the data file would destroy the database they came from.
        if (!options.dataFile.empty() && isSameFile(parameters.exportFile, options.dataFile)) {
            prompter.ask(kUnableToOpenFile, StyleStopOk);
            return result;
        }
        const auto mode = (flags & ExportAppend) ? OutputFile::Mode::Append : OutputFile::Mode::Replace;
        if (!file.open(parameters.exportFile, mode)) {
            result.error = file.error();
            prompter.ask(kUnableToOpenFile, StyleStopOk);
            return result;
        }
    }

    const PackedDate start = resolved(parameters.start);
    const PackedDate end = resolved(parameters.end);
    std::string out;
    const std::string headerFile = trimBoth(parameters.headerFile);
    if ((flags & ExportUseHeader) && !headerFile.empty()) {
        HeaderValues values;
        values.dataFile = options.dataFile;
        values.separator = options.separator;
        values.version = options.version.empty() ? std::string(programVersionText()) : options.version;
        values.start = start;
        values.end = end;
        values.userName = options.userName;
        std::string header;
        // A template that cannot be read does not stop the export: the text then starts with the
        // first fixture line.
        if (readHeaderTemplate(headerFile, values, options.unixMode, header)) out = withLineEnds(header, options.unixMode);
    }

    // The added 1 counts the end day, because the loop below runs up to and including it.
    progress.start("Exporting.....", 0, DateClass::daysBetween(start, end) + 1);
    std::vector<ExportedChange> changes;
    int limit = kExchangeRecordLimit;
    int daysDone = 0;
    // A start after the end, or an invalid date, gives no fixture lines, yet the output is still
    // written, with the header alone or empty.
    for (PackedDate date = start; limit > 0 && DateClass::isValid(date) && date <= end;
         date = DateClass::addDays(date, 1), ++daysDone) {
        progress.setPosition(daysDone, false);
        progress.setTitle(DateClass::longText(date));
        progress.pumpMessages();
        if (!data.hasMatchDay(date)) continue;
        const std::uint32_t count = data.fixtureCount(date);
        for (std::uint32_t index = 0; index < count && limit > 0; ++index) {
            // Counted before the fixture is read or filtered, so skipped fixtures use up the limit
            // too: 30000 fixtures with 10 on the coupon give 10 lines and reach the limit.
            --limit;
            FixtureRecord fixture;
            if (!data.getFixture(date, index, fixture)) continue;
            if ((flags & ExportPoolsOnly) && !(fixture.flags & FixtureOnCoupon)) continue;
            if (flags & ExportChangedOnly) {
                if (!(fixture.flags & FixtureChangedSinceExport)) continue;
                // Only the copy changes here; the stored fixture keeps its flag until the output
                // is out. Exports without ExportChangedOnly leave the flags alone.
                fixture.flags &= ~FixtureChangedSinceExport;
                changes.push_back({date, index, fixture});
            }
            out += formatExchangeLine(exportLineOf(data, date, fixture, flags & ExportCalcValues),
                                      options.separator);
            out += lineEnd(options.unixMode);
            ++result.lines;
        }
    }
    result.limitReached = limit == 0;
    if (result.limitReached) prompter.ask(kRecordLimitReached, StyleStopOk);
    progress.close();

    if (toClipboard) {
        // A clipboard that refuses the text says nothing, as the program always has.
        result.written = clipboard && clipboard->setText(out);
    } else {
        // The commit comes only after a complete write, so a failed write is not put in place of
        // an existing file.
        result.written = file.write(out) && file.commit();
        if (!result.written) {
            result.error = file.error();
            prompter.ask(kUnableToOpenFile, StyleStopOk);
        }
    }
    if (!result.written) {
        // The lines were counted while the text was built, so the count is taken back when none of
        // them got out.
        result.lines = 0;
        return result;
    }
    // A fixture that cannot be stored is not counted and keeps its flag, so the next export of
    // changed fixtures includes it again.
    for (const ExportedChange& change : changes)
        if (data.putFixture(change.date, change.index, change.fixture)) ++result.flagsCleared;
    return result;
}

} // namespace goalvane
