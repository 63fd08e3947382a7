#include "ui/predict/PredictionBar.h"

#include "league/DataOps.h"
#include "predict/PoolsResult.h"
#include "predict/PredictionColours.h"
#include "ui/platform/ColourRef.h"
#include "ui/widgets/PixelDrawing.h"

#include <QPainter>

namespace goalvane {

QString predictionBarText(std::int32_t calc, const DataOps& db) {
    static const QString texts[] = {QStringLiteral("Home"), QStringLiteral("Draw"), QStringLiteral("Away")};
    return texts[db.classifyPrediction(calc)];
}

void drawPredictionBar(QPainter& painter, const QRect& rect, std::int32_t calc, bool invert, bool enabled,
                       const DataOps& db) {
    const QRect bar = rect.adjusted(0, 1, 0, -1);
    if (bar.isEmpty()) return;
    const std::uint32_t colour = predictionColour(db, calc, invert, enabled);
    drawFramedRect(painter, bar, painter.pen().color(), colourFromRef(colour));
    if (!enabled) return;
    painter.save();
    painter.setPen(colourFromRef(invertColour(colour)));
    painter.drawText(bar, Qt::AlignCenter | Qt::TextSingleLine, predictionBarText(calc, db));
    painter.restore();
}

} // namespace goalvane
