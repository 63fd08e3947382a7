#pragma once

#include <QColor>

#include <cstdint>
#include <optional>

class QWidget;

namespace goalvane {

class ColourButton;

// The colour chooser of the colour buttons, opened on initial with every custom colour black;
// the colour chosen, or nothing when it was cancelled.
std::optional<QColor> chooseColour(QWidget* owner, const QColor& initial);

// The chooser over button's colour; a colour chosen is shown on button and returned as the colour
// reference the records keep. The button is repainted either way.
std::optional<std::uint32_t> chooseButtonColour(QWidget* owner, ColourButton* button);

} // namespace goalvane
