/*
 * Builds a control's object name from its number: 401 gives "c401".
 */
#include "ui/platform/ControlId.h"

namespace goalvane {

QString controlName(int id) {
    return QStringLiteral("c%1").arg(id);
}

} // namespace goalvane
