#pragma once

#include <QGroupBox>

namespace goalvane {

// A group box on parent with caption, holding content alone.
QGroupBox* framed(const QString& caption, QWidget* content, QWidget* parent);

} // namespace goalvane
