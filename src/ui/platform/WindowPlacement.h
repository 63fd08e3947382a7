#pragma once

#include <QRect>

class QWidget;

namespace goalvane {

// Top-left corner that centres a window of the given frame size over reference (halves rounded
// toward zero, so a window larger than the reference gets a negative offset).
QPoint centredPosition(QSize window, const QRect& reference);

// The top-left corner nearest to wanted at which a window of the given frame size lies wholly
// inside area; a window larger than the area is put at the area's left or top edge.
QPoint keptInside(QPoint wanted, QSize window, const QRect& area);

// The part of the screen under point that windows may use (without panels and docks).
QRect availableAreaAt(QPoint point);

// Centres window over reference, else over its parent's window, else over its screen, and keeps
// it wholly on that screen.
void centreWindow(QWidget* window, const QWidget* reference = nullptr);

// Lays a full-size dialog out at its owner's size (fullDialogSize), lets it grow from there and
// centres it over its owner.
void placeFullSize(QWidget* dialog);

// Makes a full-size dialog take its owner along whenever it is moved on screen or made larger:
// the owner moves by as much as the dialog did, and stays on screen, and takes the dialog's size,
// so the next full-size dialog opens as large (and the main window remembers it). Opening,
// closing or placing the dialog never moves the owner. An owner that is itself such a dialog
// passes the move on to its own owner.
void keepOwnerAlong(QWidget* dialog);

} // namespace goalvane
