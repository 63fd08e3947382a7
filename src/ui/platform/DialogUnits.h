#pragma once

#include <QSize>

class QWidget;

namespace goalvane {

// Pixels of a size given in dialog units of widget's font: a horizontal unit is a quarter of the
// font's average character width, a vertical unit an eighth of its height.
QSize dialogUnits(const QWidget* widget, int width, int height);

// The size of a full-size dialog (360 x 283 dialog units, as the main window is): the size of its
// owner's window, else those units; never less than the least the dialog's layout needs.
QSize fullDialogSize(const QWidget* dialog);

// Keeps a dialog at the size it has now, as a dialog template's size is fixed: the window manager
// then offers no resizing and draws no resize handle along the window's bottom edge.
void keepDialogSize(QWidget* dialog);

// Lets a window grow from the size it has now, the size its layout first gives it, and never
// shrink below it: its lists and tables take the room, the layout keeps the buttons at their
// edges.
void letWindowGrow(QWidget* window);

} // namespace goalvane
