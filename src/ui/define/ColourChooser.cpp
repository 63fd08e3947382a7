#include "ui/define/ColourChooser.h"

#include <QColorDialog>

namespace goalvane {

std::optional<QColor> chooseColour(QWidget* owner, const QColor& initial) {
    for (int i = 0; i < QColorDialog::customCount(); ++i) QColorDialog::setCustomColor(i, Qt::black);
    QColorDialog dialog(initial, owner);
    dialog.setObjectName(QStringLiteral("ColourChooser"));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.selectedColor();
}

} // namespace goalvane
