#pragma once

#include <QIcon>

namespace goalvane {

// The program's icon: a pitch with a ball on it, drawn at the sizes the desktop asks for.
QIcon programIcon();

} // namespace goalvane
