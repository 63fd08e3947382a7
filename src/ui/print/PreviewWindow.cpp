#include "ui/print/PreviewWindow.h"

#include "ui/platform/WindowPlacement.h"

#include <QAction>
#include <QPrintPreviewDialog>

namespace goalvane {

void fitPreview(QPrintPreviewDialog& preview, QWidget* owner) {
    if (owner) {
        QSize size = owner->window()->size();
        for (QWidget* window = owner->window(); window->parentWidget();
             window = window->parentWidget()->window())
            size = size.expandedTo(window->parentWidget()->window()->size());
        // Tall enough for a page to read: most of the screen's height, and as wide as a page
        // of that height with the toolbar's room beside it.
        const QRect area = availableAreaAt(owner->window()->frameGeometry().center());
        const int height = area.height() * 9 / 10;
        size = size.expandedTo(QSize(height * 3 / 4, height)).expandedTo(preview.sizeHint());
        preview.resize(size.boundedTo(area.size()));
    }
    // Through the toolbar's own action, so that its buttons show the zoom in force.
    if (auto* fitWidth = preview.findChild<QAction*>(QStringLiteral("fitWidthAction"))) fitWidth->trigger();
}

} // namespace goalvane
