#include "print/PrtDlg.h"

#include <cstdio>

#include "base/Prompter.h"
#include "exchange/HeaderTemplate.h"
#include "print/PrintWindow.h"
#include "store/DateClass.h"

namespace goalvane {
namespace {

// Keeps the caption in beginPage within its 96 bytes: 60 of name, 9 of fixed text, at most 11 of
// page number and the terminator make 81.
constexpr std::size_t kDeviceNameLength = 60;
constexpr ColourRef kBlack = 0x000000;
constexpr ColourRef kWhite = 0xFFFFFF;
constexpr ColourRef kColourTable[] = {0x0000FF, 0x000080, 0x000060, 0x00FF00, 0xFF0000, 0xFFFFFF, 0xE0E0E0};
constexpr std::int32_t kHatchTypes = 5;

// a * b / c rounded to the nearest, as the platform's MulDiv.
std::int32_t mulDiv(std::int32_t a, std::int32_t b, std::int32_t c) {
    if (c == 0) return 0;
    const std::int64_t product = std::int64_t{a} * b;
    const std::int64_t half = (c < 0 ? -c : c) / 2;
    return static_cast<std::int32_t>(((product < 0) != (c < 0) ? product - half : product + half) / c);
}

} // namespace

PrtDlg::PrtDlg(Prompter& prompter, PrintWindow* window, std::string faceName)
    : prompter_(prompter), window_(window), faceName_(std::move(faceName)) {}

PrtDlg::~PrtDlg() {
    // A document begun and never ended is dropped, whether the job was cancelled or failed:
    // nothing half-printed reaches the printer or the file.
    if (device_ && documentStarted_) device_->abortDocument();
}

ColourRef PrtDlg::tableColour(std::int32_t index, ColourRef fallback) {
    // The index counts from 1, so 7 reads kColourTable[6]; the literal 7 has to follow the table's
    // length when an entry is added.
    return index >= 1 && index <= 7 ? kColourTable[index - 1] : fallback;
}

void PrtDlg::fail(int message) {
    prompter_.ask(message, StyleStopOk);
    aborted_ = true;
}

bool PrtDlg::choosePrinter(const PrinterChoice& choice) {
    if (!choice.chosen) {
        aborted_ = cancelled_ = true;
        return false;
    }
    if (!choice.device) {
        fail(3007);
        return false;
    }
    device_ = choice.device;
    firstPage_ = choice.firstPage;
    lastPage_ = choice.lastPage;
    metrics_ = device_->metrics();
    area_ = PrintArea::of(metrics_);
    deviceName_ = choice.deviceName.substr(0, kDeviceNameLength);
    aborted_ = false;
    if (window_) window_->show(deviceName_);
    return true;
}

bool PrtDlg::beginDocument(std::string_view title) {
    if (!device_) return false;
    if (documentStarted_) endDocument();
    if (!device_->beginDocument("Goalvane")) {
        fail(3009);
        return false;
    }
    documentStarted_ = true;
    pageNumber_ = 1;
    return beginPage(title, 0);
}

bool PrtDlg::beginPage(std::string_view title, std::int32_t pageNumber) {
    progress_ = 0;
    if (pageNumber > 0) pageNumber_ = pageNumber;
    if (window_) {
        char caption[96];
        std::snprintf(caption, sizeof caption, "%s - page: %d", deviceName_.c_str(), pageNumber_);
        window_->setCaption(caption);
        window_->setProgress(progress_);
    }
    pageStarted_ = true;
    // A page outside the range still counts as started, so that endPage advances the number: with
    // the range 3..4, pages 1 and 2 pass without a device call.
    if (!device_ || !documentStarted_ || !inRange()) return true;
    // beginDocument has already begun page 1; when a report begins that page again, the open
    // device page is reused and only the header is drawn once more.
    if (!devicePageStarted_) {
        if (!device_->beginPage()) {
            pageStarted_ = false;
            fail(3011);
            return false;
        }
        devicePageStarted_ = true;
    }
    drawHeader(title);
    return true;
}

bool PrtDlg::endPage() {
    progress_ = kProgressFull;
    showProgress();
    if (!pageStarted_) return true;
    pageStarted_ = false;
    if (devicePageStarted_) {
        devicePageStarted_ = false;
        if (!device_->endPage()) {
            fail(3012);
            return false;
        }
    }
    ++pageNumber_;
    pumpMessages();
    return true;
}

bool PrtDlg::endDocument() {
    bool ok = true;
    if (pageStarted_) ok = endPage();
    if (documentStarted_ && !aborted_ && !device_->endDocument()) {
        fail(3010);
        ok = false;
    }
    documentStarted_ = false;
    aborted_ = true;
    return ok;
}

void PrtDlg::showProgress() {
    if (window_) window_->setProgress(progress_);
}

void PrtDlg::pumpMessages() {
    if (window_ && window_->pumpMessages()) aborted_ = cancelled_ = true;
}

void PrtDlg::text(std::string_view text, std::int32_t x, std::int32_t y, std::int32_t size, TextAlign align,
                  bool bold) {
    if (!drawable()) return;
    if (x >= 0 && y >= 0 && x + 1000 * y > progress_) {
        progress_ = x + 1000 * y;
        showProgress();
    }
    if (!hasFont_ || size != fontSize_ || bold != fontBold_ || escapement_ != fontEscapement_) {
        hasFont_ = true;
        fontSize_ = size;
        fontBold_ = bold;
        fontEscapement_ = escapement_;
        device_->setFont(fontOf(size, bold));
    }
    device_->text(text, area_.deviceX(x), area_.deviceY(y), align);
}

PrintFont PrtDlg::fontOf(std::int32_t size, bool bold) const {
    return {mulDiv(metrics_.dpiY, size, 72), bold, escapement_, faceName_};
}

void PrtDlg::fittedText(std::string_view text, std::int32_t x, std::int32_t y, std::int32_t size,
                        TextAlign align, bool bold, std::int32_t roomPixels) {
    if (!drawable()) return;
    const auto fits = [&](std::string_view t, std::int32_t s) {
        return device_->textWidth(t, fontOf(s, bold)) <= roomPixels;
    };
    std::int32_t fitted = size;
    while (fitted > kSmallestFittedSize && !fits(text, fitted)) --fitted;
    while (!text.empty() && !fits(text, fitted)) text.remove_suffix(1);
    this->text(text, x, y, fitted, align, bold);
}

void PrtDlg::line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t width) {
    if (!drawable()) return;
    pumpMessages();
    device_->line(area_.deviceX(x1), area_.deviceY(y1), area_.deviceX(x2), area_.deviceY(y2), width);
}

