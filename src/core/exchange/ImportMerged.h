#pragma once

// The two ways an import's source reaches the merge: line by line as exchange text, or read and
// checked whole as a results file.

#include <cstdint>
#include <string>
#include <vector>

#include "exchange/ExchangeReader.h"
#include "store/PackedDate.h"

namespace goalvane {

class DataOps;
class ImportSource;
class Progress;
struct ImportOptions;
struct SourceLayout;

// What reading the source into the merge brought.
struct ImportMerged {
    // Not empty: the source was refused before anything of it was stored, and why.
    std::string refusal;
    bool cancelled = false; // the user gave no division for new teams: nothing was stored
    ExchangeReadCounts counts;
    PackedDate firstDate = 0;       // the earliest date of a fixture added or updated; 0 when none
    int moved = 0;                  // unplayed fixtures moved to the date a results file gives them
    std::vector<std::string> notes; // what the user should know of the reading, in order
    std::string reports;            // the error file's entries, in the order of the source
};

// The dates a line or match must have to be imported, both included.
struct ImportRange {
    PackedDate start = 0;
    PackedDate end = 0;
};

// Reads the source as exchange lines into the merge. Refused when it is empty or no line of it is
// an exchange line.
ImportMerged mergeExchangeText(DataOps& data, const ImportSource& source, const SourceLayout& layout,
                               ImportRange range, const ImportOptions& options, Progress& progress);

// Reads the source whole as a results file of layout's format, checks it, asks for the division
// of new teams when it names any and options ask, and merges its matches by the results rule.
// Refused when it is too large, cannot be read, is damaged or lacks what a fixture needs.
ImportMerged mergeResultsFile(DataOps& data, const ImportSource& source, const SourceLayout& layout,
                              ImportRange range, const ImportOptions& options, Progress& progress);

} // namespace goalvane
