/*
 * Runs the modal colour dialog and turns its answer into an optional value. The button variant
 * builds on the plain one, converting the colour to a reference and updating the button only when
 * a choice was made.
 */
#include "ui/define/ColourChooser.h"

#include "ui/platform/ColourRef.h"
#include "ui/widgets/ColourButton.h"

#include <QColorDialog>

namespace goalvane {

std::optional<QColor> chooseColour(QWidget* owner, const QColor& initial) {
    // Qt keeps the custom colours in one set shared by its colour dialogs, so they are reset on
    // each opening.
    for (int i = 0; i < QColorDialog::customCount(); ++i) QColorDialog::setCustomColor(i, Qt::black);
    QColorDialog dialog(initial, owner);
    dialog.setObjectName(QStringLiteral("ColourChooser"));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.selectedColor();
}

std::optional<std::uint32_t> chooseButtonColour(QWidget* owner, ColourButton* button) {
    std::optional<std::uint32_t> ref;
    if (const std::optional<QColor> colour = chooseColour(owner, button->colour())) {
        ref = colourToRef(*colour);
        button->setColour(*colour);
    }
    button->update();
    return ref;
}

} // namespace goalvane
