#pragma once

#include <QRect>

class QWidget;

namespace goalvane {

// Top-left corner that centres a window of the given frame size over reference (halves rounded
// toward zero, so a window larger than the reference gets a negative offset).
QPoint centredPosition(QSize window, const QRect& reference);

// Centres window over reference, else over its parent's window, else over its screen.
void centreWindow(QWidget* window, const QWidget* reference = nullptr);

// Moves the window of dialog's parent so that its top-left corner is at the dialog's top-left
// corner, keeping the parent's size.
void followPosition(QWidget* dialog);

// Makes a full-size dialog take its owner along whenever it is moved.
void keepOwnerAlong(QWidget* dialog);

} // namespace goalvane
