#include "paint/QtPrintDevice.h"

#include <QPagedPaintDevice>

#include <cmath>

#include "base/Cp1252.h"

namespace goalvane {
namespace {

QColor colourOfRef(ColourRef colour) {
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

Qt::BrushStyle brushStyle(FillPattern pattern) {
    switch (pattern) {
    case FillPattern::BackwardDiagonal:
        return Qt::BDiagPattern;
    case FillPattern::Cross:
        return Qt::CrossPattern;
    case FillPattern::DiagonalCross:
        return Qt::DiagCrossPattern;
    case FillPattern::ForwardDiagonal:
        return Qt::FDiagPattern;
    case FillPattern::Horizontal:
        return Qt::HorPattern;
    case FillPattern::Solid:
        break;
    }
    return Qt::SolidPattern;
}

QRect rectBetween(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    return QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized();
}

} // namespace

QtPrintDevice::QtPrintDevice(QPagedPaintDevice& device) : device_(device) {}

QtPrintDevice::~QtPrintDevice() {
    if (painter_.isActive()) painter_.end();
}

DeviceMetrics QtPrintDevice::metrics() const {
    return {device_.width(), device_.height(), device_.logicalDpiX(), device_.logicalDpiY()};
}

bool QtPrintDevice::beginDocument(std::string_view) {
    return true;
}

bool QtPrintDevice::beginPage() {
    // The painter starts the document and its first page; every later page is a new page.
    if (painter_.isActive()) return device_.newPage();
    if (!painter_.begin(&device_)) return false;
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    applyState();
    return true;
}

bool QtPrintDevice::endPage() {
    return true;
}

bool QtPrintDevice::endDocument() {
    return !painter_.isActive() || painter_.end();
}

// The painting ends; what it made (a file's bytes, a preview's pages) is the caller's to drop.
void QtPrintDevice::abortDocument() {
    if (painter_.isActive()) painter_.end();
}

QFont QtPrintDevice::fontFor(const PrintFont& font, QPaintDevice* device) {
    QFont qfont;
    qfont.setFamilies({QString::fromStdU16String(cp1252ToUtf16(font.face)), QStringLiteral("Liberation Sans"),
                       QStringLiteral("DejaVu Sans")});
    qfont.setStyleHint(QFont::SansSerif);
    qfont.setWeight(font.bold ? QFont::Bold : QFont::Normal);
    // The height asked for is the whole text cell (ascent and descent), as on a printer.
    const int cell = std::max(1, font.heightPixels);
    qfont.setPixelSize(cell);
    const qreal measured = QFontMetricsF(qfont, device).height();
    if (measured > 0) qfont.setPixelSize(std::max(1, int(cell * cell / measured + 0.5)));
    return qfont;
}

void QtPrintDevice::setFont(const PrintFont& font) {
    font_ = fontFor(font, &device_);
    metrics_ = QFontMetricsF(font_, &device_);
    escapement_ = font.escapement;
    if (painter_.isActive()) painter_.setFont(font_);
}

std::int32_t QtPrintDevice::textWidth(std::string_view text, const PrintFont& font) const {
    const QFontMetricsF metrics(fontFor(font, &device_), &device_);
    return std::int32_t(std::ceil(metrics.horizontalAdvance(QString::fromStdU16String(cp1252ToUtf16(text)))));
}

void QtPrintDevice::setColours(ColourRef text, ColourRef background, bool opaque) {
    textColour_ = colourOfRef(text);
    background_ = colourOfRef(background);
    opaque_ = opaque;
    if (painter_.isActive()) applyState();
}

void QtPrintDevice::applyState() {
    painter_.setFont(font_);
    painter_.setPen(textColour_);
}

void QtPrintDevice::text(std::string_view text, std::int32_t x, std::int32_t y, TextAlign align) {
    if (!painter_.isActive()) return;
    const QString string = QString::fromStdU16String(cp1252ToUtf16(text));
    const qreal width = metrics_.horizontalAdvance(string);
    const qreal dx = align == TextAlign::Left ? 0 : align == TextAlign::Right ? -width : -width / 2;
    // The point is the top of the text; the angle turns counter-clockwise about it.
    painter_.save();
    painter_.translate(x, y);
    if (escapement_ != 0) painter_.rotate(-escapement_ / 10.0);
    if (opaque_) painter_.fillRect(QRectF(dx, 0, width, metrics_.height()), background_);
    painter_.setPen(textColour_);
    painter_.drawText(QPointF(dx, metrics_.ascent()), string);
    painter_.restore();
}

void QtPrintDevice::line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                         std::int32_t width) {
    if (!painter_.isActive()) return;
    painter_.setPen(QPen(Qt::black, std::max(1, width), Qt::SolidLine, Qt::SquareCap));
    painter_.drawLine(x1, y1, x2, y2);
    painter_.setPen(textColour_);
}

void QtPrintDevice::fill(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                         FillPattern pattern, ColourRef colour) {
    if (!painter_.isActive()) return;
    painter_.fillRect(rectBetween(x1, y1, x2, y2), QBrush(colourOfRef(colour), brushStyle(pattern)));
}

} // namespace goalvane
