#pragma once

#include <QColor>

#include <optional>

class QWidget;

namespace goalvane {

// The colour chooser of the colour buttons, opened on initial with every custom colour black;
// the colour chosen, or nothing when it was cancelled.
std::optional<QColor> chooseColour(QWidget* owner, const QColor& initial);

} // namespace goalvane
