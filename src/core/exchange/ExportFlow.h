#pragma once

// The export: the fixtures of a date range of the current league written as exchange lines to a
// file or to the clipboard, optionally after a header template.

#include <cstdint>
#include <string>

#include "store/PackedDate.h"

namespace goalvane {

class Clipboard;
class DataOps;
class Progress;
class Prompter;

// Export flag bits (check box 401 + bit of the export dialog).
enum ExportFlag : std::uint16_t {
    ExportCalcValues = 1u << 0,  // "Export Prediction CALC Values?"
    ExportPoolsOnly = 1u << 1,   // "Include Pools Matches Only?"
    ExportAppend = 1u << 2,      // "Append To Existing File?"
    ExportToClipboard = 1u << 3, // "Export to Clipboard Instead of File?"
    ExportChangedOnly = 1u << 4, // "Make Use Of Changed Flag?"
    ExportUseHeader = 1u << 5,   // "Use Header File?"
};

struct ExportParameters {
    PackedDate start = 0;
    PackedDate end = 0;
    std::uint16_t flags = 0; // ExportFlag
    std::string exportFile;
    std::string headerFile;
};

struct ExportOptions {
    char separator = ':';
    bool unixMode = false;
    std::string dataFile; // "%FileName%"; never written over
    std::string userName; // "%UserName%"
    std::string version;  // "%Version%"; empty: this program's version
};

struct ExportResult {
    bool written = false; // false: the output could not be written; no changed flag was cleared
    int error = 0;        // not written to a file: the system's error number, when it gave one
    int lines = 0;        // fixture lines written
    int flagsCleared = 0; // changed flags cleared (the database is then modified)
    bool limitReached = false; // fixtures were left out because the record limit was used up
    int leftOut = 0;           // fixtures of the range past the record limit
    int refused = 0;           // fixtures left out because a name of theirs cannot be a field
    std::string refusal;       // why, for the first of them
};

// Runs the export on the current league. The changed flags of the exported fixtures are cleared
// only once the file (or the clipboard) holds the lines. A file that is not appended to is
// replaced atomically. Only the match days of the range are visited. A fixture whose team, venue
// or official has a name the reader would read as something else (a control character, a double
// quote, the separator, the word SEPARATOR) is left out. Message 3013 when the output cannot be written, 516 when fixtures
// were left past the record limit, 3018 when names kept fixtures out.
ExportResult exportFixtures(DataOps& data, const ExportParameters& parameters, const ExportOptions& options,
                            Progress& progress, Prompter& prompter, Clipboard* clipboard);

} // namespace goalvane
