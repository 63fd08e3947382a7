#pragma once

// The printed reports gvane-cli print can write as PDF files, listed in PrintReportTable.cpp:
// one entry per report, each building the same report the program prints.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "print/PrintJob.h"

namespace goalvane {
class DataOps;
}

namespace goalvane::cli {

struct PrintableReport {
    std::string_view name;     // "division"
    std::string_view argument; // what follows the name ("YYYYMMDD", "TEAM"), or "" for nothing
    std::string_view help;     // one line for --help
    // The report over the current league of data; nothing, after saying why on standard error,
    // when the argument names nothing printable.
    std::optional<PrintReport> (*build)(DataOps& data, const std::string& argument);
};

// The reports in the order --help lists them.
std::span<const PrintableReport> printableReports();

} // namespace goalvane::cli
