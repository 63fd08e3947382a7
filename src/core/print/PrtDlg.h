#pragma once

// PrtDlg: the print engine, which drives one print job onto a device: pages, page header, page
// range, progress and failures. Not a dialog.

#include <cstdint>
#include <string>
#include <string_view>

#include "print/PrintArea.h"
#include "print/PrintDevice.h"

namespace goalvane {

class Prompter;
class PrintWindow;

// What the printer dialog gave: nothing (cancelled or failed), or a device (null when the dialog
// gave none) with the chosen page range and the printer's name.
struct PrinterChoice {
    bool chosen = false;
    PrintDevice* device = nullptr;
    std::int32_t firstPage = 1;
    std::int32_t lastPage = 999;
    std::string deviceName{};
};

// The print engine every printed report draws through, one per print job. A report places its
// texts, lines and boxes on the 0..1000 grid of the printable area; the engine maps them onto
// the device, adds the page header to every page, skips pages outside the chosen range (their
// numbers still count), keeps the progress window's bar and caption up to date, and turns every
// device failure into an error message and the aborted state that reports check in their loops.
class PrtDlg {
public:
    static constexpr std::int32_t kProgressFull = 1001000;

    // window may be null (no window, nothing can cancel). faceName: the settings file's
    // [Printer] Font.
    PrtDlg(Prompter& prompter, PrintWindow* window, std::string faceName = "Arial");
    // Drops a document that was begun and never ended.
    ~PrtDlg();
    PrtDlg(const PrtDlg&) = delete;
    PrtDlg& operator=(const PrtDlg&) = delete;

    // Takes the printer the dialog chose: its device, page range and name (cut to 60
    // characters), and shows the progress window. False, and aborted, when the dialog was
    // cancelled or gave no device (message 3007).
    bool choosePrinter(const PrinterChoice& choice);

    // Ends a document still open, starts the print document "Goalvane" and page 1 of it with
    // its header (message 3009 when the device fails).
    bool beginDocument(std::string_view title);
    // Starts page pageNumber (above 0), else the next page; a page outside the range is started
    // without output. Draws the header on a printed page, starting a device page unless one is
    // started already (message 3011 when the device fails).
    bool beginPage(std::string_view title, std::int32_t pageNumber);
    // Ends the page and counts it (message 3012 when the device fails).
    bool endPage();
    // Ends a started page and, unless aborted, the document (message 3010 when the device
    // fails). The engine is aborted afterwards, as for a finished job.
    bool endDocument();

    // Drawing: nothing unless a document and a page in the range are started. Text sizes are in
    // points, line widths in device pixels.
    void text(std::string_view text, std::int32_t x, std::int32_t y, std::int32_t size, TextAlign align,
              bool bold);
    // A text at a fixed point with roomPixels device pixels along its line (a name in its
    // column): printed as text() prints it when it fits at size, else at the largest smaller size
    // down to kSmallestFittedSize that it fits at, else at that size cut to what fits. Measured
    // in the device's font for the page.
    static constexpr std::int32_t kSmallestFittedSize = 5;
    void fittedText(std::string_view text, std::int32_t x, std::int32_t y, std::int32_t size, TextAlign align,
                    bool bold, std::int32_t roomPixels);
    // The device pixels that units of the grid span across and down the page.
    std::int32_t pixelsAcross(std::int32_t units) const { return area_.deviceX(units) - area_.deviceX(0); }
    std::int32_t pixelsDown(std::int32_t units) const { return area_.deviceY(units) - area_.deviceY(0); }
    void line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t width);
    // Fill type 0 or less: none; 1 backward diagonal, 2 cross, 3 diagonal cross, 4 forward
    // diagonal, 5 horizontal hatch in the colour of that index; 6 and above solid in that colour.
    // Line width above 0 draws the four sides.
    void box(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t lineWidth,
             std::int32_t fillType);

    // Text and background colour from the table (black text and a white background below index
    // 1); opaque fills behind texts. Returns the previous text colour.
    ColourRef setColours(std::int32_t textIndex, std::int32_t backgroundIndex, bool opaque);
    // Text angle in tenths of a degree for the texts from now on; returns the previous one.
    std::int32_t setEscapement(std::int32_t tenths);

    // Lets the windows handle their input; a pressed "Cancel" aborts the job.
    void pumpMessages();

    std::int32_t firstPage() const { return firstPage_; }
    std::int32_t lastPage() const { return lastPage_; }
    std::int32_t pageNumber() const { return pageNumber_; }
    bool aborted() const { return aborted_; }
    // Whether the user stopped the job: cancelled the printer dialog or pressed "Cancel".
    bool cancelled() const { return cancelled_; }
    // Whether the current page lies in the chosen range (is printed).
    bool pageInRange() const { return inRange(); }
    std::int32_t progress() const { return progress_; }
    const PrintArea& area() const { return area_; }
    const std::string& deviceName() const { return deviceName_; }

    // The colour of a table index 1..7; fallback outside the table.
    static ColourRef tableColour(std::int32_t index, ColourRef fallback);

private:
    bool inRange() const { return pageNumber_ >= firstPage_ && pageNumber_ <= lastPage_; }
    bool drawable() const { return device_ && documentStarted_ && pageStarted_ && inRange(); }
    void drawHeader(std::string_view title);
    PrintFont fontOf(std::int32_t size, bool bold) const;
    void fail(int message);
    void showProgress();

    Prompter& prompter_;
    PrintWindow* window_;
    std::string faceName_;
    PrintDevice* device_ = nullptr;
    DeviceMetrics metrics_;
    PrintArea area_;
    std::string deviceName_;
    std::int32_t escapement_ = 0;
    std::int32_t firstPage_ = 1;
    std::int32_t lastPage_ = 999;
    std::int32_t pageNumber_ = 1;
    std::int32_t progress_ = 0;
    bool documentStarted_ = false;
    bool pageStarted_ = false;
    bool devicePageStarted_ = false;
    bool aborted_ = false;
    bool cancelled_ = false;
    ColourRef textColour_ = 0x000000;
    // The font last set on the device, by (size, bold, escapement).
    bool hasFont_ = false;
    std::int32_t fontSize_ = 0;
    bool fontBold_ = false;
    std::int32_t fontEscapement_ = 0;
};

} // namespace goalvane
