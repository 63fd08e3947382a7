#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace goalvane {

class Prompter;
class PrintWindow;
class PrtDlg;
struct PrinterChoice;

// A printed report: the title of its document, the page range the printer dialog opens with,
// and its drawing. drawPages runs after beginDocument(title): it draws every page (beginPage ..
// endPage), skips the work for pages outside engine.firstPage() .. lastPage() where that is
// costly, and stops as soon as engine.aborted(). It may run more than once (a preview draws
// again whenever it needs the pages), each time through a fresh engine, and must leave the
// database as it found it.
struct PrintReport {
    std::string title;
    std::int32_t firstPage = 1;
    std::int32_t lastPage = 999;
    std::function<void(PrtDlg&)> drawPages;
    // The pages the whole report has, when known before drawing (0: not known).
    std::int32_t pageCount = 0;
};

// Prints report on the chosen printer through one engine: the progress window, the document,
// the report's pages, then the end of the document; when the user cancelled the dialog or the job,
// nothing more, and when the job failed, message 506. window may be null. True when the report printed whole.
bool runPrintJob(const PrinterChoice& choice, const PrintReport& report, Prompter& prompter,
                 PrintWindow* window, std::string_view faceName = "Arial");

} // namespace goalvane
