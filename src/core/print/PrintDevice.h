#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace goalvane {

// Where a printed text sits against its point: its left end, its right end or its centre, with
// the point at the top of the text in every case.
enum class TextAlign { Left, Right, Centre };

// A device's size and resolution, in device pixels.
struct DeviceMetrics {
    std::int32_t width = 0;  // horizontal resolution
    std::int32_t height = 0; // vertical resolution
    std::int32_t dpiX = 0;
    std::int32_t dpiY = 0;
};

// The font the engine asks for: a height in device pixels, the weight, the angle in tenths of a
// degree counter-clockwise (3150 runs down to the right) and the face (a missing face falls back
// to a sans-serif one).
struct PrintFont {
    std::int32_t heightPixels = 0;
    bool bold = false;
    std::int32_t escapement = 0;
    std::string face;
};

// Colours are 0x00BBGGRR values.
using ColourRef = std::uint32_t;

// How an area is filled: in hatching lines of the colour or solid.
enum class FillPattern { BackwardDiagonal, Cross, DiagonalCross, ForwardDiagonal, Horizontal, Solid };

// What the print engine draws on: a printer, a PDF file, a preview, or a recorder in tests. All
// coordinates are device pixels; texts are cp1252 bytes. The begin and end calls answer false
// when the device failed.
class PrintDevice {
public:
    virtual ~PrintDevice() = default;

    virtual DeviceMetrics metrics() const = 0;

    virtual bool beginDocument(std::string_view name) = 0;
    virtual bool beginPage() = 0;
    virtual bool endPage() = 0;
    virtual bool endDocument() = 0;
    // Drops a document that was begun and never ended (nothing of it is printed or kept).
    virtual void abortDocument() = 0;

    virtual void setFont(const PrintFont& font) = 0;
    // The advance of text in font, in device pixels (the current font stays as it is).
    virtual std::int32_t textWidth(std::string_view text, const PrintFont& font) const = 0;
    // The text colour, and the background that fills behind texts when opaque.
    virtual void setColours(ColourRef text, ColourRef background, bool opaque) = 0;
    // A text in the current font and colours, its top at y, placed at x by align.
    virtual void text(std::string_view text, std::int32_t x, std::int32_t y, TextAlign align) = 0;
    // A solid black line of width pixels.
    virtual void line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                      std::int32_t width) = 0;
    // Fills the rectangle between the two corners.
    virtual void fill(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, FillPattern pattern,
                      ColourRef colour) = 0;
};

} // namespace goalvane
