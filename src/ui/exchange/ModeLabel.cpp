/*
 * Builds a centred label, owned by parent, whose text follows unixMode and which named() ties to
 * the control id.
 */
#include "ui/exchange/ModeLabel.h"

#include "ui/platform/ControlId.h"

#include <QLabel>

namespace goalvane {

QLabel* modeLabel(bool unixMode, int id, QWidget* parent) {
    auto* label =
        named(new QLabel(unixMode ? QStringLiteral("Unix® mode is ON!") : QStringLiteral("DOS mode is ON!"),
                         parent),
              id);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace goalvane
