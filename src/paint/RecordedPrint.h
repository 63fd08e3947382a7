#pragma once

#include <string_view>

class QPagedPaintDevice;

namespace goalvane {

class Prompter;
class PrintWindow;
struct PrintReport;
struct PrinterChoice;

// Prints report on target, the one way every print-out takes (a printer, its "Print to File", a
// preview, gvane-cli's PDF): the engine draws into a spool with target's metrics, and the
// pages reach target only once the report is complete, since a job handed to a printer cannot be
// taken back and a cancelled or failed report must leave nothing. choice gives the page range and
// the name (its device is the spool). A failed replay is message 3010. True when the report
// reached target whole.
bool printRecorded(QPagedPaintDevice& target, PrinterChoice choice, const PrintReport& report,
                   Prompter& prompter, PrintWindow* window, std::string_view faceName);

} // namespace goalvane
