#pragma once

#include <string>
#include <string_view>

namespace goalvane {

class Prompter;
struct PrintReport;

// Prints report, pages report.firstPage .. report.lastPage, into a PDF file (A4 at 300 dots per
// inch) through the print engine, without a printer dialog or a window. The file at path is
// replaced whole, and only when the report printed completely; otherwise it is left as it was.
// The engine's messages go to prompter. Needs a QGuiApplication.
bool printReportToPdf(const std::string& path, const PrintReport& report, Prompter& prompter,
                      std::string_view faceName = "Arial");

} // namespace goalvane
