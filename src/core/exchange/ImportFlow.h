#pragma once

// The import: an exchange file or a results file (or the clipboard's text) merged into the current
// league.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "exchange/ResultsFile.h"
#include "store/PackedDate.h"

namespace goalvane {

class Clipboard;
class DataOps;
class Progress;
class Prompter;

// Import flag bits (check box 401 + bit of the import dialog).
enum ImportFlag : std::uint16_t {
    ImportAllDates = 1u << 0,      // "Import All Fixture Dates": no date range
    ImportFromClipboard = 1u << 1, // "Import from Clipboard"
    ImportForceStatus = 1u << 2,   // "Force Status Change?": kept with the flags, not used by the merge
};

constexpr PackedDate kLastImportDate = 2147483647;

struct ImportParameters {
    PackedDate start = 0;
    PackedDate end = 0;
    std::uint16_t flags = 0; // ImportFlag
    std::string fileName;
};

// Where the import writes the rejected lines, in the current directory.
constexpr const char* kImportErrorFile = "IMPORT.ERR";

struct ImportOptions {
    char separator = ':';  // until a SEPARATOR line says otherwise
    bool unixMode = false; // the source is read in binary; line ends of the error file
    std::string errorFile = kImportErrorFile; // "": none, the rejections are only counted
    // The division of the current league that unknown teams are added to; 0: their lines are
    // rejected.
    std::uint32_t newTeamDivision = 0;
    // When set, asked once when the source turns out to be a whole results file (CSV or JSON)
    // naming a team the league does not have, for the division of new teams, in place of newTeamDivision;
    // nothing (Cancel) ends the import before anything is stored.
    std::function<std::optional<std::uint32_t>()> askNewTeamDivision;
    // An exchange line that updates a stored fixture brings its coupon number and venue too
    // (ImportMerge::setTakeCoupon).
    bool takeCoupon = false;
    // The fixtures added or updated are marked changed since the last export.
    bool markChanged = false;
    // A CSV results file's columns named for their roles and its rows picked; with columns named,
    // a CSV file of any header is read as a results file.
    ResultsSelection selection;
};

// What the import summary shows.
struct ImportSummary {
    bool read = false;    // false: the file (or the clipboard) could not be read; nothing imported
    std::string refusal;  // with read false: why the file was refused (message 3017), "" when not
    std::string fileName; // the file imported; "Clipboard" for the clipboard's text
    PackedDate start = 0; // the range imported; 0 and 0 for all dates
    PackedDate end = 0;
    int added = 0;           // "New Records"
    int updated = 0;         // "Updated Records"
    int rejected = 0;        // "Errors Found": each one is in the error file
    int removed = 0;         // stored fixtures that an exchange line replaced: named in the error file
    int moved = 0;           // unplayed fixtures a results file gives on another date: named in the error file
    int outsideRange = 0;    // lines or matches dated outside the range: passed over
    std::int64_t unread = 0; // lines or matches after the line limit, not imported
    PackedDate firstDate = 0; // the earliest date of a fixture added or updated; 0 when none
    // What else the user should know, each also at the head of the error file: that most lines
    // were rejected (failure), names that had to be transliterated, how a CSV file was read, matches
    // put in a later round, lines left unread.
    std::vector<std::string> notes;
    // Not empty: so many lines were rejected (all of them, or more than half) that the import
    // failed, though what it stored stays; the first of the notes too.
    std::string failure;
    bool errorFileWritten = false; // the error file holds something to view
    std::string errorFileProblem;  // not empty: the error file could not be written, and why
};

// The summary text of the command-line tool: "N new, N updated, N rejected", then ", N removed"
// when an exchange line removed fixtures, ", N moved" when unplayed fixtures were moved and
// ", N outside the range" when matches were dated outside it.
std::string summaryLine(const ImportSummary& summary);

// Imports a file, or the clipboard's text, into the current league. The source is an exchange file
// or, told by its content, a results file (ResultsFile.h) whose matches go through the merge's
// results rule: it is opened (ImportSource.h), read one of the two ways (ImportMerged.h), and
// told of in the summary's notes and the error file (ImportReport.h). The error file is deleted
// first and, when there is something to tell, written: the notes, then an entry per rejected line
// (message 514 with its line number and the reason, then the line itself) and per removed fixture
// (the line that removed it, then the fixture as an exchange line). Message 3013 when the source
// cannot be opened (the clipboard reports its own errors first), 3017 when it is refused before
// anything of it is stored: no regular file (a folder, a FIFO, a device), a results file that is
// damaged or lacks what a fixture needs, or a file that is neither a results file nor holds an
// exchange line; 516 when the line limit was used up. The caller recalculates afterwards.
ImportSummary importFile(DataOps& data, const ImportParameters& parameters, const ImportOptions& options,
                         Progress& progress, Prompter& prompter, Clipboard* clipboard);

} // namespace goalvane
