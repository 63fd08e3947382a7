#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "exchange/ImportMerge.h"

namespace goalvane {

class Progress;

// At most this many lines reach the parser in one import, and at most this many fixtures are
// looked at by one export.
constexpr int kExchangeRecordLimit = 30000;

struct ExchangeReadCounts {
    int added = 0;    // fixtures new to their date
    int updated = 0;  // lines merged into a stored fixture
    int rejected = 0; // lines that reached the parser and were not stored
    int removed = 0;  // stored fixtures that stored lines removed
    int outsideRange = 0; // lines dated outside the range: passed over, not told in the error file
    bool limitReached = false;
    std::int64_t unread = 0;   // lines (or matches) after the limit, left unread
    bool exchangeText = false; // a line was parsed, or set the separator

    // Counts one line by what the merge made of it; true when the error file tells of it.
    bool count(const ImportMerge::Merged& merged);
};

// A line the error file tells of: one the parser or the merge refused, or one whose fixture
// removed others.
struct ReportedLine {
    std::int64_t lineNumber = 0; // 1-based, counting every line of the file
    std::string text;            // as read, without its line end
    const ImportMerge::Merged& merged;
};

// Reads an exchange file from in and merges its lines: SEPARATOR lines change the separator from
// there on; lines of at least 30 characters with the separator at character 13 are parsed (at
// most kExchangeRecordLimit of them in range, the rest counted as unread); every other line is passed over. binary (Unix mode) reads a
// CR as one of the line's characters. The position in bytes goes to progress after each parsed line.
ExchangeReadCounts readExchange(std::FILE* in, bool binary, char separator, bool shootOut, ImportMerge& merge,
                                Progress& progress,
                                const std::function<void(const ReportedLine&)>& onReported);

} // namespace goalvane
