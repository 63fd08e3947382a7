/*
 * Puts a widget into a captioned group box, whose layout makes the widget the box's child.
 */
#include "ui/widgets/Framed.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace goalvane {

QGroupBox* framed(const QString& caption, QWidget* content, QWidget* parent) {
    auto* group = new QGroupBox(caption, parent);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(content);
    return group;
}

} // namespace goalvane
