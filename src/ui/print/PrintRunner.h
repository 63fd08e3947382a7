#pragma once

#include <string_view>

class QWidget;

namespace goalvane {

struct PrintReport;

// Prints report from a dialog: the printer dialog opens with the report's page range (any CUPS
// printer or "Print to File (PDF)"); its "Preview" shows the pages as they would print, and
// printing from the preview prints them, while closing it prints nothing. The "Printer" window
// shows while the pages print, and the engine's messages are owned by owner. faceName: the
// settings file's [Printer] Font.
void printReport(QWidget* owner, const PrintReport& report, std::string_view faceName = "Arial");

} // namespace goalvane
