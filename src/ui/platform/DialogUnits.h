#pragma once

#include <QSize>

class QWidget;

namespace goalvane {

// Pixels of a size given in dialog units of widget's font: a horizontal unit is a quarter of the
// font's average character width, a vertical unit an eighth of its height.
QSize dialogUnits(const QWidget* widget, int width, int height);

} // namespace goalvane
