#include "ui/platform/RememberedPlace.h"

#include "base/SettingsFile.h"
#include "ui/platform/WindowPlacement.h"

#include <QGuiApplication>
#include <QRect>
#include <QWidget>

namespace goalvane {

namespace {
constexpr char kSection[] = "Window";
}

void rememberPlace(const QWidget* window, SettingsFile& settings) {
    settings.writeInt(kSection, "Left", window->x());
    settings.writeInt(kSection, "Top", window->y());
    settings.writeInt(kSection, "Width", window->width());
    settings.writeInt(kSection, "Height", window->height());
}

bool takeRememberedPlace(QWidget* window, const SettingsFile& settings) {
    const int width = settings.readInt(kSection, "Width", 0);
    const int height = settings.readInt(kSection, "Height", 0);
    if (width <= 0 || height <= 0) return false;
    const QRect kept(settings.readInt(kSection, "Left", 0), settings.readInt(kSection, "Top", 0), width, height);
    if (!QGuiApplication::screenAt(kept.center())) return false;
    const QRect area = availableAreaAt(kept.center());
    const QSize size = kept.size().boundedTo(area.size()).expandedTo(window->minimumSize());
    window->resize(size);
    window->move(keptInside(kept.topLeft(), size, area));
    return true;
}

} // namespace goalvane
