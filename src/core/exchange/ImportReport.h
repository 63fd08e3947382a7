#pragma once

// What an import tells the user beside its counts: the notes of its summary and the error file.

#include <string>

#include "exchange/ResultsFile.h"

namespace goalvane {

struct ExchangeReadCounts;
struct ImportOptions;
struct ImportSummary;
struct ReportedLine;

// The error file's entry for a line: message 514 with its line number and the reason, then the
// line, when it was rejected; the fixtures it removed, each as an exchange line, when it removed any.
std::string reportOf(const ReportedLine& reported);

// Adds to the summary's notes the lines or matches left unread after the limit and, first of
// all, that the import failed when all its lines, or more than half, were rejected.
void addClosingNotes(ImportSummary& summary, const ExchangeReadCounts& counts, ResultsFormat format);

// Deletes the error file of an earlier import.
void removeErrorFile(const ImportOptions& options);

// Writes the error file when there is something to tell: the notes, then reports.
void writeErrorFile(ImportSummary& summary, const std::string& reports, const ImportOptions& options);

} // namespace goalvane
