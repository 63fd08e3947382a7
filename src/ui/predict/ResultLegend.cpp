#include "ui/predict/ResultLegend.h"

#include "league/SettingsBlock.h"
#include "predict/ResultGroups.h"
#include "ui/platform/ColourRef.h"
#include "ui/widgets/PixelDrawing.h"

#include <QPainter>
#include <QStringList>

namespace goalvane {

namespace {

const char* const kTexts[kResultGroups] = {"Home", "0-0", "1-1", "X-X", "Away"};

} // namespace

void drawResultLegend(QPainter& painter, const QRect& rect, const DataOps& db) {
    const int width = rect.width();
    for (int k = 0; k < kResultGroups; ++k) {
        const int start = rect.left() + k * width / kResultGroups;
        const int end = rect.left() + (k + 1) * width / kResultGroups;
        const int box = start + 45;
        painter.fillRect(edgeRect(box, rect.top(), box + 12, bottomEdge(rect)),
                         colourOf(db, ColourHomeWin + k));
        painter.drawText(edgeRect(box + 15, rect.top(), end, bottomEdge(rect)),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, QString::fromLatin1(kTexts[k]));
    }
}

QString resultLegendText() {
    QStringList texts;
    for (const char* text : kTexts) texts.append(QString::fromLatin1(text));
    return QStringLiteral("Result colours: ") + texts.join(QStringLiteral(", "));
}

} // namespace goalvane
