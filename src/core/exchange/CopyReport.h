#pragma once

// The copy-report flow every plain-text report follows: the copy dialog over the report's
// CopySettingsRecord, then the report's text to the clipboard, to a file, or both.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "league/Records.h"

namespace goalvane {

class Clipboard;
class CopyChoice;
class DataOps;

// Report ids: the dialog that owns the report.
enum ReportId : std::uint16_t {
    ReportDivisionTables = 1,
    ReportFixtureList = 6,
    ReportPredictions = 11,
    ReportFixtureReview = 16,
};

// The report's stored settings, or first page 1, last page 999 and extension "txt" when it has
// none; the file name is preset to presetFileName either way.
CopySettingsRecord copySettingsFor(DataOps& data, std::uint16_t reportId, std::string_view presetFileName);

enum class CopyOutcome { Cancelled, Copied, Failed };

// Runs the copy dialog; on Continue stores the settings, asks report for the text (with "\n" line
// ends, given the settings for their page range) and delivers it in the database's text mode:
// onto the clipboard, and into the chosen file (the record's cp1252 name), which is replaced
// atomically. Failed when a chosen
// destination could not be written (nothing is shown, as for the program's other reports).
CopyOutcome copyReport(DataOps& data, CopyChoice& choice, Clipboard& clipboard, std::uint16_t reportId,
                       const std::function<std::string(const CopySettingsRecord&)>& report,
                       std::string_view presetFileName = "*.txt");

} // namespace goalvane