void PrtDlg::box(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t lineWidth,
                 std::int32_t fillType) {
    if (!drawable()) return;
    if (fillType > 0) {
        static constexpr FillPattern kHatches[kHatchTypes] = {
            FillPattern::BackwardDiagonal, FillPattern::Cross, FillPattern::DiagonalCross,
            FillPattern::ForwardDiagonal, FillPattern::Horizontal};
        // Type 2 is a cross in the second table colour, type 6 solid in the sixth; from 8 up the
        // colour falls back to black.
        const FillPattern pattern = fillType <= kHatchTypes ? kHatches[fillType - 1] : FillPattern::Solid;
        device_->fill(area_.deviceX(x1), area_.deviceY(y1), area_.deviceX(x2), area_.deviceY(y2), pattern,
                      tableColour(fillType, kBlack));
    }
    if (lineWidth > 0) {
        line(x1, y1, x2, y1, lineWidth);
        line(x2, y1, x2, y2, lineWidth);
        line(x2, y2, x1, y2, lineWidth);
        line(x1, y2, x1, y1, lineWidth);
    }
}

ColourRef PrtDlg::setColours(std::int32_t textIndex, std::int32_t backgroundIndex, bool opaque) {
    const ColourRef previous = textColour_;
    textColour_ = tableColour(textIndex, kBlack);
    if (device_) device_->setColours(textColour_, tableColour(backgroundIndex, kWhite), opaque);
    return previous;
}

// Takes effect at the next text, header texts included, so a report should put the returned angle
// back before it begins another page.
std::int32_t PrtDlg::setEscapement(std::int32_t tenths) {
    const std::int32_t previous = escapement_;
    escapement_ = tenths;
    return previous;
}

// Negative y values place the header above the grid: with the recorder's default metrics, -115
// lands on pixel 5000 - 3795 = 1205. The line at x 500 halves the box, and the texts are centred
// in the halves at 250 and 750.
void PrtDlg::drawHeader(std::string_view title) {
    box(0, -115, 1000, -32, 3, 0);
    line(500, -115, 500, -32, 3);

    const PackedDate today = DateClass::today();
    char buffer[96];
    text("Goalvane", 250, -113, 16, TextAlign::Centre, true);
    std::snprintf(buffer, sizeof buffer, "%s %d %s %d", DateClass::weekdayName(today, false).c_str(),
                  DateClass::day(today), DateClass::monthName(today, false).c_str(), DateClass::year(today));
    text(buffer, 250, -74, 8, TextAlign::Centre, true);

    if (!title.empty()) text(title, 750, -113, 16, TextAlign::Centre, true);
    std::snprintf(buffer, sizeof buffer, "Page: %d", pageNumber_);
    text(buffer, 750, -88, 8, TextAlign::Centre, true);
    text("Version " + std::string(programVersionText()), 750, -74, 8, TextAlign::Centre, true);
}

} // namespace goalvane
