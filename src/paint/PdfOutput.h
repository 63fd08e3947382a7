#pragma once

#include <string>
#include <string_view>

#include "print/PaperSize.h"

namespace goalvane {

class Prompter;
struct PrintReport;

// The dots per inch of a PDF file's pages: the engine's grid and line widths come out alike in
// every PDF, gvane-cli's and the program's "Print to File".
inline constexpr int kPdfResolution = 300;

// Prints report, pages report.firstPage .. report.lastPage, into a PDF file (on paper, at
// kPdfResolution dots per inch) through the print engine, without a printer dialog or a window.
// The file at path is replaced whole, and only when the report printed completely; otherwise it
// is left as it was, with errno at the reason when the file could not be written (0 when the
// report did not print). The engine's messages go to prompter. Needs a QGuiApplication.
bool printReportToPdf(const std::string& path, const PrintReport& report, Prompter& prompter,
                      std::string_view faceName = "Arial", Paper paper = Paper::A4);

} // namespace goalvane
