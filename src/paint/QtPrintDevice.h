#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include "print/PrintDevice.h"

class QPagedPaintDevice;

namespace goalvane {

// The print engine's device over a Qt paged paint device: a QPrinter (a CUPS printer or "Print
// to File"), the printer of a print preview, or a QPdfWriter. Pixels are the device's own; the
// origin is the top left of its printable area, as on a printer.
class QtPrintDevice final : public PrintDevice {
public:
    // The device stays the caller's. Reports reach it replayed from a spool once they are
    // complete (printRecorded), since a job once painted cannot be taken back from a printer.
    explicit QtPrintDevice(QPagedPaintDevice& device);
    ~QtPrintDevice() override;

    DeviceMetrics metrics() const override;
    bool beginDocument(std::string_view name) override;
    bool beginPage() override;
    bool endPage() override;
    bool endDocument() override;
    void abortDocument() override;
    void setFont(const PrintFont& font) override;
    std::int32_t textWidth(std::string_view text, const PrintFont& font) const override;
    void setColours(ColourRef text, ColourRef background, bool opaque) override;
    void text(std::string_view text, std::int32_t x, std::int32_t y, TextAlign align) override;
    void line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
              std::int32_t width) override;
    void fill(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, FillPattern pattern,
              ColourRef colour) override;

    // The face a font request is drawn with: the face asked for when the system has it, else a
    // sans-serif face.
    static QFont fontFor(const PrintFont& font, QPaintDevice* device);

private:
    void applyState();

    QPagedPaintDevice& device_;
    QPainter painter_;
    QFont font_;
    QFontMetricsF metrics_{QFont()};
    std::int32_t escapement_ = 0;
    QColor textColour_{Qt::black};
    QColor background_{Qt::white};
    bool opaque_ = false;
};

} // namespace goalvane
