#pragma once

#include <QString>

#include <functional>

namespace goalvane {

// Hands the file at path to the desktop's opener (xdg-open, started without a shell). The opener
// runs on its own; fallback is called when it is not installed, cannot start, or ends reporting
// that no program took the file.
void openWithDesktop(const QString& path, std::function<void()> fallback);

} // namespace goalvane
