#include "exchange/ExportFlow.h"

#include <optional>
#include <vector>

#include "base/FileChecks.h"
#include "base/Progress.h"
#include "base/Prompter.h"
#include "base/StringTable.h"
#include "base/TextUtils.h"
#include "exchange/Clipboard.h"
#include "exchange/ExchangeReader.h"
#include "exchange/ExportLine.h"
#include "exchange/HeaderTemplate.h"
#include "exchange/LineEnds.h"
#include "exchange/OutputFile.h"
#include "league/DataOps.h"
#include "league/NameRules.h"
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

constexpr int kNamesNotExported = 3018;

// Both 0 and -1 stand for today, so parameters left at their defaults export today alone.
PackedDate resolved(PackedDate date) {
    return date == 0 || date == -1 ? DateClass::today() : date;
}

// Why the line would not read back as written: the first of its names that cannot be a field.
std::optional<std::string> lineFault(const ExchangeLine& line, char separator) {
    for (const std::string* name :
         {&line.homeTeam, &line.awayTeam, &line.venue, &line.referee, &line.linesman1, &line.linesman2})
        if (const std::optional<std::string> fault = fieldFault(*name, separator)) {
            std::string shown = *name; // control characters shown as "?", never obeyed
            for (char& c : shown)
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
            return "the name \"" + shown + "\" " + *fault;
        }
    return std::nullopt;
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
        if (readHeaderTemplate(headerFile, values, options.unixMode, header)) out = withLineEnds(header, options.unixMode);
    }

    progress.start("Exporting.....", 0, DateClass::daysBetween(start, end) + 1);
    std::vector<ExportedChange> changes;
    int limit = kExchangeRecordLimit;
    // Only the match days are visited: a range can reach from year 1 to 9999.
    for (const PackedDate date : data.matchDatesBetween(start, end)) {
        progress.setPosition(DateClass::daysBetween(start, date), false);
        progress.setTitle(DateClass::longText(date));
        progress.pumpMessages();
        const std::uint32_t count = data.fixtureCount(date);
        for (std::uint32_t index = 0; index < count; ++index) {
            if (limit == 0) {
                ++result.leftOut;
                continue;
            }
            --limit;
            FixtureRecord fixture;
            if (!data.getFixture(date, index, fixture)) continue;
            if ((flags & ExportPoolsOnly) && !(fixture.flags & FixtureOnCoupon)) continue;
            if ((flags & ExportChangedOnly) && !(fixture.flags & FixtureChangedSinceExport)) continue;
            const ExchangeLine line = exportLineOf(data, date, fixture, flags & ExportCalcValues);
            // A name the reader would split, shorten or end the line at stays out of the file.
            if (const std::optional<std::string> fault = lineFault(line, options.separator)) {
                if (result.refused++ == 0) result.refusal = *fault;
                continue;
            }
            if (flags & ExportChangedOnly) {
                fixture.flags &= ~FixtureChangedSinceExport;
                changes.push_back({date, index, fixture});
            }
            out += formatExchangeLine(line, options.separator);
            out += lineEnd(options.unixMode);
            ++result.lines;
        }
    }
    result.limitReached = limit == 0 && result.leftOut > 0;
    if (result.limitReached) prompter.ask(kRecordLimitReached, StyleStopOk);
    if (result.refused > 0)
        prompter.ask(kNamesNotExported, StyleStopOk, std::to_string(result.refused), result.refusal);
    progress.close();

    if (toClipboard) {
        // A clipboard that refuses the text says nothing, as the program always has.
        result.written = clipboard && clipboard->setText(out);
    } else {
        result.written = file.write(out) && file.commit();
        if (!result.written) {
            result.error = file.error();
            prompter.ask(kUnableToOpenFile, StyleStopOk);
        }
    }
    if (!result.written) {
        result.lines = 0;
        return result;
    }
    for (const ExportedChange& change : changes)
        if (data.putFixture(change.date, change.index, change.fixture)) ++result.flagsCleared;
    return result;
}

} // namespace goalvane
