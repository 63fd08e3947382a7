#pragma once

#include <QIcon>

class QPainter;

namespace goalvane {

// The program's logo: a pitch with a ball on it, painted into a square of size x size pixels. The
// main window's logo button, the window icons and the icons installed for the desktop all show it.
void paintProgramIcon(QPainter& painter, int size);

// The logo as an icon, drawn at the sizes the desktop asks for.
QIcon programIcon();

} // namespace goalvane
