#pragma once

// The printed reports gvane-cli print can write as PDF files, listed in PrintReportTable.cpp:
// one entry per report, each building the same report the program prints; the command's options
// in PrintOptions.cpp.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Arguments.h"
#include "print/PrintJob.h"

namespace goalvane {
class DataOps;
}

namespace goalvane::cli {

// fixtures and predictions: the two teams' last meeting in the seasons kept beside each fixture.
inline constexpr Option kLastMeetingOption{"--last-meeting", "",
                                           "the teams' last meeting in every season kept, beside each fixture "
                                           "(fixtures and predictions only)"};

struct PrintableReport {
    std::string_view name;     // "division"
    std::string_view argument; // what follows the name ("YYYYMMDD", "TEAM"), or "" for nothing
    std::string_view help;     // one line for --help
    // The report over the current league of data; nothing, after saying why on standard error,
    // when the argument (or an option the report takes) names nothing printable.
    std::optional<PrintReport> (*build)(DataOps& data, const std::string& argument, const Arguments& options);
};

// The reports in the order --help lists them.
std::span<const PrintableReport> printableReports();

// What gvane-cli print takes. gvane-cli hands the command to gvane-cli-print, the one program of
// the two that loads Qt Gui (for fonts and PDF writing): every other command starts without it.
const CommandSpec& printSpec();

// "FROM-TO" (or a single page) within 1..999.
bool parsePages(const std::string& text, int& first, int& last);

// gvane-cli print, run by gvane-cli-print.
int runPrint(const Arguments& arguments);

} // namespace goalvane::cli
