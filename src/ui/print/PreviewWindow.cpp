#include "ui/print/PreviewWindow.h"

#include <QAction>
#include <QPrintPreviewDialog>

namespace goalvane {

void fitPreview(QPrintPreviewDialog& preview, QWidget* owner) {
    if (owner) {
        QSize size = owner->window()->size();
        for (QWidget* window = owner->window(); window->parentWidget();
             window = window->parentWidget()->window())
            size = size.expandedTo(window->parentWidget()->window()->size());
        preview.resize(size.expandedTo(preview.sizeHint()));
    }
    // Through the toolbar's own action, so that its buttons show the zoom in force.
    if (auto* fitWidth = preview.findChild<QAction*>(QStringLiteral("fitWidthAction"))) fitWidth->trigger();
}

} // namespace goalvane
