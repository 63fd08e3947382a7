/*
 * Records painted text for tests by standing in for a screen. A QPainter opened on the recorder
 * asks it for its engine and its metrics, then sends that engine the state changes and drawing
 * calls. The engine keeps the current transform and, for a text, appends an entry to the
 * recorder's public list, which a test reads afterwards. Nothing here clears that list, so several
 * paintings add up in drawing order.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <vector>

namespace goalvane::test {

// A paint device that keeps the texts drawn on it with their places, extents and pens, as drawn
// before any clipping, and draws nothing. Its dots per inch are those of a widget, so texts
// measure as on screen.
class TextRecorder final : public QPaintDevice {
public:
    struct Text {
        QString text;
        QPointF at;  // left end of the base line
        QRectF rect; // the text's advance and line
        QColor pen;
        QFont font;
    };
    explicit TextRecorder(const QWidget& like, QSize size = {2000, 200})
        : size_(size), dpiX_(like.logicalDpiX()), dpiY_(like.logicalDpiY()) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    std::vector<Text> texts;

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return dpiX_;
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return dpiY_;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    class Engine final : public QPaintEngine {
    public:
        explicit Engine(TextRecorder* device) : device_(device) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override {
            // The transform is reported only when it changes, so a copy is kept for the texts that
            // follow; clip changes are ignored.
            if (state.state() & DirtyTransform) transform_ = state.transform();
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawRects(const QRect*, int) override {}
        void drawRects(const QRectF*, int) override {}
        void drawLines(const QLineF*, int) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF& at, const QTextItem& item) override {
            const QRectF line(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent());
            // Place and extent are stored in device coordinates; under a rotation mapRect() gives
            // the upright box around the turned line.
            device_->texts.push_back({item.text(), transform_.map(at), transform_.mapRect(line),
                                      painter()->pen().color(), painter()->font()});
        }
        Type type() const override { return User; }

    private:
        TextRecorder* device_;
        QTransform transform_;
    };

    QSize size_;
    int dpiX_, dpiY_;
    // Mutable because the const paintEngine() has to return a non-const pointer.
    mutable Engine engine_{this};
};

} // namespace goalvane::test
